/*
 * Gives person steps a common entry check and the helpers for places and movement. On entry the
 * person is fetched once and handed to the derived step, which then decides when to finish. Zone
 * and slot lookups return an optional place, and the movement helpers pass such places to the
 * person's navigation.
 */
#include "salon/game/people/actions/PersonAction.h"

#include "modules/people/PeopleNavigationSubController.h"
#include "modules/zones/BaseSlotView.h"
#include "modules/zones/SlotController.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/values/Random.h"
#include "salon/game/people/fsm/PersonEvents.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::people::actions {

// The local handle is held for the whole call, so derived steps can use the reference without
// checking it. They must call Finish themselves, since it is called here only when there is no
// person.
void PersonAction::OnEnter() {
    if (const auto person = PeopleController()) {
        OnEnterWith(*person);
        return;
    }
    fsm::ReportNoPerson(*this, "person");
    Finish();
}

namespace {

Place PlaceOf(const platform::GameObject& object) {
    return {object.transform().position(), object.transform().rotation()};
}

}  // namespace

std::optional<Place> ZoneEntryPoint(const rules::VeskoZoneController& zone) {
    const auto* view = dynamic_cast<const rules::VeskoZoneView*>(zone.View().Get());
    // Both the flag and the reference must be set: a view with an entry object but hasEntryPoint
    // false yields no place.
    const auto* entry = view && view->hasEntryPoint ? view->entryPoint.Get() : nullptr;
    if (!entry) return std::nullopt;
    return PlaceOf(*entry);
}

std::optional<Place> SlotPlace(const modules::zones::SlotController& slot) {
    const auto* view = slot.View().Get();
    if (!view) return std::nullopt;
    if (const auto* marker = dynamic_cast<const modules::zones::BaseSlotView*>(view);
        marker && marker->isRemote) {
        // A remote slot whose remote point is missing falls through to the slot view's own place.
        if (const auto* remote = marker->remotePoint.Get()) return PlaceOf(*remote);
    }
    return Place{view->Position(), view->Rotation()};
}

void Teleport(rules::VeskoPeopleController& person, const Place& place) {
    // Without a navigation part the person stays put and the caller is not told.
    if (const auto& navigation = person.Navigation()) navigation->Teleport(place.position, place.rotation);
}

void WalkTo(rules::VeskoPeopleController& person, platform::Vector3 point) {
    if (const auto& navigation = person.Navigation()) navigation->MoveTo(point);
}

std::shared_ptr<platform::Random> SharedRandom(platform::DiContainer& container) {
    auto random = container.TryResolve<platform::Random>();
    return random ? random : std::make_shared<platform::Random>();
}

}  // namespace salon::game::people::actions
