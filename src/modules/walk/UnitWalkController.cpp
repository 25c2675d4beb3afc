/*
 * Turns path points into timed segments and walks a unit along them. The points come from the
 * seeker or the caller; a cached walk supplies ready segments instead. Segments sit in a ring in
 * model_, and the one at the read index is copied into the unit's slot in UnitWalkSystem, whose
 * job moves the transform. OnSegmentCompleted then steps to the next one. A change to the ring
 * reaches the transform only once SetNativeSegment copies it. Initialize must run before a walk,
 * since it takes the slot and hooks the seeker.
 */
#include "modules/walk/UnitWalkController.h"

#include <algorithm>
#include <cmath>

#include "modules/walk/UnitWalkSystem.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Seeker.h"

namespace modules::walk {

namespace {

// The read and write indices both stay within 0 to kRing - 1.
constexpr int kRing = UnitWalkModel::MAX_SEGMENTS;

// In a ring of 8, for example, index 6 gives 7 and index 7 wraps to 0.
int NextInRing(int index) { return (index + 1) % kRing; }

// Segment times are distances over the speed: zero or less never ends a segment, or ends every one at once.
bool IsWalkingSpeed(float speed) { return speed > 0 && std::isfinite(speed); }

}  // namespace

// Controllers must be owned by a shared_ptr: the seeker callback and the active list both use
// weak_from_this.
std::shared_ptr<UnitWalkController> UnitWalkController::Factory::Create(
    platform::Ref<platform::pathfinding::Seeker> seeker, platform::Ref<Secondary::INavigationUnit> unit,
    platform::Ref<Secondary::INavigationEventsListener> eventsListener, bool useCurves) const {
    return std::make_shared<UnitWalkController>(std::move(seeker), std::move(unit), std::move(eventsListener),
                                                useCurves);
}

UnitWalkController::UnitWalkController(platform::Ref<platform::pathfinding::Seeker> seeker,
                                       platform::Ref<Secondary::INavigationUnit> unit,
                                       platform::Ref<Secondary::INavigationEventsListener> eventsListener,
                                       bool useCurves)
    : seeker_(std::move(seeker)),
      unit_(std::move(unit)),
      eventsListener_(std::move(eventsListener)),
      model_(useCurves) {}

UnitWalkController::~UnitWalkController() {
    // The slot must not keep moving a transform nobody walks any more.
    if (HasSlot()) SetNativeSegment(UnitWalkSegment{});
    if (auto* seeker = seeker_.Get()) seeker->CancelCurrentPathRequest();
}

// Zero once the unit is gone, which RefuseWithoutSpeed then turns into an error instead of a
// division by zero.
float UnitWalkController::SpeedForPath() const {
    const auto* unit = unit_.Get();
    return unit ? unit->Speed() : 0.0f;
}

platform::Transform* UnitWalkController::VisualUnit() const {
    const auto* unit = unit_.Get();
    return unit ? unit->Transform() : nullptr;
}

// Needs both a handle and a living system, because the handle number outlasts the system it came
// from.
bool UnitWalkController::HasSlot() const { return JobHandle != NO_JOB_HANDLE && !unitWalkSystem_.expired(); }

void UnitWalkController::ReportNoSlot() {
    const std::string message =
        "The walker has no walk slot (MAX SIMULTANEOUS PEOPLE achieved or not initialised)";
    platform::Log::Error("#Walk# " + message);
    if (auto* listener = eventsListener_.Get()) listener->OnNavigationError(message);
}

// Returns true, after logging and telling the listener, when the walk must not start. Callers
// return at once, since every segment time is a distance divided by this speed.
bool UnitWalkController::RefuseWithoutSpeed() {
    if (IsWalkingSpeed(SpeedForPath())) return false;
    const std::string message =
        "The walker's speed is " + std::to_string(SpeedForPath()) + "; it would never arrive";
    platform::Log::Error("#Walk# " + message);
    if (auto* listener = eventsListener_.Get()) listener->OnNavigationError(message);
    return true;
}

void UnitWalkController::Initialize(const std::shared_ptr<UnitWalkSystem>& walkSystem) {
    unitWalkSystem_ = walkSystem;
    // The handle survives Dispose, so initializing again reuses the slot instead of taking
    // another.
    if (walkSystem && JobHandle == NO_JOB_HANDLE) {
        platform::Transform* visual = VisualUnit();
        JobHandle = walkSystem->AddNewUnit(visual ? platform::Ref<platform::GameObject>(&visual->gameObject())
                                                  : platform::Ref<platform::GameObject>());
    }
    if (HasSlot()) {
        UnitWalkSegment slot = walkSystem->GetSegment(JobHandle);
        // Clears only the flag, so the job has nothing to walk until a walk fills the slot.
        slot.inUse = 0;
        walkSystem->SetSegment(JobHandle, slot);
    }
    // Must come before isInitialized_ is set: while it is false, ResetSegments clears whole
    // entries and not just their flags.
    ResetSegments();
    UnhookSeeker();
    HookSeeker();
    isInitialized_ = true;
}

void UnitWalkController::HookSeeker() {
    auto* seeker = seeker_.Get();
    if (!seeker) return;
    seeker->SetPathCallback(
        [weak = weak_from_this()](const std::shared_ptr<platform::pathfinding::Path>& path) {
            if (const auto self = weak.lock()) self->OnPathCalculationCompleted(path);
        });
}

void UnitWalkController::UnhookSeeker() {
    if (auto* seeker = seeker_.Get()) seeker->ClearPathCallback();
}

// The request is cancelled before the callback goes, then the walk is stopped without a listener
// event. Initialize can bring the controller back into use.
void UnitWalkController::Dispose() {
    if (auto* seeker = seeker_.Get()) seeker->CancelCurrentPathRequest();
    UnhookSeeker();
    ForceStopWalk();
    ResetSegments();
    isInitialized_ = false;
}

// Stops the current walk, then takes the ring from the cache or asks the seeker for a path. On a
// cache hit fromPoint and targetPoint go unused and the walk starts before this returns; otherwise
// it starts in OnPathCalculationCompleted.
void UnitWalkController::MoveWithPathfinding(platform::Vector3 fromPoint, platform::Vector3 targetPoint,
                                             const std::string& from, const std::string& to) {
    ForceStopWalk();
    if (!HasSlot()) {
        ReportNoSlot();
        return;
    }
    if (RefuseWithoutSpeed()) return;
    // Kept in members because the path arrives later, when ResolvePath needs the names to store
    // the ring.
    pointFromName_ = from;
    pointToName_ = to;
    // An empty start name turns caching off, both here and in ResolvePath.
    if (!from.empty()) {
        if (const auto system = unitWalkSystem_.lock()) {
            if (const UnitWalkModel* cached = system->GetFromCache(from, to)) {
                OnPathcompleteFromCache(*cached);
                return;
            }
        }
    }
    auto* seeker = seeker_.Get();
    if (!seeker) {
        platform::Log::Error("#Walk# The walker has no seeker to find a path with");
        if (auto* listener = eventsListener_.Get()) listener->OnNavigationError("The walker has no seeker");
        return;
    }
    // The names already belong to the new walk, so the result of an older request would be cached
    // under the wrong ends.
    seeker->CancelCurrentPathRequest();
    seeker->StartPath(fromPoint, targetPoint);
}

void UnitWalkController::OnPathCalculationCompleted(
    const std::shared_ptr<platform::pathfinding::Path>& path) {
    // The cast also fails for a null path, so the code below can dereference it.
    if (!std::dynamic_pointer_cast<platform::pathfinding::ABPath>(path)) {
        platform::Log::Error(
            "#Walk# Only point-to-point paths are handled; special path types must not be used");
        return;
    }
    // Each Claim is matched by one Release: at once for a failed path, or when the next good path
    // replaces this one.
    path->Claim(this);
    if (path->error) {
        path->Release(this);
        platform::Log::Error("Failed to calculate pathfinding. \n Error: " + path->errorLog);
        if (auto* listener = eventsListener_.Get()) listener->OnNavigationError(path->errorLog);
        return;
    }
    if (calculatedPath_) calculatedPath_->Release(this);
    calculatedPath_ = path;
    // The speed may have changed while the path was on its way.
    if (autoWalkOnPathCalculated && !RefuseWithoutSpeed()) {
        ResolvePath(path->vectorPath);
        StartWalk();
    }
}

// Walks the given points without asking the seeker; a pending request is cancelled so its path
// does not start a walk over this one.
void UnitWalkController::MoveWithPath(const std::vector<platform::Vector3>& pathPoints) {
    if (!HasSlot()) {
        ReportNoSlot();
        return;
    }
    if (RefuseWithoutSpeed()) return;
    if (auto* seeker = seeker_.Get()) seeker->CancelCurrentPathRequest();
    ResolvePath(pathPoints);
    StartWalk();
}

// Writes one segment per straight stretch and, at sharp corners, an extra curve. With turn
// distance 2, the points (0,0,0), (10,0,0), (10,0,10) give a straight to (8,0,0), a curve to
// (10,0,2) with pivot (10,0,0), and a straight to (10,0,10). Fewer than two points write nothing.
void UnitWalkController::ResolvePath(const std::vector<platform::Vector3>& pathPoints) {
    const std::size_t n = pathPoints.size();
    if (n < 2) return;
    const auto system = unitWalkSystem_.lock();
    const double t0 = system ? system->GetCurrentTime() : 0.0;
    if (auto* unit = unit_.Get()) unit->SetPosition(pathPoints[0]);
    platform::Vector3 from = pathPoints[0];
    // Seconds used by the segments so far, so each starts exactly when the one before ends:
    // lengths 4 and 6 at speed 2 from time 100 run 100 to 102 and 102 to 105.
    double elapsed = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const platform::Vector3 to = pathPoints[i + 1];
        // The last point has no point after it, hence no corner to round.
        if (model_.useCurves && i + 2 < n) {
            const platform::Vector3 after = pathPoints[i + 2];
            // Angle between the incoming and outgoing directions: 0 for straight on, 90 for a
            // right-angle turn.
            if (platform::Vector3::Angle(to - from, after - to) > MIN_ANGLE_FOR_CURVE) {
                const platform::Vector3 out = CalculateOutTurnPoint(from, to, CURVE_DISTANCE);
                const platform::Vector3 in = CalculateInTurnPoint(to, after, CURVE_DISTANCE);
                const double d1 = AddNewSegment(t0 + elapsed, from, out, false, {});
                const double d2 = AddNewSegment(t0 + elapsed + d1, out, in, true, to);
                elapsed += d1 + d2;
                // The next stretch starts where the curve ends, not at the corner.
                from = in;
                continue;
            }
        }
        elapsed += AddNewSegment(t0 + elapsed, from, to, false, {});
        from = to;
    }
    // Remembered for FinishInstantly, which jumps here.
    lastPointInPath_ = pathPoints[n - 1];
    lastDirectionInPath_ = (pathPoints[n - 1] - pathPoints[n - 2]).Normalized();
    if (!pointFromName_.empty()) {
        if (system) system->AddToCache(pointFromName_, pointToName_, model_);
    }
}

