#include "salon/rules/people/PeopleSlotSubController.h"

#include <cstdio>

#include "modules/zones/SlotController.h"
#include "modules/zones/ZoneController.h"
#include "modules/zones/ZoneSlotsSubController.h"
#include "platform/log/Log.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::rules {

namespace {

std::string SlotTypeName(int type) {
    for (const auto& [member, name] : JsonEnumNames(eSlotType{})) {
        if (static_cast<int>(member) == type) return std::string(name);
    }
    return std::to_string(type);
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

PeopleSlotSubController::PeopleSlotSubController(VeskoPeopleController& person) : _personId(person.Id()) {}

int PeopleSlotSubController::PersonId() const { return _personId; }

void PeopleSlotSubController::LockSlot(const std::shared_ptr<modules::zones::SlotController>& slot) {
    FreeCurrentSlot();
    if (!slot) return;
    _currentLockedSlot = slot;
    slot->Associate(PersonId());
    LastSlotAssociated = SlotCustomID(*slot);
}

void PeopleSlotSubController::FreeCurrentSlot() {
    if (!_currentLockedSlot) return;
    const auto slot = std::move(_currentLockedSlot);
    _currentLockedSlot.reset();
    slot->Free();
}

void PeopleSlotSubController::TryFreeSlot(const std::shared_ptr<modules::zones::SlotController>& slot) {
    if (!slot) return;
    if (slot == _currentLockedSlot) _currentLockedSlot.reset();
    if (slot->PersonId() == PersonId()) slot->Free();
}

std::string PeopleSlotSubController::SlotCustomID(const modules::zones::SlotController& slot) {
    const auto zone = slot.OwnerZone();
    const std::string zoneId = zone ? zone->model()->id : std::string();
    return zoneId + "_" + SlotTypeName(slot.Type()) + "_" + TwoDigits(slot.Id());
}

std::string PeopleSlotSubController::GetCurrentSlotCustomID() const {
    if (!_currentLockedSlot) {
        platform::Log::Warning("#People# Person " + std::to_string(PersonId()) +
                               " holds no slot: no slot custom id");
        return {};
    }
    return SlotCustomID(*_currentLockedSlot);
}

int PeopleSlotSubController::FindCurrentSlotDependencyPeople() const {
    if (!_currentLockedSlot) {
        platform::Log::Warning("#People# Person " + std::to_string(PersonId()) +
                               " holds no slot: no dependency person");
        return NO_PERSON_ID;
    }
    const auto* view = _currentLockedSlot->View().Get();
    const auto dependency =
        view ? view->SlotDependency() : platform::Ref<modules::zones::Secondary::ISlotView>();
    const auto zone = _currentLockedSlot->OwnerZone();
    const auto* slots = zone ? zone->Slots() : nullptr;
    const auto* dependencyView = dependency.Get();
    const auto dependencySlot = slots && dependencyView ? slots->FindSlot(*dependencyView) : nullptr;
    if (!dependencySlot) {
        platform::Log::Warning("#People# Slot " + SlotCustomID(*_currentLockedSlot) + " of person " +
                               std::to_string(PersonId()) + " has no dependency slot");
        return NO_PERSON_ID;
    }
    return dependencySlot->PersonId();
}

}  // namespace salon::rules
