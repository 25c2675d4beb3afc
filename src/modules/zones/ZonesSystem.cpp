#include "modules/zones/ZonesSystem.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace modules::zones {

ZonesSystem::ZonesSystem(std::shared_ptr<Secondary::IZoneModelFactory> modelFactory,
                         std::shared_ptr<Secondary::IZoneControllerFactory> controllerFactory,
                         std::shared_ptr<Secondary::IZonesInSceneService> zonesInSceneService)
    : modelFactory_(std::move(modelFactory)),
      controllerFactory_(std::move(controllerFactory)),
      zonesInSceneService_(std::move(zonesInSceneService)) {}

void ZonesSystem::Dispose() {
    auto zones = std::move(order_);
    order_.clear();
    entries_.clear();
    zonesInScene_.clear();
    ++version_;
    for (const auto& zone : zones) {
        zone->Dispose();
        zone->CountTicksIn(nullptr);
    }
    if (tickDepth_ > 0) std::ranges::move(zones, std::back_inserter(removedDuringTick_));
}

void ZonesSystem::Tick(float deltaTime) {
    // By index over the registry itself: a zone's listeners may create or remove zones while it ticks.
    // Zones made meanwhile carry higher sequence numbers than every zone of the start and wait for the next
    // tick; removed ones have left the registry. After a change the walk resumes at the first sequence
    // number above the zone just ticked, so none is skipped. A zone removed during a tick (even from inside
    // its own) stays alive until the tick ends.
    if (order_.empty() || *zonesToTick_ == 0) return;
    const auto lastSequence = entries_.back().sequence;
    ++tickDepth_;
    unsigned version = version_;
    // While the version holds, the entries stay where they are and every zone of [entry, stop) was there at
    // the start; after a change both are found again.
    const TickEntry* entry = entries_.data();
    const TickEntry* stop = entry + entries_.size();
    const auto firstAbove = [this](unsigned long sequence) {
        return entries_.data() +
               (std::ranges::upper_bound(entries_, sequence, {}, &TickEntry::sequence) - entries_.begin());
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
        if (version_ == version) [[likely]] {
            ++entry;
            continue;
        }
        version = version_;
        entry = firstAbove(sequence);
        stop = firstAbove(lastSequence);
    }
    if (--tickDepth_ == 0) removedDuringTick_.clear();
}

std::shared_ptr<ZoneController> ZonesSystem::Create(const std::string& id, const std::string& templateId) {
    if (id.empty()) return nullptr;
    if (auto existing = Find(id)) return existing;
    auto model = modelFactory_ ? modelFactory_->Create(id, templateId) : nullptr;
    if (!model) return nullptr;
    auto zone = controllerFactory_ ? controllerFactory_->Create(std::move(model)) : nullptr;
    if (!zone) return nullptr;
    zone->Initialize();
    zonesInScene_[id] = zone;
    order_.push_back(zone);
    entries_.push_back({zone.get(), ++lastSequence_});
    ++version_;
    zone->CountTicksIn(zonesToTick_);
    return zone;
}

void ZonesSystem::Remove(const std::string& id) {
    const auto found = zonesInScene_.find(id);
    if (found == zonesInScene_.end()) return;
    const auto zone = found->second;
    zonesInScene_.erase(found);
    if (const auto at = std::ranges::find(order_, zone); at != order_.end()) {
        entries_.erase(entries_.begin() + (at - order_.begin()));
        order_.erase(at);
    }
    ++version_;
    zone->Dispose();
    zone->CountTicksIn(nullptr);
    if (tickDepth_ > 0) removedDuringTick_.push_back(zone);
}

std::shared_ptr<ZoneController> ZonesSystem::Find(const std::string& id) const {
    const auto found = zonesInScene_.find(id);
    return found == zonesInScene_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<ZoneController>> ZonesSystem::Find(const Predicate& predicate) const {
    std::vector<std::shared_ptr<ZoneController>> found;
    for (const auto& zone : order_) {
        if (!predicate || predicate(*zone)) found.push_back(zone);
    }
    return found;
}

std::shared_ptr<ZoneController> ZonesSystem::FindFirst(const Predicate& predicate) const {
    for (const auto& zone : order_) {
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
