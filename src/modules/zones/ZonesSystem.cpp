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
    _entries.clear();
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
    const auto lastSequence = _entries.back().sequence;
    ++_tickDepth;
    unsigned version = _version;
    // While the version holds, the entries stay where they are and every zone of [entry, stop) was there at
    // the start; after a change both are found again.
    const TickEntry* entry = _entries.data();
    const TickEntry* stop = entry + _entries.size();
    const auto firstAbove = [this](unsigned long sequence) {
        return _entries.data() +
               (std::ranges::upper_bound(_entries, sequence, {}, &TickEntry::sequence) - _entries.begin());
    };
    while (entry < stop) {
        ZoneController& zone = *entry->zone;
        if (!zone.NeedsTick()) {
            ++entry;
            continue;
        }
        const auto sequence = entry->sequence;
        if (zone.TicksEveryFrame()) {
            zone.Tick(deltaTime);
        } else {
            zone.TickBuild(deltaTime);
        }
        if (_version == version) [[likely]] {
            ++entry;
            continue;
        }
        version = _version;
        entry = firstAbove(sequence);
        stop = firstAbove(lastSequence);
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
    _entries.push_back({zone.get(), ++_lastSequence});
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
        _entries.erase(_entries.begin() + (at - _order.begin()));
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
