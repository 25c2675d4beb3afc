/*
 * State-machine actions that look up a zone by type, one across the whole registry and the other
 * among a parent's children. Both gather the matches, let a shared helper choose one, store its id
 * and send a found or not-found event. Injection has to come before entry, since it supplies the
 * registry and the random generator.
 */
#include "modules/zones/actions/ZoneFindActions.h"

#include <vector>

#include "platform/di/DiContainer.h"

namespace modules::zones::actions {

namespace {

// Falls back to a new generator when the container has none, so the actions can dereference the
// result without a check.
std::shared_ptr<platform::Random> SharedRandom(platform::DiContainer& container) {
    auto random = container.TryResolve<platform::Random>();
    return random ? random : std::make_shared<platform::Random>();
}

// Null for an empty list, which callers turn into their not-found event. The index holds only if
// Range excludes its upper bound: three zones give Range(0, 3), which must yield 0, 1 or 2.
std::shared_ptr<ZoneController> Pick(const std::vector<std::shared_ptr<ZoneController>>& zones, bool random,
                                     platform::Random& generator) {
    if (zones.empty()) return nullptr;
    if (!random) return zones.front();
    return zones[static_cast<std::size_t>(generator.Range(0, static_cast<int>(zones.size())))];
}

// A zone without a template matches no type, not even an empty one.
bool IsOfType(const ZoneController& zone, const std::string& type) {
    return zone.model()->templateModel && zone.model()->templateModel->zoneType == type;
}

void Send(const platform::fsm::Action& action, const platform::fsm::EventParam& event) {
    if (event.IsSet()) action.SendEvent(event);
}

}  // namespace

void ZoneFindByType::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("zoneType"), zoneType);
    v("selectRandom", selectRandom);
    v("storeZoneId", storeZoneId);
    v("onZoneFoundEvent", onZoneFoundEvent);
    v("onZoneNotFoundEvent", onZoneNotFoundEvent);
}

void ZoneFindByType::Inject(platform::DiContainer& container) {
    ZoneFlowBaseAction::Inject(container);
    random_ = SharedRandom(container);
}

void ZoneFindByType::OnEnter() {
    Finish();
    const std::string type = zoneType.Value();
    const auto zones =
        zonesSystem ? zonesSystem->Find([&](const ZoneController& zone) { return IsOfType(zone, type); })
                    : std::vector<std::shared_ptr<ZoneController>>();
    const auto found = Pick(zones, selectRandom.Value(), *random_);
    if (!found) {
        Send(*this, onZoneNotFoundEvent);
        return;
    }
    Send(*this, onZoneFoundEvent);
    storeZoneId.SetValue(found->model()->id);
}

void ZoneFindChidlByType::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("parentZoneId"), parentZoneId);
    v(platform::fsm::Required("childZoneType"), childZoneType);
    v("selectRandom", selectRandom);
    v("storeChildZoneId", storeChildZoneId);
    v("onChildFoundEvent", onChildFoundEvent);
    v("onChildNotFoundEvent", onChildNotFoundEvent);
}

void ZoneFindChidlByType::Inject(platform::DiContainer& container) {
    ZoneFlowBaseAction::Inject(container);
    random_ = SharedRandom(container);
}

void ZoneFindChidlByType::OnEnter() {
    Finish();
    const auto parent = zonesSystem ? zonesSystem->Find(parentZoneId.Value()) : nullptr;
    std::vector<std::shared_ptr<ZoneController>> children;
    // A missing parent, or one without a hierarchy, leaves the list empty and so ends in the
    // not-found event.
    if (parent && parent->Hierarchy()) {
        const std::string type = childZoneType.Value();
        children = parent->Hierarchy()->Find(
            [&](const ZoneController& child) { return child.IsBuilt() && IsOfType(child, type); });
    }
    const auto found = Pick(children, selectRandom.Value(), *random_);
    if (!found) {
        Send(*this, onChildNotFoundEvent);
        return;
    }
    // Stored before the event goes out, so whatever reacts to the event can already read the id.
    storeChildZoneId.SetValue(found->model()->id);
    Send(*this, onChildFoundEvent);
}

}  // namespace modules::zones::actions
