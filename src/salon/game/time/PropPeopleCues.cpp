/*
 * Builds a callback that holds the people system weakly, so keeping the callback does not keep the
 * system alive; once the system is gone, a cue does nothing.
 */
#include "salon/game/time/PropPeopleCues.h"

#include "salon/rules/people/IPropPeopleSystem.h"
#include "salon/rules/people/VeskoPeopleController.h"

namespace salon::game::time {

std::function<void(const std::string&, const char*)> PropPeopleCues(
    std::weak_ptr<rules::IPropPeopleSystem> propPeople) {
    return [propPeople = std::move(propPeople)](const std::string& scheduleType, const char* fsmEvent) {
        const auto system = propPeople.lock();
        if (!system) return;
        for (const auto& person : system->PropPeople()) {
            if (!person) continue;
            const auto& record = person->veskoModel().staticModel;
            // The match is exact, case included: a trigger "Open" misses the type "open".
            if (record && record->scheduleTypeTrigger == scheduleType) person->SendEvent(fsmEvent);
        }
    };
}

}  // namespace salon::game::time
