#include "modules/zones/ZonesSystem.h"

#include <algorithm>
#include <utility>

namespace modules::zones {

ZonesSystem::ZonesSystem(std::shared_ptr<Secondary::IZoneModelFactory> modelFactory,
                         std::shared_ptr<Secondary::IZoneControllerFactory> controllerFactory,
                         std::shared_ptr<Secondary::IZonesInSceneService> zonesInSceneService)
    : _modelFactory(std::move(modelFactory)),
      _controllerFactory(std::move(controllerFactory)),
      _zonesInSceneService(std::move(zonesInSceneService)) {}

void ZonesSystem::Dispose() {
    const auto zones = std::move(_order);
    _order.clear();
    _zonesInScene.clear();
    for (const auto& zone : zones) zone->Dispose();
}

void ZonesSystem::Tick(float deltaTime) {
    // Over a copy of the registry: a zone's listeners may create or remove zones while it ticks. Zones
    // made meanwhile wait for the next tick; removed ones are disposed, so their tick does nothing. The
    // copy reuses one buffer; a tick inside a tick gets a fresh one.
    std::vector<std::shared_ptr<ZoneController>> snapshot;
    snapshot.swap(_tickBuffer);
    snapshot.assign(_order.begin(), _order.end());
    for (const auto& zone : snapshot) zone->Tick(deltaTime);
    snapshot.clear();
    _tickBuffer.swap(snapshot);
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
    return zone;
}

void ZonesSystem::Remove(const std::string& id) {
    const auto found = _zonesInScene.find(id);
    if (found == _zonesInScene.end()) return;
    const auto zone = found->second;
    _zonesInScene.erase(found);
    std::erase(_order, zone);
    zone->Dispose();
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