double UnitWalkController::AddNewSegment(double startTime, platform::Vector3 from, platform::Vector3 to,
                                         bool isCurve, platform::Vector3 curvePivotPoint) {
    const auto at = static_cast<std::size_t>(model_.CurrentWriterSegment);
    UnitWalkSegment& s = model_.Segments[at];
    // High-water marks that bound the work in ResetSegments: touched counts since the last reset,
    // written since the last full clear. Writing entry 4 raises both to at least 5.
    segmentsTouched_ = std::max(segmentsTouched_, at + 1);
    segmentsWritten_ = std::max(segmentsWritten_, at + 1);
    const platform::Vector3 displacement = to - from;
    const float distance = displacement.Magnitude();
    s.inUse = 1;
    s.isCurve = isCurve ? 1 : 0;
    s.StartTime = startTime;
    s.Start = from;
    s.End = to;
    // A segment of almost no length gets a zero direction, which avoids dividing by a distance
    // near zero.
    s.Direction = distance > 1e-5f ? displacement / distance : platform::Vector3{};
    s.curvePivotPoint = curvePivotPoint;
    // For a curve this is the time along the straight line between its ends, not along the arc.
    s.MaxTimeToReachEnd = static_cast<double>(distance) / SpeedForPath();
    s.Displacement = displacement;
    s.EndTime = startTime + s.MaxTimeToReachEnd;
    model_.CurrentWriterSegment = NextInRing(model_.CurrentWriterSegment);
    // The writer meeting the reader means the ring is full, so one more segment would land on the
    // one being walked.
    if (model_.CurrentWriterSegment == model_.CurrentReadSegment)
        platform::Log::Error("CharacterGameplayModel: Overwriting segments");
    return s.MaxTimeToReachEnd;
}

