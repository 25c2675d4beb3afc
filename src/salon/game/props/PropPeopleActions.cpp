/*
 * Provides two graph actions for decorative people, both driven by the record the person was
 * spawned from: one ties the person to its linked zone, the other reports whether its schedule is
 * active. Inject fetches the services that OnEnter uses, so it has to run first. A missing person,
 * record or service is treated as no zone found or as an inactive schedule.
 */
#include "salon/game/props/PropPeopleActions.h"

#include <string>

#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/log/Log.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/stories/PropPeopleController.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::game::props {

namespace {

// The record the decorative person was spawned from; none without a person or a salon record.
std::shared_ptr<const rules::VeskoPeopleStaticModel> RecordOf(const rules::PropPeopleController* person) {
    return person ? person->veskoModel().staticModel : nullptr;
}

}  // namespace

void FindAndAssignLinkedZone::Describe(platform::fsm::ParamVisitor& v) { v("onErrorEvent", onErrorEvent); }

void FindAndAssignLinkedZone::Inject(platform::DiContainer& container) {
    zones_ = container.TryResolve<modules::zones::Primary::IZonesSystem>();
}

void FindAndAssignLinkedZone::OnEnter() {
    const auto person = PropPeopleController();
    const auto record = RecordOf(person.get());
    std::shared_ptr<rules::VeskoZoneController> zone;
    if (record && zones_)
        zone =
            zones_->FindFirst<rules::VeskoZoneController>([&](const rules::VeskoZoneController& candidate) {
                const auto& model = candidate.model();
                // The pointers are tested before the id is read. An unbuilt zone with the right
                // template is passed over, so a later built one with the same template can still
                // match.
                return model && model->templateModel && model->templateModel->id == record->zoneLinked &&
                       candidate.IsBuilt();
            });
    // The order of the tests matters: a zone is found only with a record, and a record exists only
    // with a person, so person is not null once the first test has passed.
    if (!zone || !person->ZoneAssociated()) {
        platform::Log::Warning("#People# Decorative person " + (record ? record->id : std::string("?")) +
                               " finds no built zone " + (record ? record->zoneLinked : std::string()));
        SendToPerson(onErrorEvent);
        return;
    }
    // Done before Finish, so the person already has its zone when the action ends.
    person->ZoneAssociated()->AssociateZone(zone);
    Finish();
}

void IsScheduleActive::Describe(platform::fsm::ParamVisitor& v) {
    v("YesEvent", YesEvent);
    v("NoEvent", NoEvent);
}

void IsScheduleActive::Inject(platform::DiContainer& container) {
    schedules_ = container.TryResolve<modules::schedule::Primary::IScheduleService>();
    time_ = container.TryResolve<modules::time::Primary::ITimeService>();
}

void IsScheduleActive::OnEnter() {
    // The temporary person pointer lasts only for this statement; the record has its own shared
    // pointer and stays usable below.
    const auto record = RecordOf(PropPeopleController().get());
    // The schedule is queried only when the record and both services are present. If one is
    // missing, active is false and NoEvent goes out without a log line.
    const bool active = record && schedules_ && time_ &&
                        schedules_->IsScheduleEventActive(record->scheduleTypeTrigger, time_->GameTime());
    SendToPerson(active ? YesEvent : NoEvent);
}

void RegisterPropPeopleGameActions(platform::fsm::ActionRegistry& actions) {
    actions.Register<FindAndAssignLinkedZone>();
    actions.Register<IsScheduleActive>();
}

}  // namespace salon::game::props
