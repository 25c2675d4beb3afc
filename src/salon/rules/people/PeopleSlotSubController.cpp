/*
 * Keeps one slot per person: locking frees the slot held before, then associates the new one with
 * the person's id. The held slot lives in a shared pointer that every query checks first.
 * LastSlotAssociated is written on locking and is not cleared on freeing, so it still names the
 * slot after the person has left it.
 */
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

// A number that matches no enum member is returned as plain digits, so an id can be built for such
// a slot too.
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

PeopleSlotSubController::PeopleSlotSubController(VeskoPeopleController& person) : personId_(person.Id()) {}

int PeopleSlotSubController::PersonId() const { return personId_; }

void PeopleSlotSubController::LockSlot(const std::shared_ptr<modules::zones::SlotController>& slot) {
    FreeCurrentSlot();
    if (!slot) return;
    currentLockedSlot_ = slot;
    slot->Associate(PersonId());
    LastSlotAssociated = SlotCustomID(*slot);
}

void PeopleSlotSubController::FreeCurrentSlot() {
    if (!currentLockedSlot_) return;
    // The pointer is moved to a local first: the member is already empty while Free runs, and the
    // local keeps the slot alive until it returns.
    const auto slot = std::move(currentLockedSlot_);
    currentLockedSlot_.reset();
    slot->Free();
}

void PeopleSlotSubController::TryFreeSlot(const std::shared_ptr<modules::zones::SlotController>& slot) {
    if (!slot) return;
    if (slot == currentLockedSlot_) currentLockedSlot_.reset();
    if (slot->PersonId() == PersonId()) slot->Free();
}

// Slot 7 ends in "_07" and slot 123 in "_123". When the slot has no owner zone the zone part is
// empty, so the id starts with the underscore.
std::string PeopleSlotSubController::SlotCustomID(const modules::zones::SlotController& slot) {
    const auto zone = slot.OwnerZone();
    const std::string zoneId = zone ? zone->model()->id : std::string();
    return zoneId + "_" + SlotTypeName(slot.Type()) + "_" + TwoDigits(slot.Id());
}

std::string PeopleSlotSubController::GetCurrentSlotCustomID() const {
    if (!currentLockedSlot_) {
        platform::Log::Warning("#People# Person " + std::to_string(PersonId()) +
                               " holds no slot: no slot custom id");
        return {};
    }
    return SlotCustomID(*currentLockedSlot_);
}

int PeopleSlotSubController::FindCurrentSlotDependencyPeople() const {
    if (!currentLockedSlot_) {
        platform::Log::Warning("#People# Person " + std::to_string(PersonId()) +
                               " holds no slot: no dependency person");
        return NO_PERSON_ID;
    }
    // The dependency is known only as a view, so it is turned into a controller through the held
    // slot's own zone. A missing view, dependency or zone, or a view that FindSlot does not match,
    // ends in the warning below.
    const auto* view = currentLockedSlot_->View().Get();
    const auto dependency =
        view ? view->SlotDependency() : platform::Ref<modules::zones::Secondary::ISlotView>();
    const auto zone = currentLockedSlot_->OwnerZone();
    const auto* slots = zone ? zone->Slots() : nullptr;
    const auto* dependencyView = dependency.Get();
    const auto dependencySlot = slots && dependencyView ? slots->FindSlot(*dependencyView) : nullptr;
    if (!dependencySlot) {
        platform::Log::Warning("#People# Slot " + SlotCustomID(*currentLockedSlot_) + " of person " +
                               std::to_string(PersonId()) + " has no dependency slot");
        return NO_PERSON_ID;
    }
    return dependencySlot->PersonId();
}

}  // namespace salon::rules