// A point turnDistance past a on the way to b: from (10,0,0) towards (10,0,10) with 2 it is
// (10,0,2).
platform::Vector3 UnitWalkController::CalculateInTurnPoint(platform::Vector3 a, platform::Vector3 b,
                                                           float turnDistance) {
    return a + (b - a).Normalized() * turnDistance;
}

// A point turnDistance short of b on the way from a: from (0,0,0) to (10,0,0) with 2 it is
// (8,0,0).
platform::Vector3 UnitWalkController::CalculateOutTurnPoint(platform::Vector3 a, platform::Vector3 b,
                                                            float turnDistance) {
    return b - (b - a).Normalized() * turnDistance;
}

// Copies the cached segments and keeps their geometry, but retimes them from now at the present
// speed, because the stored times belong to an earlier walk. Lengths 4 and 6 at speed 2 from time
// 50 become 50 to 52 and 52 to 55. The cached ring stays unchanged.
void UnitWalkController::OnPathcompleteFromCache(const UnitWalkModel& cacheModel) {
    const auto system = unitWalkSystem_.lock();
    double t = system ? system->GetCurrentTime() : 0.0;
    // Writing restarts at entry 0; the caller has already reset the ring, so no older segment
    // follows the copied ones.
    model_.CurrentReadSegment = 0;
    model_.CurrentWriterSegment = 0;
    for (std::size_t i = 0; i < cacheModel.Segments.size() && i < model_.Segments.size(); ++i) {
        const UnitWalkSegment& cached = cacheModel.Segments[i];
        // Segments are stored without gaps, so the first unused entry ends the walk.
        if (cached.inUse != 1) break;
        UnitWalkSegment& s = model_.Segments[i];
        segmentsTouched_ = std::max(segmentsTouched_, i + 1);
        segmentsWritten_ = std::max(segmentsWritten_, i + 1);
        s = cached;
        s.inUse = 1;
        s.StartTime = t;
        s.EndTime = t + static_cast<double>((s.End - s.Start).Magnitude()) / SpeedForPath();
        s.MaxTimeToReachEnd = s.EndTime - t;
        model_.CurrentWriterSegment = NextInRing(model_.CurrentWriterSegment);
        t = s.EndTime;
    }
    StartWalk();
}

