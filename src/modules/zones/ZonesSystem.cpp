#include "modules/zones/ZonesSystem.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace modules::zones {

ZonesSystem::ZonesSystem(std::shared_ptr<Secondary::IZoneModelFactory> modelFactory,
                         std::shared_ptr<Secondary::IZoneControllerFactory> controllerFactory,
                         std::shared_ptr<Secondary::IZonesInSceneService> zonesInSceneService)
    : _modelFactory(std::move(modelFactory)),
      _controllerFactory(std::move(controllerFactory)),
      _zonesInSceneService(std::move(zonesInSceneService)) {}

void ZonesSystem::Dispose() {
    auto zones = std::move(_order);
    _order.clear();
    _sequences.clear();
    _zonesInScene.clear();
    ++_version;
    for (const auto& zone : zones) {
        zone->Dispose();
        zone->CountTicksIn(nullptr);
    }
    if (_tickDepth > 0) std::ranges::move(zones, std::back_inserter(_removedDuringTick));
}

void ZonesSystem::Tick(float deltaTime) {
    // By index over the registry itself: a zone's listeners may create or remove zones while it ticks.
    // Zones made meanwhile carry higher sequence numbers than every zone of the start and wait for the next
    // tick; removed ones have left the registry. After a change the walk resumes at the first sequence
    // number above the zone just ticked, so none is skipped. A zone removed during a tick (even from inside
    // its own) stays alive until the tick ends.
    if (_order.empty() || *_zonesToTick == 0) return;
    const auto lastSequence = _sequences.back();
    ++_tickDepth;
    unsigned version = _version;
    // While the version holds, the registry stays where it is and every zone of [zone, stop) was there at the
    // start; after a change both are found again.
    const std::shared_ptr<ZoneController>* zone = _order.data();
    const std::shared_ptr<ZoneController>* stop = zone + _order.size();
    while (zone < stop) {
        ZoneController& ticked = **zone;
        if (!ticked.NeedsTick()) {
            ++zone;
            continue;
        }
        const auto sequence = _sequences[static_cast<std::size_t>(zone - _order.data())];
        ticked.Tick(deltaTime);
        if (_version == version) [[likely]] {
            ++zone;
            continue;
        }
        version = _version;
        zone = _order.data() + (std::ranges::upper_bound(_sequences, sequence) - _sequences.begin());
        stop = _order.data() + (std::ranges::upper_bound(_sequences, lastSequence) - _sequences.begin());
    }
    if (--_tickDepth == 0) _removedDuringTick.clear();
}

std::shared_ptr<ZoneController> ZonesSystem::Create(const std::string& id, const std::string& templateId) {
    if (id.empty()) return nullptr;
    if (auto existing = Find(id)) return existing;
    auto model = _modelFactory ? _modelFactory->Create(id, templateId) : nullptr;
    if (!model) return nullptr;
    auto zone = _controllerFactory ? _controllerFactory->Create(std::move(model)) : nullptr;
    if (!zone) return nullptr;
    zone->Initialize();
    _zonesInScene[id] = zone;
    _order.push_back(zone);
    _sequences.push_back(++_lastSequence);
    ++_version;
    zone->CountTicksIn(_zonesToTick);
    return zone;
}

void ZonesSystem::Remove(const std::string& id) {
    const auto found = _zonesInScene.find(id);
    if (found == _zonesInScene.end()) return;
    const auto zone = found->second;
    _zonesInScene.erase(found);
    if (const auto at = std::ranges::find(_order, zone); at != _order.end()) {
        _sequences.erase(_sequences.begin() + (at - _order.begin()));
        _order.erase(at);
    }
    ++_version;
    zone->Dispose();
    zone->CountTicksIn(nullptr);
    if (_tickDepth > 0) _removedDuringTick.push_back(zone);
}

std::shared_ptr<ZoneController> ZonesSystem::Find(const std::string& id) const {
    const auto found = _zonesInScene.find(id);
    return found == _zonesInScene.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<ZoneController>> ZonesSystem::Find(const Predicate& predicate) const {
    std::vector<std::shared_ptr<ZoneController>> found;
    for (const auto& zone : _order) {
        if (!predicate || predicate(*zone)) found.push_back(zone);
    }
    return found;
}

std::shared_ptr<ZoneController> ZonesSystem::FindFirst(const Predicate& predicate) const {
    for (const auto& zone : _order) {
        if (!predicate || predicate(*zone)) return zone;
    }
    return nullptr;
}

std::shared_ptr<ZoneController> ZonesSystem::FindParentZoneInScene(const ZoneController& zone) const {
    const auto& view = zone.baseView();
    const auto parentView = view ? view->ParentZoneView() : nullptr;
    if (!parentView) return nullptr;
    return FindFirst([&](const ZoneController& candidate) { return candidate.baseView() == parentView; });
}

}  // namespace modules::zones
