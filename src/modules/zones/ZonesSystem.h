#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/Secondary/IZoneControllerFactory.h"
#include "modules/zones/Secondary/IZoneModelFactory.h"
#include "modules/zones/Secondary/IZonesInSceneService.h"

namespace modules::zones {

class ZonesSystem : public Primary::IZonesSystem {
  public:
    ZonesSystem(std::shared_ptr<Secondary::IZoneModelFactory> modelFactory,
                std::shared_ptr<Secondary::IZoneControllerFactory> controllerFactory,
                std::shared_ptr<Secondary::IZonesInSceneService> zonesInSceneService = nullptr);

    void Initialize() override {}
    void Dispose() override;
    void Tick(float deltaTime) override;
    std::shared_ptr<ZoneController> Create(const std::string& id, const std::string& templateId) override;
    void Remove(const std::string& id) override;
    [[nodiscard]] std::shared_ptr<ZoneController> Find(const std::string& id) const override;
    [[nodiscard]] std::vector<std::shared_ptr<ZoneController>> Find(
        const Predicate& predicate) const override;
    [[nodiscard]] std::shared_ptr<ZoneController> FindFirst(const Predicate& predicate) const override;
    [[nodiscard]] const std::vector<std::shared_ptr<ZoneController>>& Zones() const override {
        return order_;
    }
    using Primary::IZonesSystem::Find;
    using Primary::IZonesSystem::FindFirst;

    // The zone bound to the zone's parent view; null when its view has none.
    [[nodiscard]] std::shared_ptr<ZoneController> FindParentZoneInScene(const ZoneController& zone) const;

  private:
    std::unordered_map<std::string, std::shared_ptr<ZoneController>> zonesInScene_;
    std::vector<std::shared_ptr<ZoneController>> order_;  // registration order
    // What the tick walks, in step with order_: each zone with its sequence number (rising, never reused).
    struct TickEntry {
        ZoneController* zone;  // held by order_
        unsigned long sequence;
    };
    std::vector<TickEntry> entries_;
    unsigned long lastSequence_ = 0;
    unsigned version_ = 0;  // changes whenever a zone is registered or removed
    int tickDepth_ = 0;
    // How many registered zones need a tick (the zones keep it); none: the tick reads no zone.
    std::shared_ptr<std::size_t> zonesToTick_ = std::make_shared<std::size_t>(0);
    std::vector<std::shared_ptr<ZoneController>> removedDuringTick_;
    std::shared_ptr<Secondary::IZoneModelFactory> modelFactory_;
    std::shared_ptr<Secondary::IZoneControllerFactory> controllerFactory_;
    std::shared_ptr<Secondary::IZonesInSceneService> zonesInSceneService_;
};

}  // namespace modules::zones