void UnitWalkController::StartWalk() {
    isPaused_ = false;
    const UnitWalkSegment s = GetCurrentSegment();
    // The slot is filled and the walker active before the listener hears of the segment, so a listener that
    // stops or restarts the walk from the callback is not undone afterwards.
    SetNativeSegment(s);
    if (const auto system = unitWalkSystem_.lock()) system->AddUnitActive(weak_from_this().lock());
    if (auto* listener = eventsListener_.Get()) listener->OnNavigationSegmentCompleted(s.Direction);
}

UnitWalkSegment UnitWalkController::GetCurrentSegment() const {
    const UnitWalkSegment& s = model_.Segments[static_cast<std::size_t>(model_.CurrentReadSegment)];
    // A StartTime of -1 marks a free entry, which is handed out as a default segment with inUse 0.
    return s.StartTime != -1 ? s : UnitWalkSegment{};
}

UnitWalkSegment UnitWalkController::GetNextSegment() const {
    const UnitWalkSegment& s =
        model_.Segments[static_cast<std::size_t>(NextInRing(model_.CurrentReadSegment))];
    return s.StartTime != -1 ? s : UnitWalkSegment{};
}

// Frees the entry just walked, so the writer can use it again, and moves the reader on.
void UnitWalkController::InvalidateActualSegment() {
    UnitWalkSegment& s = model_.Segments[static_cast<std::size_t>(model_.CurrentReadSegment)];
    s.inUse = 0;
    s.isCurve = 0;
    s.StartTime = -1;
    model_.CurrentReadSegment = NextInRing(model_.CurrentReadSegment);
}

