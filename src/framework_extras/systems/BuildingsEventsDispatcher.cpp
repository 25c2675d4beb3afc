#include "framework_extras/systems/BuildingsEventsDispatcher.h"

#include "core/messaging/IMessageBus.h"
#include "framework_extras/systems/BuildingSystem.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::systems {

BuildingsEventsDispatcher::BuildingsEventsDispatcher(
    std::shared_ptr<data::gamedata::IWarehouse<Building>> buildingsWarehouse,
    std::shared_ptr<core::messaging::IMessageBus> messageBus, std::shared_ptr<BuildingSystem> buildingSystem,
    FrameTimeSource frameTime)
    : _buildingsWarehouse(std::move(buildingsWarehouse)),
      messageBus_(std::move(messageBus)),
      _buildingSystem(std::move(buildingSystem)),
      _frameTime(std::move(frameTime)) {}

void BuildingsEventsDispatcher::Inject(platform::DiContainer& container) {
    _buildingsWarehouse = container.TryResolve<data::gamedata::IWarehouse<Building>>();
    messageBus_ = container.TryResolve<core::messaging::IMessageBus>();
    _buildingSystem = container.TryResolve<BuildingSystem>();
}

void BuildingsEventsDispatcher::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _timeElapsed = 0.0f;
    _buildingsStateHistory.clear();
    UpdateHistory();
}

// A check consumes the frame it runs in, so the period is at least one cycle plus one frame.
void BuildingsEventsDispatcher::Tick() {
    if (!_isEnabled || !_isInitialized) return;
    if (_timeElapsed >= checkCycle) {
        _timeElapsed = 0.0f;
        CheckForEvents();
        return;
    }
    _timeElapsed += _frameTime ? _frameTime() : 0.0f;
}

void BuildingsEventsDispatcher::Enable() {
    _isEnabled = true;
    _timeElapsed = 0.0f;
}

void BuildingsEventsDispatcher::Disable() { _isEnabled = false; }

void BuildingsEventsDispatcher::CheckForEvents() {
    if (_buildingsWarehouse) {
        for (const auto& building : *_buildingsWarehouse) {
            if (!building) continue;
            CheckIsNew(building);
            CheckFinishedBuilding(building);
        }
    }
    UpdateHistory();
}

void BuildingsEventsDispatcher::CheckIsNew(const std::shared_ptr<Building>& building) {
    if (_buildingsStateHistory.count(building->Id()) == 0 && messageBus_)
        messageBus_->Notify(BuildingCreatedEvent(building));
}

// A refused finish still reports the building finished; the construction keeps running, so the next
// check tries, and reports, again.
void BuildingsEventsDispatcher::CheckFinishedBuilding(const std::shared_ptr<Building>& building) {
    const auto entry = _buildingsStateHistory.find(building->Id());
    if (entry == _buildingsStateHistory.end()) return;
    if (entry->second.isBuilding && !building->IsBuilding()) {
        if (messageBus_) messageBus_->Notify(BuildingFinishedEvent(building));
        return;
    }
    if (!building->IsBuilding() || !_buildingSystem) return;
    if (_buildingSystem->CalculateBuildRemainingTime(building->Id(), building->Level() + 1) > 0) return;
    _buildingSystem->FinishBuild(building->Id(), true);
    if (messageBus_) messageBus_->Notify(BuildingFinishedEvent(building));
}

void BuildingsEventsDispatcher::UpdateHistory() {
    if (!_buildingsWarehouse) return;
    for (const auto& building : *_buildingsWarehouse) {
        if (building) _buildingsStateHistory[building->Id()].isBuilding = building->IsBuilding();
    }
}

}  // namespace framework_extras::systems
