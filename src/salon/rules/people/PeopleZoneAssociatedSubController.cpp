/*
 * Ties a person to one zone and keeps four records in step: the weak zone pointer, the zone's list
 * of assigned people, the person's model and a string in the person's state machine. AssociateZone
 * goes through FreeZone first, so the former zone drops the person before the new one takes them.
 * The last zone id in the model survives freeing, while the current one is emptied.
 */
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"

#include "core/fsm/IFsm.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::rules {

PeopleZoneAssociatedSubController::PeopleZoneAssociatedSubController(VeskoPeopleController& person)
    : person_(person.weak_from_this()) {}

void PeopleZoneAssociatedSubController::Inject(platform::DiContainer& container) {
    if (auto zones = container.TryResolve<modules::zones::Primary::IZonesSystem>())
        zonesSystem = std::move(zones);
}

std::shared_ptr<VeskoPeopleController> PeopleZoneAssociatedSubController::Person() const {
    return std::static_pointer_cast<VeskoPeopleController>(person_.lock());
}

// Going from zone "A" to "B", FreeZone leaves the last id at "A" and the current one empty, then
// both become "B". With null instead of "B" the last id stays "A". WorkArea is written only for a
// real zone, so it keeps its former value after the association ends.
void PeopleZoneAssociatedSubController::AssociateZone(const std::shared_ptr<VeskoZoneController>& zone) {
    FreeZone();
    associatedZone_ = zone;
    hasZone_ = zone != nullptr;
    const auto person = Person();
    if (!person) return;
    auto& model = person->veskoModel();
    auto* fsm = person->Fsm();
    if (zone) {
        if (auto* assigned = zone->AssignedPeople()) assigned->AssignPeople(person->Id());
        model.associatedZoneId = zone->model()->id;
        model.lastAssociatedZoneId = zone->model()->id;
        model.WorkArea = zone->veskoModel()->WorkArea;
        if (fsm) fsm->SetGlobalString(ASSOCIATED_ZONE_ID, model.associatedZoneId);
    } else {
        model.associatedZoneId.clear();
        if (fsm) fsm->SetGlobalString(ASSOCIATED_ZONE_ID, "");
    }
}

void PeopleZoneAssociatedSubController::FreeZone() {
    // An expired weak pointer looks the same as one never set. The flag tells them apart, so a
    // zone destroyed while associated still gets its id recorded and cleared below.
    if (!hasZone_) return;
    const auto zone = associatedZone_.lock();
    // Pointer and flag are cleared before the person is looked up, so the association ends here
    // even if the person is already gone.
    associatedZone_.reset();
    hasZone_ = false;
    const auto person = Person();
    if (!person) return;
    auto& model = person->veskoModel();
    if (zone) {
        if (auto* assigned = zone->AssignedPeople()) assigned->UnassignPeople(person->Id());
        model.lastAssociatedZoneId = zone->model()->id;
    } else {
        // The zone went away while associated: what the model recorded of it stands.
        model.lastAssociatedZoneId = model.associatedZoneId;
    }
    model.associatedZoneId.clear();
    if (auto* fsm = person->Fsm()) fsm->SetString(ASSOCIATED_ZONE_ID, "");
}

std::string PeopleZoneAssociatedSubController::LastAssociatedZoneId() const {
    const auto person = Person();
    return person ? person->veskoModel().lastAssociatedZoneId : std::string();
}

std::string PeopleZoneAssociatedSubController::CurrentAssociatedZoneId() const {
    const auto person = Person();
    return person ? person->veskoModel().associatedZoneId : std::string();
}

}  // namespace salon::rules