// Moves to the next segment or, when none is left, ends the walk. In a walk of three segments, the
// first two calls report a new direction and the third reports the arrival.
void UnitWalkController::OnSegmentCompleted() {
    InvalidateActualSegment();
    const UnitWalkSegment s = GetCurrentSegment();
    // The slot is written before the listener is told (an all-zero s stops the job moving the unit), so a
    // walk the listener starts or stops from the callback keeps the slot it set.
    SetNativeSegment(s);
    if (s.inUse != 0) {
        if (auto* listener = eventsListener_.Get()) listener->OnNavigationSegmentCompleted(s.Direction);
        return;
    }
    // The walker is inactive and the ring empty before the listener hears of the arrival, so a new
    // walk started from the callback is not wiped.
    if (const auto system = unitWalkSystem_.lock()) system->RemoveUnitActive(*this);
    ResetSegments();
    if (auto* listener = eventsListener_.Get()) listener->OnNavigationCompleted();
}

// Empties the ring and puts both indices back to 0, doing only the work needed: after a walk of 3
// segments, an ordinary reset clears the flags of entries 0 to 2 and leaves the rest alone. The
// slot is not touched, so callers update it themselves.
void UnitWalkController::ResetSegments() {
    // Before the first walk every entry is cleared, and before a walk after Dispose every entry written
    // since; otherwise only the flags of the entries in use since the last reset.
    const std::size_t cleared = !ringPrepared_    ? model_.Segments.size()
                                : !isInitialized_ ? std::min(segmentsWritten_, model_.Segments.size())
                                                  : 0;
    UnitWalkSegment empty;
    empty.StartTime = -1;
    for (std::size_t i = 0; i < cleared; ++i) model_.Segments[i] = empty;  // cleared and marked in one pass
    if (!ringPrepared_ || !isInitialized_) segmentsWritten_ = 0;
    ringPrepared_ = true;
    const std::size_t touched = std::min(segmentsTouched_, model_.Segments.size());
    // Starts after the entries cleared above, which are already marked free.
    for (std::size_t i = cleared; i < touched; ++i) {
        UnitWalkSegment& s = model_.Segments[i];
        s.inUse = 0;
        s.isCurve = 0;
        s.StartTime = -1;
    }
    segmentsTouched_ = 0;
    model_.CurrentReadSegment = 0;
    model_.CurrentWriterSegment = 0;
}

// Stops without telling the listener. A pending path request is left alone, so callers that must
// drop it cancel it themselves.
void UnitWalkController::ForceStopWalk() {
    if (const auto system = unitWalkSystem_.lock()) system->RemoveUnitActive(*this);
    ResetSegments();
    // Entry 0 is free after the reset, so copying it empties the slot.
    SetNativeSegment(model_.Segments[0]);
}

