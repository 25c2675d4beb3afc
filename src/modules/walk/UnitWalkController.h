#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/walk/Secondary/INavigationEventsListener.h"
#include "modules/walk/Secondary/INavigationUnit.h"
#include "modules/walk/UnitWalkModel.h"
#include "platform/objects/Ref.h"

namespace platform::pathfinding {
class Path;
class Seeker;
}  // namespace platform::pathfinding

namespace modules::walk {

class UnitWalkSystem;

// One walker: turns a path (found by its seeker, or given) into a ring of timed segments and feeds them one
// at a time into its slot of the walk system, telling its listener as segments start and the walk ends.
// Made with std::make_shared: the walk system and the seeker hold it weakly.
//
// A walker refused a slot at the limit (JobHandle stays NO_JOB_HANDLE) never touches a slot; asked to walk,
// it reports OnNavigationError at once.
class UnitWalkController : public std::enable_shared_from_this<UnitWalkController> {
  public:
    static constexpr int NO_JOB_HANDLE = -1;
    static constexpr float MIN_ANGLE_FOR_CURVE = 5;  // degrees
    static constexpr float CURVE_DISTANCE = 1.4f;    // world units
    static constexpr bool ENABLE_CURVE = true;
    static constexpr bool DISABLE_CURVE = false;

    // The container's way to make a walker.
    class Factory {
      public:
        [[nodiscard]] std::shared_ptr<UnitWalkController> Create(
            platform::Ref<platform::pathfinding::Seeker> seeker,
            platform::Ref<Secondary::INavigationUnit> unit,
            platform::Ref<Secondary::INavigationEventsListener> eventsListener, bool useCurves) const;
    };

    UnitWalkController(platform::Ref<platform::pathfinding::Seeker> seeker,
                       platform::Ref<Secondary::INavigationUnit> unit,
                       platform::Ref<Secondary::INavigationEventsListener> eventsListener, bool useCurves);
    ~UnitWalkController();
    UnitWalkController(const UnitWalkController&) = delete;
    UnitWalkController& operator=(const UnitWalkController&) = delete;

    // Registers the unit's transform on the first call (the handle is kept for life), resets the ring and
    // hooks the seeker's path callback.
    void Initialize(const std::shared_ptr<UnitWalkSystem>& walkSystem);
    // Cancels the path request, unhooks the seeker and stops; Initialize makes the walker idle again.
    void Dispose();

    // Stops, then walks the cached ring of from-to when `from` is not empty and cached, else asks the seeker
    // for a path and walks it once it arrives. Like MoveWithPath, refused (OnNavigationError) for a unit
    // whose speed is not positive and finite.
    void MoveWithPathfinding(platform::Vector3 fromPoint, platform::Vector3 targetPoint,
                             const std::string& from, const std::string& to);
    // Walks the points (after any segments still queued); fewer than two points walk nothing.
    void MoveWithPath(const std::vector<platform::Vector3>& pathPoints);
    void ForceStopWalk();
    // Stops the walker where it stands, keeping the rest of the path.
    void Pause();
    // Walks on from where it stands: every remaining segment starts that much later. A walker paused with
    // nothing left to walk only stops being paused.
    void Resume();
    // The rest of the path is retimed from now at the new speed (on Resume while paused). A speed that is not
    // positive and finite is refused with a log line.
    void ApplyNewSpeed(float newSpeed);
    // Puts the unit at the end of the last path and stops; the listener hears the last direction and, with
    // `fireEvents`, the completion.
    void FinishInstantly(bool fireEvents);
    void SetNativeSegment(const UnitWalkSegment& segment);

    // From the walk system's event pass: the current segment is done.
    void OnSegmentCompleted();

    [[nodiscard]] float SpeedForPath() const;
    [[nodiscard]] platform::Transform* VisualUnit() const;
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    [[nodiscard]] bool IsPaused() const { return isPaused_; }
    [[nodiscard]] const UnitWalkModel& model() const { return model_; }
    [[nodiscard]] UnitWalkSegment GetCurrentSegment() const;
    [[nodiscard]] UnitWalkSegment GetNextSegment() const;

    bool autoWalkOnPathCalculated = true;
    // The walker's slot in the walk system.
    int JobHandle = NO_JOB_HANDLE;

  private:
    void OnPathCalculationCompleted(const std::shared_ptr<platform::pathfinding::Path>& path);
    void OnPathcompleteFromCache(const UnitWalkModel& cacheModel);
    void ResolvePath(const std::vector<platform::Vector3>& pathPoints);
    double AddNewSegment(double startTime, platform::Vector3 from, platform::Vector3 to, bool isCurve,
                         platform::Vector3 curvePivotPoint);
    static platform::Vector3 CalculateInTurnPoint(platform::Vector3 a, platform::Vector3 b,
                                                  float turnDistance);
    static platform::Vector3 CalculateOutTurnPoint(platform::Vector3 a, platform::Vector3 b,
                                                   float turnDistance);
    void StartWalk();
    void InvalidateActualSegment();
    void ResetSegments();
    void RebuildSegmentsFromTransform();
    // Registered in a live walk system; only then does the walker touch a slot or walk.
    [[nodiscard]] bool HasSlot() const;
    void ReportNoSlot();
    // Without a positive, finite speed a walk never arrives: logged and reported as a navigation error.
    [[nodiscard]] bool RefuseWithoutSpeed();
    // The ring's current entry holds a segment still to walk.
    [[nodiscard]] bool HasSegmentInUse() const;
    void HookSeeker();
    void UnhookSeeker();

    platform::Ref<platform::pathfinding::Seeker> seeker_;
    platform::Ref<Secondary::INavigationUnit> unit_;
    platform::Ref<Secondary::INavigationEventsListener> eventsListener_;
    UnitWalkModel model_;
    // The ring's entries [0, segmentsTouched_) may hold a segment since the last reset, and [0,
    // segmentsWritten_) any values since the last full clear: a reset clears those alone rather than the
    // whole ring.
    std::size_t segmentsTouched_ = 0;
    std::size_t segmentsWritten_ = 0;
    bool ringPrepared_ = false;  // every entry was cleared once
    std::weak_ptr<UnitWalkSystem> unitWalkSystem_;
    platform::Vector3 lastPointInPath_;
    platform::Vector3 lastDirectionInPath_;
    std::string pointFromName_;
    std::string pointToName_;
    std::shared_ptr<platform::pathfinding::Path> calculatedPath_;
    bool isInitialized_ = false;
    bool isPaused_ = false;
};

}  // namespace modules::walk
