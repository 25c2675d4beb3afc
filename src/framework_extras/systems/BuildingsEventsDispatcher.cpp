/*
 * Watches the building registry by polling and announces created and finished buildings on the
 * message bus. Initialize takes a first snapshot, Tick adds up frame time, and once a cycle is
 * full CheckForEvents compares each building with the snapshot and then renews it. Nothing is
 * polled until both Initialize and Enable have been called, in either order. Constructions whose
 * time is up are also completed here, through the building system.
 */
#include "framework_extras/systems/BuildingsEventsDispatcher.h"

#include "core/messaging/IMessageBus.h"
#include "framework_extras/systems/BuildingSystem.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::systems {

BuildingsEventsDispatcher::BuildingsEventsDispatcher(
    std::shared_ptr<data::gamedata::IWarehouse<Building>> buildingsWarehouse,
    std::shared_ptr<core::messaging::IMessageBus> messageBus, std::shared_ptr<BuildingSystem> buildingSystem,
    FrameTimeSource frameTime)
    : buildingsWarehouse_(std::move(buildingsWarehouse)),
      messageBus_(std::move(messageBus)),
      buildingSystem_(std::move(buildingSystem)),
      frameTime_(std::move(frameTime)) {}

// A service the container lacks stays null, and the methods below test for that before using it.
void BuildingsEventsDispatcher::Inject(platform::DiContainer& container) {
    buildingsWarehouse_ = container.TryResolve<data::gamedata::IWarehouse<Building>>();
    messageBus_ = container.TryResolve<core::messaging::IMessageBus>();
    buildingSystem_ = container.TryResolve<BuildingSystem>();
}

void BuildingsEventsDispatcher::Initialize() {
    // A second call must not clear the history, or changes since the last check would go
    // unreported.
    if (isInitialized_) return;
    isInitialized_ = true;
    timeElapsed_ = 0.0f;
    buildingsStateHistory_.clear();
    UpdateHistory();
}

// A check consumes the frame it runs in, so the period is at least one cycle plus one frame.
void BuildingsEventsDispatcher::Tick() {
    if (!isEnabled_ || !isInitialized_) return;
    // With a cycle of 1.0 and frames of 0.25 s, four ticks bring the timer to 1.0 and the fifth
    // runs the check without adding its own frame, so checks come 1.25 s apart.
    if (timeElapsed_ >= checkCycle) {
        timeElapsed_ = 0.0f;
        CheckForEvents();
        return;
    }
    // Without a frame time source the timer stands still, and Tick does not reach a check while
    // the cycle is above 0.
    timeElapsed_ += frameTime_ ? frameTime_() : 0.0f;
}

void BuildingsEventsDispatcher::Enable() {
    isEnabled_ = true;
    timeElapsed_ = 0.0f;
}

// As the history stays, a construction that ends while polling is off is reported by the first
// check after Enable.
void BuildingsEventsDispatcher::Disable() { isEnabled_ = false; }

void BuildingsEventsDispatcher::CheckForEvents() {
    if (buildingsWarehouse_) {
        for (const auto& building : *buildingsWarehouse_) {
            if (!building) continue;
            CheckIsNew(building);
            CheckFinishedBuilding(building);
        }
    }
    // Must follow the walk: renewed earlier, the history would already hold new buildings and the
    // ended constructions, and neither would be noticed.
    UpdateHistory();
}

void BuildingsEventsDispatcher::CheckIsNew(const std::shared_ptr<Building>& building) {
    if (buildingsStateHistory_.count(building->Id()) == 0 && messageBus_)
        messageBus_->Notify(BuildingCreatedEvent(building));
}

// A refused finish still reports the building finished; the construction keeps running, so the next
// check tries, and reports, again.
void BuildingsEventsDispatcher::CheckFinishedBuilding(const std::shared_ptr<Building>& building) {
    const auto entry = buildingsStateHistory_.find(building->Id());
    // A building first seen in this check has no entry yet, so its finish is looked at from the
    // next check on.
    if (entry == buildingsStateHistory_.end()) return;
    // The construction ended outside this class since the last check, so there is nothing left to
    // finish, only to report.
    if (entry->second.isBuilding && !building->IsBuilding()) {
        if (messageBus_) messageBus_->Notify(BuildingFinishedEvent(building));
        return;
    }
    if (!building->IsBuilding() || !buildingSystem_) return;
    // The building still carries its old level: an upgrade from level 2 asks for the time left of
    // level 3.
    if (buildingSystem_->CalculateBuildRemainingTime(building->Id(), building->Level() + 1) > 0) return;
    // Once this clears the building's construction state, UpdateHistory stores that in the same
    // check, and the finish is not reported a second time.
    buildingSystem_->FinishBuild(building->Id(), true);
    if (messageBus_) messageBus_->Notify(BuildingFinishedEvent(building));
}

void BuildingsEventsDispatcher::UpdateHistory() {
    if (!buildingsWarehouse_) return;
    for (const auto& building : *buildingsWarehouse_) {
        // The index operator adds an entry for a building not yet recorded, which is what makes it
        // known to CheckIsNew.
        if (building) buildingsStateHistory_[building->Id()].isBuilding = building->IsBuilding();
    }
}

}  // namespace framework_extras::systems