// Empties the slot but keeps the ring, from which Resume rebuilds the rest of the walk.
void UnitWalkController::Pause() {
    if (isPaused_) return;
    if (const auto system = unitWalkSystem_.lock()) system->RemoveUnitActive(*this);
    SetNativeSegment(UnitWalkSegment{});
    isPaused_ = true;
}

void UnitWalkController::Resume() {
    if (!isPaused_) return;
    isPaused_ = false;
    // A walker paused while idle or waiting for its path has nothing to walk on: made active with an empty
    // slot, the next event pass would report it arrived. A path arriving later starts the walk itself.
    if (!HasSegmentInUse()) return;
    // Fills the slot before the walker becomes active again, the same order as in StartWalk.
    RebuildSegmentsFromTransform();
    if (const auto system = unitWalkSystem_.lock()) system->AddUnitActive(weak_from_this().lock());
}

void UnitWalkController::ApplyNewSpeed(float newSpeed) {
    if (!IsWalkingSpeed(newSpeed)) {
        platform::Log::Error("#Walk# A walking speed of " + std::to_string(newSpeed) +
                             " is refused; the walker keeps its speed");
        return;
    }
    // Set before the rebuild, which reads the speed back from the unit.
    if (auto* unit = unit_.Get()) unit->SetSpeed(newSpeed);
    // A paused walker keeps its slot empty; Resume retimes the rest at the new speed.
    if (isPaused_) return;
    RebuildSegmentsFromTransform();
}

bool UnitWalkController::HasSegmentInUse() const {
    return model_.Segments[static_cast<std::size_t>(model_.CurrentReadSegment)].inUse == 1;
}

// Retimes the rest of the walk from the unit's present position and speed. With 3 units left of
// the current segment and 6 in the next, speed 3 gives them 1 and 2 seconds from now. Without a
// segment in use nothing changes.
void UnitWalkController::RebuildSegmentsFromTransform() {
    if (!HasSegmentInUse()) return;
    const auto system = unitWalkSystem_.lock();
    double t = system ? system->GetCurrentTime() : 0.0;
    const int first = model_.CurrentReadSegment;
    UnitWalkSegment& current = model_.Segments[static_cast<std::size_t>(first)];
    segmentsWritten_ = std::max(segmentsWritten_, static_cast<std::size_t>(first) + 1);
    if (const auto* unit = unit_.Get()) {
        // Only the current segment is partly walked; later ones keep their start and displacement.
        current.Start = unit->Position();
        current.Displacement = current.End - current.Start;
    }
    int index = first;
    // Ends at the first unused entry or, when the ring is full, after one lap.
    do {
        UnitWalkSegment& s = model_.Segments[static_cast<std::size_t>(index)];
        if (s.inUse != 1) break;
        s.MaxTimeToReachEnd = static_cast<double>(s.Displacement.Magnitude()) / SpeedForPath();
        s.StartTime = t;
        t += s.MaxTimeToReachEnd;
        s.EndTime = t;
        index = NextInRing(index);
    } while (index != first);
    SetNativeSegment(GetCurrentSegment());
    isPaused_ = false;
}

// Puts the unit on the last point ResolvePath recorded and ends the walk. The listener gets the
// final direction either way; fireEvents decides only whether it also hears of the arrival.
void UnitWalkController::FinishInstantly(bool fireEvents) {
    if (auto* unit = unit_.Get()) unit->SetPosition(lastPointInPath_);
    // Stopped before the listener is called, so this stop cannot undo a walk begun in a callback.
    ForceStopWalk();
    if (auto* listener = eventsListener_.Get()) {
        listener->OnNavigationSegmentCompleted(lastDirectionInPath_);
        if (fireEvents) listener->OnNavigationCompleted();
    }
}

// Does nothing without a handle or once the system is gone, so stopping and destroying work on a
// walker that never got a slot.
void UnitWalkController::SetNativeSegment(const UnitWalkSegment& segment) {
    if (JobHandle == NO_JOB_HANDLE) return;
    if (const auto system = unitWalkSystem_.lock()) system->SetSegment(JobHandle, segment);
}

}  // namespace modules::walk
