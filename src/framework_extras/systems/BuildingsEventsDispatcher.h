#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/messaging/IMessageBusEvent.h"
#include "data/gamedata/IWarehouse.h"
#include "data/records/templates/Building.h"
#include "platform/di/Lifecycle.h"

namespace core::messaging {
class IMessageBus;
}
namespace platform {
class DiContainer;
}

namespace framework_extras::systems {

class BuildingSystem;

// A building the dispatcher had not seen before.
struct BuildingCreatedEvent : core::messaging::IMessageBusEvent {
    explicit BuildingCreatedEvent(std::shared_ptr<data::records::templates::Building> b)
        : building(std::move(b)) {}
    std::shared_ptr<data::records::templates::Building> building;
};

// A building whose construction ended.
struct BuildingFinishedEvent : core::messaging::IMessageBusEvent {
    explicit BuildingFinishedEvent(std::shared_ptr<data::records::templates::Building> b)
        : building(std::move(b)) {}
    std::shared_ptr<data::records::templates::Building> building;
};

// Turns the state of the template's buildings into bus events by polling: about once per second of
// scaled game time it walks the building registry, compares each building with the previous check and
// finishes, through the building system, every construction whose time is up. Starts disabled.
class BuildingsEventsDispatcher : public platform::IInitializable, public platform::ITickable {
  public:
    using Building = data::records::templates::Building;
    // The engine's scaled frame delta, in seconds.
    using FrameTimeSource = std::function<float()>;

    struct BuildingStateNode {
        std::string id;  // left empty: the history's key is the id
        bool isBuilding = false;
    };

    BuildingsEventsDispatcher() = default;
    BuildingsEventsDispatcher(std::shared_ptr<data::gamedata::IWarehouse<Building>> buildingsWarehouse,
                              std::shared_ptr<core::messaging::IMessageBus> messageBus,
                              std::shared_ptr<BuildingSystem> buildingSystem, FrameTimeSource frameTime);

    // The frame time comes from whoever binds the dispatcher (SetFrameTime); the container has no engine.
    void Inject(platform::DiContainer& container);
    void SetFrameTime(FrameTimeSource frameTime) { frameTime_ = std::move(frameTime); }

    // Records the buildings present now, so that they never count as created; runs once.
    void Initialize() override;
    void Tick() override;
    // Polling restarts its timer; Disable keeps the history.
    void Enable();
    void Disable();
    void CheckForEvents();

    float checkCycle = 1.0f;

  private:
    void CheckIsNew(const std::shared_ptr<Building>& building);
    void CheckFinishedBuilding(const std::shared_ptr<Building>& building);
    void UpdateHistory();

    std::shared_ptr<data::gamedata::IWarehouse<Building>> buildingsWarehouse_;
    std::shared_ptr<core::messaging::IMessageBus> messageBus_;
    std::shared_ptr<BuildingSystem> buildingSystem_;
    FrameTimeSource frameTime_;
    bool isInitialized_ = false;
    float timeElapsed_ = 0.0f;
    bool isEnabled_ = false;
    // Entries are added, never removed: a building that leaves and comes back is not new.
    std::map<std::string, BuildingStateNode> buildingsStateHistory_;
};

}  // namespace framework_extras::systems
