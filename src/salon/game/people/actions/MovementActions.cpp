/*
 * Moves people between zones, spawn points and despawn points by walking or teleporting. Each
 * target is looked up on entry, from the associated zone or from the view of the currently loaded
 * city, and then passed to the shared WalkTo and Teleport helpers. A walking step does not wait
 * for arrival, so a graph that depends on it must learn of it by other means. A missing target is
 * logged.
 */
#include "salon/game/people/actions/MovementActions.h"

#include <string>

#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/people/PeopleNavigationSubController.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::game::people::actions {

// Null comes back for a missing city system, for no loaded city and for a city whose view is of
// another type, so callers need one check. The pointer is borrowed from the city and is fetched
// anew on each entry rather than stored.
city::VeskoCityView* CurrentCityView(const modules::city::Primary::ICitySystem* cities) {
    const auto current = cities ? cities->CurrentLoadedCity() : nullptr;
    return current ? dynamic_cast<city::VeskoCityView*>(current->View().Get()) : nullptr;
}

namespace {

std::string PersonName(const rules::VeskoPeopleController& person) { return std::to_string(person.Id()); }

}  // namespace

void GoToAssignedZoneEntry::Describe(platform::fsm::ParamVisitor& v) { v("exceptionEvent", exceptionEvent); }

void GoToAssignedZoneEntry::OnEnterWith(rules::VeskoPeopleController& person) {
    // Finishing comes first, so the success path and both error paths leave the action finished.
    // The exception event below is sent after that.
    Finish();
    const auto zone = person.ZoneAssociated() ? person.ZoneAssociated()->AssociatedZone() : nullptr;
    if (!zone) {
        platform::Log::Error("People " + PersonName(person) + " has no zone associated");
    } else if (const auto entry = ZoneEntryPoint(*zone)) {
        Reach(person, *entry);
        return;
    } else {
        platform::Log::Error("Zone " + zone->model()->id + " has no entry point or queue");
    }
    // Only the two error branches get here, as the successful one has returned.
    SendToPerson(exceptionEvent);
}

// Overridable so that the zone lookup and error handling above are shared while the way of getting
// there differs. Walking uses the position and drops the entry's rotation.
void GoToAssignedZoneEntry::Reach(rules::VeskoPeopleController& person, const Place& entry) {
    WalkTo(person, entry.position);
}

void TeleportToAssignedZoneEntry::Reach(rules::VeskoPeopleController& person, const Place& entry) {
    Teleport(person, {entry.position, platform::Quaternion::Identity()});
}

void GoToDespawnPoint::Inject(platform::DiContainer& container) {
    cities_ = container.TryResolve<modules::city::Primary::ICitySystem>();
}

void GoToDespawnPoint::OnEnterWith(rules::VeskoPeopleController& person) {
    auto* city = CurrentCityView(cities_.get());
    const auto point =
        city ? city->GetDespawnPoint(person.veskoModel().peopleType(), person.veskoModel().WorkArea)
             : nullptr;
    if (const auto* object = point.Get()) {
        WalkTo(person, object->transform().position());
        // Leaves without finishing, as does the error path below, so the machine needs an event
        // from elsewhere to move on.
        return;
    }
    platform::Log::Error("#People# The city offers no despawn point for people " + PersonName(person));
}

void TeleportToSpawnPoint::Inject(platform::DiContainer& container) {
    cities_ = container.TryResolve<modules::city::Primary::ICitySystem>();
}

void TeleportToSpawnPoint::OnEnterWith(rules::VeskoPeopleController& person) {
    Finish();
    auto* city = CurrentCityView(cities_.get());
    const auto point =
        city ? city->GetSpawnPoint(person.veskoModel().peopleType(), person.veskoModel().WorkArea) : nullptr;
    if (const auto* object = point.Get()) {
        Teleport(person, {object->transform().position(), object->transform().rotation()});
        return;
    }
    platform::Log::Error("#People# The city offers no spawn point for people " + PersonName(person));
}

void StopMoving::OnEnterWith(rules::VeskoPeopleController& person) {
    if (const auto& navigation = person.Navigation()) navigation->Stop();
    Finish();
}

void SetWalkType::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("walkType"), walkType);
}

void SetWalkType::OnEnterWith(rules::VeskoPeopleController& person) {
    // Without a view the walk type is dropped, not kept for a later view.
    if (auto* view = person.View().Get()) view->SetWalkType(walkType);
    Finish();
}

}  // namespace salon::game::people::actions
