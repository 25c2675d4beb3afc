#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "modules/walk/UnitWalkCache.h"
#include "modules/walk/UnitWalkSegment.h"
#include "platform/objects/Ref.h"

namespace platform {
class GameObject;
}
namespace platform::jobs {
class JobWorkers;
class TransformAccessArray;
}  // namespace platform::jobs

namespace modules::walk {

class UnitWalkController;

// Moves every walker of the scene: one shared slot per registered walker holds its current segment, and
// one parallel job per frame evaluates every slot at the walk clock and writes the walkers' transforms.
// Segment ends are found on the main thread in the next frame's event pass.
//
// Frame cycle, in this order: EndJob(), ProcessEvents(), StartJob(deltaTime). The job runs to its end
// inside StartJob, so the transforms are free again once StartJob returns.
class UnitWalkSystem {
  public:
    static constexpr int MAX_SIMULATENOUS_PEOPLE = 2500;
    static constexpr int NO_HANDLE = -1;

    struct Ports {
        std::shared_ptr<platform::IPreferences> preferences{};
        std::shared_ptr<const core::json::IJsonSystem> json{};
        // Threads the job runs on, the main thread included; 1 runs it on the main thread alone.
        int jobThreads = 4;
    };

    UnitWalkSystem();
    explicit UnitWalkSystem(Ports ports);
    ~UnitWalkSystem();
    UnitWalkSystem(const UnitWalkSystem&) = delete;
    UnitWalkSystem& operator=(const UnitWalkSystem&) = delete;

    // The first call allocates the slots; every call sets the walk clock.
    void Initialize(double startTime);
    // The new walker's slot, or NO_HANDLE (logged) once MAX_SIMULATENOUS_PEOPLE are registered or before
    // Initialize. Handles are never given back.
    [[nodiscard]] int AddNewUnit(platform::Ref<platform::GameObject> visual);
    // A copy of the slot; an all-zero segment for a handle that is not registered.
    [[nodiscard]] UnitWalkSegment GetSegment(int handle) const;
    // Ignored for a handle that is not registered.
    void SetSegment(int handle, const UnitWalkSegment& segment);

    // Walkers whose slot the event pass tests for segment ends. Removal takes effect at the end of the next
    // pass; adding again before then cancels it. A walker without a slot is never active.
    void AddUnitActive(const std::shared_ptr<UnitWalkController>& unit);
    void RemoveUnitActive(const UnitWalkController& unit);
    [[nodiscard]] bool IsUnitActiveOrPending(const UnitWalkController& unit) const;

    // Each walker active when the pass starts, in list order, completes its segment when the slot's end time
    // has passed (at most one segment per pass); then walkers marked for removal leave.
    void ProcessEvents();
    // Advances the walk clock and runs the job over a copy of the slots.
    void StartJob(float deltaTime);
    void EndJob();
    // Force-stops every active walker and empties both lists.
    void Reset();
    // Releases the slots and the transforms and forgets every walker; Initialize allocates them again and
    // hands out handles from 0.
    void Finish();

    [[nodiscard]] const UnitWalkModel* GetFromCache(std::string_view from, std::string_view to) const {
        return unitWalkCache_.GetFromCache(from, to);
    }
    void AddToCache(std::string_view from, std::string_view to, const UnitWalkModel& model) {
        unitWalkCache_.AddToCache(from, to, model);
    }
    [[nodiscard]] UnitWalkCache& cache() { return unitWalkCache_; }

    // The walk clock, in seconds.
    [[nodiscard]] double GetCurrentTime() const { return currentTime_; }
    [[nodiscard]] bool CanCreateMoreUnits() const {
        return segmentAssignedCounter_ < MAX_SIMULATENOUS_PEOPLE;
    }
    [[nodiscard]] int activeCount() const { return static_cast<int>(activeUnits_.size()); }

  private:
    struct ActiveUnit {
        std::weak_ptr<UnitWalkController> unit;
        int handle;
    };

    [[nodiscard]] bool IsRegistered(int handle) const {
        return initialized_ && handle >= 0 && handle < segmentAssignedCounter_;
    }

    int jobThreads_;
    std::vector<UnitWalkSegment> segments_;
    std::vector<UnitWalkSegment> segmentsNative_;
    std::unique_ptr<platform::jobs::TransformAccessArray> transforms_;
    std::unique_ptr<platform::jobs::JobWorkers> workers_;
    std::vector<ActiveUnit> activeUnits_;
    // By handle: in activeUnits_; marked to leave it at the end of the next pass (the walkers to remove).
    std::vector<std::uint8_t> isActive_;
    std::vector<std::uint8_t> isLeaving_;
    UnitWalkCache unitWalkCache_;
    int segmentAssignedCounter_ = 0;
    bool unitJobHandle_ = false;  // a job was started and not yet ended
    bool initialized_ = false;
    // Double precision: a single-precision clock rounds every frame's step after some hours of play.
    double currentTime_ = 0;
};

}  // namespace modules::walk
