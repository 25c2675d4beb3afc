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

constexpr int kRing = UnitWalkModel::MAX_SEGMENTS;

int NextInRing(int index) { return (index + 1) % kRing; }

// Segment times are distances over the speed: zero or less never ends a segment, or ends every one at once.
bool IsWalkingSpeed(float speed) { return speed > 0 && std::isfinite(speed); }

}  // namespace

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
    : _seeker(std::move(seeker)),
      _unit(std::move(unit)),
      _eventsListener(std::move(eventsListener)),
      _model(useCurves) {}

UnitWalkController::~UnitWalkController() {
    // The slot must not keep moving a transform nobody walks any more.
    if (HasSlot()) SetNativeSegment(UnitWalkSegment{});
    if (auto* seeker = _seeker.Get()) seeker->CancelCurrentPathRequest();
}

float UnitWalkController::SpeedForPath() const {
    const auto* unit = _unit.Get();
    return unit ? unit->Speed() : 0.0f;
}

platform::Transform* UnitWalkController::VisualUnit() const {
    const auto* unit = _unit.Get();
    return unit ? unit->Transform() : nullptr;
}

bool UnitWalkController::HasSlot() const { return JobHandle != NO_JOB_HANDLE && !_unitWalkSystem.expired(); }

void UnitWalkController::ReportNoSlot() {
    const std::string message =
        "The walker has no walk slot (MAX SIMULTANEOUS PEOPLE achieved or not initialised)";
    platform::Log::Error("#Walk# " + message);
    if (auto* listener = _eventsListener.Get()) listener->OnNavigationError(message);
}

bool UnitWalkController::RefuseWithoutSpeed() {
    if (IsWalkingSpeed(SpeedForPath())) return false;
    const std::string message =
        "The walker's speed is " + std::to_string(SpeedForPath()) + "; it would never arrive";
    platform::Log::Error("#Walk# " + message);
    if (auto* listener = _eventsListener.Get()) listener->OnNavigationError(message);
    return true;
}

void UnitWalkController::Initialize(const std::shared_ptr<UnitWalkSystem>& walkSystem) {
    _unitWalkSystem = walkSystem;
    if (walkSystem && JobHandle == NO_JOB_HANDLE) {
        platform::Transform* visual = VisualUnit();
        JobHandle = walkSystem->AddNewUnit(visual ? platform::Ref<platform::GameObject>(&visual->gameObject())
                                                  : platform::Ref<platform::GameObject>());
    }
    if (HasSlot()) {
        UnitWalkSegment slot = walkSystem->GetSegment(JobHandle);
        slot.inUse = 0;
        walkSystem->SetSegment(JobHandle, slot);
    }
    ResetSegments();
    UnhookSeeker();
    HookSeeker();
    _isInitialized = true;
}

void UnitWalkController::HookSeeker() {
    auto* seeker = _seeker.Get();
    if (!seeker) return;
    seeker->SetPathCallback(
        [weak = weak_from_this()](const std::shared_ptr<platform::pathfinding::Path>& path) {
            if (const auto self = weak.lock()) self->OnPathCalculationCompleted(path);
        });
}

void UnitWalkController::UnhookSeeker() {
    if (auto* seeker = _seeker.Get()) seeker->ClearPathCallback();
}

void UnitWalkController::Dispose() {
    if (auto* seeker = _seeker.Get()) seeker->CancelCurrentPathRequest();
    UnhookSeeker();
    ForceStopWalk();
    ResetSegments();
    _isInitialized = false;
}

void UnitWalkController::MoveWithPathfinding(platform::Vector3 fromPoint, platform::Vector3 targetPoint,
                                             const std::string& from, const std::string& to) {
    ForceStopWalk();
    if (!HasSlot()) {
        ReportNoSlot();
        return;
    }
    if (RefuseWithoutSpeed()) return;
    _pointFromName = from;
    _pointToName = to;
    if (!from.empty()) {
        if (const auto system = _unitWalkSystem.lock()) {
            if (const UnitWalkModel* cached = system->GetFromCache(from, to)) {
                OnPathcompleteFromCache(*cached);
                return;
            }
        }
    }
    auto* seeker = _seeker.Get();
    if (!seeker) {
        platform::Log::Error("#Walk# The walker has no seeker to find a path with");
        if (auto* listener = _eventsListener.Get()) listener->OnNavigationError("The walker has no seeker");
        return;
    }
    seeker->CancelCurrentPathRequest();
    seeker->StartPath(fromPoint, targetPoint);
}

void UnitWalkController::OnPathCalculationCompleted(
    const std::shared_ptr<platform::pathfinding::Path>& path) {
    if (!std::dynamic_pointer_cast<platform::pathfinding::ABPath>(path)) {
        platform::Log::Error(
            "#Walk# Only point-to-point paths are handled; special path types must not be used");
        return;
    }
    path->Claim(this);
    if (path->error) {
        path->Release(this);
        platform::Log::Error("Failed to calculate pathfinding. \n Error: " + path->errorLog);
        if (auto* listener = _eventsListener.Get()) listener->OnNavigationError(path->errorLog);
        return;
    }
    if (_calculatedPath) _calculatedPath->Release(this);
    _calculatedPath = path;
    // The speed may have changed while the path was on its way.
    if (autoWalkOnPathCalculated && !RefuseWithoutSpeed()) {
        ResolvePath(path->vectorPath);
        StartWalk();
    }
}

void UnitWalkController::MoveWithPath(const std::vector<platform::Vector3>& pathPoints) {
    if (!HasSlot()) {
        ReportNoSlot();
        return;
    }
    if (RefuseWithoutSpeed()) return;
    if (auto* seeker = _seeker.Get()) seeker->CancelCurrentPathRequest();
    ResolvePath(pathPoints);
    StartWalk();
}

void UnitWalkController::ResolvePath(const std::vector<platform::Vector3>& pathPoints) {
    const std::size_t n = pathPoints.size();
    if (n < 2) return;
    const auto system = _unitWalkSystem.lock();
    const double t0 = system ? system->GetCurrentTime() : 0.0;
    if (auto* unit = _unit.Get()) unit->SetPosition(pathPoints[0]);
    platform::Vector3 from = pathPoints[0];
    double elapsed = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const platform::Vector3 to = pathPoints[i + 1];
        if (_model.useCurves && i + 2 < n) {
            const platform::Vector3 after = pathPoints[i + 2];
            if (platform::Vector3::Angle(to - from, after - to) > MIN_ANGLE_FOR_CURVE) {
                const platform::Vector3 out = CalculateOutTurnPoint(from, to, CURVE_DISTANCE);
                const platform::Vector3 in = CalculateInTurnPoint(to, after, CURVE_DISTANCE);
                const double d1 = AddNewSegment(t0 + elapsed, from, out, false, {});
                const double d2 = AddNewSegment(t0 + elapsed + d1, out, in, true, to);
                elapsed += d1 + d2;
                from = in;
                continue;
            }
        }
        elapsed += AddNewSegment(t0 + elapsed, from, to, false, {});
        from = to;
    }
    _lastPointInPath = pathPoints[n - 1];
    _lastDirectionInPath = (pathPoints[n - 1] - pathPoints[n - 2]).Normalized();
    if (!_pointFromName.empty()) {
        if (system) system->AddToCache(_pointFromName, _pointToName, _model);
    }
}

double UnitWalkController::AddNewSegment(double startTime, platform::Vector3 from, platform::Vector3 to,
                                         bool isCurve, platform::Vector3 curvePivotPoint) {
    const auto at = static_cast<std::size_t>(_model.CurrentWriterSegment);
    UnitWalkSegment& s = _model.Segments[at];
    _segmentsTouched = std::max(_segmentsTouched, at + 1);
    _segmentsWritten = std::max(_segmentsWritten, at + 1);
    const platform::Vector3 displacement = to - from;
    const float distance = displacement.Magnitude();
    s.inUse = 1;
    s.isCurve = isCurve ? 1 : 0;
    s.StartTime = startTime;
    s.Start = from;
    s.End = to;
    s.Direction = distance > 1e-5f ? displacement / distance : platform::Vector3{};
    s.curvePivotPoint = curvePivotPoint;
    s.MaxTimeToReachEnd = static_cast<double>(distance) / SpeedForPath();
    s.Displacement = displacement;
    s.EndTime = startTime + s.MaxTimeToReachEnd;
    _model.CurrentWriterSegment = NextInRing(_model.CurrentWriterSegment);
    if (_model.CurrentWriterSegment == _model.CurrentReadSegment)
        platform::Log::Error("CharacterGameplayModel: Overwriting segments");
    return s.MaxTimeToReachEnd;
}

platform::Vector3 UnitWalkController::CalculateInTurnPoint(platform::Vector3 a, platform::Vector3 b,
                                                           float turnDistance) {
    return a + (b - a).Normalized() * turnDistance;
}

platform::Vector3 UnitWalkController::CalculateOutTurnPoint(platform::Vector3 a, platform::Vector3 b,
                                                            float turnDistance) {
    return b - (b - a).Normalized() * turnDistance;
}

void UnitWalkController::OnPathcompleteFromCache(const UnitWalkModel& cacheModel) {
    const auto system = _unitWalkSystem.lock();
    double t = system ? system->GetCurrentTime() : 0.0;
    _model.CurrentReadSegment = 0;
    _model.CurrentWriterSegment = 0;
    for (std::size_t i = 0; i < cacheModel.Segments.size() && i < _model.Segments.size(); ++i) {
        const UnitWalkSegment& cached = cacheModel.Segments[i];
        if (cached.inUse != 1) break;
        UnitWalkSegment& s = _model.Segments[i];
        _segmentsTouched = std::max(_segmentsTouched, i + 1);
        _segmentsWritten = std::max(_segmentsWritten, i + 1);
        s = cached;
        s.inUse = 1;
        s.StartTime = t;
        s.EndTime = t + static_cast<double>((s.End - s.Start).Magnitude()) / SpeedForPath();
        s.MaxTimeToReachEnd = s.EndTime - t;
        _model.CurrentWriterSegment = NextInRing(_model.CurrentWriterSegment);
        t = s.EndTime;
    }
    StartWalk();
}

void UnitWalkController::StartWalk() {
    _isPaused = false;
    const UnitWalkSegment s = GetCurrentSegment();
    // The slot is filled and the walker active before the listener hears of the segment, so a listener that
    // stops or restarts the walk from the callback is not undone afterwards.
    SetNativeSegment(s);
    if (const auto system = _unitWalkSystem.lock()) system->AddUnitActive(weak_from_this().lock());
    if (auto* listener = _eventsListener.Get()) listener->OnNavigationSegmentCompleted(s.Direction);
}

UnitWalkSegment UnitWalkController::GetCurrentSegment() const {
    const UnitWalkSegment& s = _model.Segments[static_cast<std::size_t>(_model.CurrentReadSegment)];
    return s.StartTime != -1 ? s : UnitWalkSegment{};
}

UnitWalkSegment UnitWalkController::GetNextSegment() const {
    const UnitWalkSegment& s =
        _model.Segments[static_cast<std::size_t>(NextInRing(_model.CurrentReadSegment))];
    return s.StartTime != -1 ? s : UnitWalkSegment{};
}

void UnitWalkController::InvalidateActualSegment() {
    UnitWalkSegment& s = _model.Segments[static_cast<std::size_t>(_model.CurrentReadSegment)];
    s.inUse = 0;
    s.isCurve = 0;
    s.StartTime = -1;
    _model.CurrentReadSegment = NextInRing(_model.CurrentReadSegment);
}

void UnitWalkController::OnSegmentCompleted() {
    InvalidateActualSegment();
    const UnitWalkSegment s = GetCurrentSegment();
    // The slot is written before the listener is told (an all-zero s stops the job moving the unit), so a
    // walk the listener starts or stops from the callback keeps the slot it set.
    SetNativeSegment(s);
    if (s.inUse != 0) {
        if (auto* listener = _eventsListener.Get()) listener->OnNavigationSegmentCompleted(s.Direction);
        return;
    }
    if (const auto system = _unitWalkSystem.lock()) system->RemoveUnitActive(*this);
    ResetSegments();
    if (auto* listener = _eventsListener.Get()) listener->OnNavigationCompleted();
}

void UnitWalkController::ResetSegments() {
    // Before the first walk every entry is cleared, and before a walk after Dispose every entry written
    // since; otherwise only the flags of the entries in use since the last reset.
    const std::size_t cleared = !_ringPrepared    ? _model.Segments.size()
                                : !_isInitialized ? std::min(_segmentsWritten, _model.Segments.size())
                                                  : 0;
    UnitWalkSegment empty;
    empty.StartTime = -1;
    for (std::size_t i = 0; i < cleared; ++i) _model.Segments[i] = empty;  // cleared and marked in one pass
    if (!_ringPrepared || !_isInitialized) _segmentsWritten = 0;
    _ringPrepared = true;
    const std::size_t touched = std::min(_segmentsTouched, _model.Segments.size());
    for (std::size_t i = cleared; i < touched; ++i) {
        UnitWalkSegment& s = _model.Segments[i];
        s.inUse = 0;
        s.isCurve = 0;
        s.StartTime = -1;
    }
    _segmentsTouched = 0;
    _model.CurrentReadSegment = 0;
    _model.CurrentWriterSegment = 0;
}

void UnitWalkController::ForceStopWalk() {
    if (const auto system = _unitWalkSystem.lock()) system->RemoveUnitActive(*this);
    ResetSegments();
    SetNativeSegment(_model.Segments[0]);
}

void UnitWalkController::Pause() {
    if (_isPaused) return;
    if (const auto system = _unitWalkSystem.lock()) system->RemoveUnitActive(*this);
    SetNativeSegment(UnitWalkSegment{});
    _isPaused = true;
}

void UnitWalkController::Resume() {
    if (!_isPaused) return;
    _isPaused = false;
    // A walker paused while idle or waiting for its path has nothing to walk on: made active with an empty
    // slot, the next event pass would report it arrived. A path arriving later starts the walk itself.
    if (!HasSegmentInUse()) return;
    RebuildSegmentsFromTransform();
    if (const auto system = _unitWalkSystem.lock()) system->AddUnitActive(weak_from_this().lock());
}

void UnitWalkController::ApplyNewSpeed(float newSpeed) {
    if (!IsWalkingSpeed(newSpeed)) {
        platform::Log::Error("#Walk# A walking speed of " + std::to_string(newSpeed) +
                             " is refused; the walker keeps its speed");
        return;
    }
    if (auto* unit = _unit.Get()) unit->SetSpeed(newSpeed);
    // A paused walker keeps its slot empty; Resume retimes the rest at the new speed.
    if (_isPaused) return;
    RebuildSegmentsFromTransform();
}

bool UnitWalkController::HasSegmentInUse() const {
    return _model.Segments[static_cast<std::size_t>(_model.CurrentReadSegment)].inUse == 1;
}

void UnitWalkController::RebuildSegmentsFromTransform() {
    if (!HasSegmentInUse()) return;
    const auto system = _unitWalkSystem.lock();
    double t = system ? system->GetCurrentTime() : 0.0;
    const int first = _model.CurrentReadSegment;
    UnitWalkSegment& current = _model.Segments[static_cast<std::size_t>(first)];
    _segmentsWritten = std::max(_segmentsWritten, static_cast<std::size_t>(first) + 1);
    if (const auto* unit = _unit.Get()) {
        current.Start = unit->Position();
        current.Displacement = current.End - current.Start;
    }
    int index = first;
    do {
        UnitWalkSegment& s = _model.Segments[static_cast<std::size_t>(index)];
        if (s.inUse != 1) break;
        s.MaxTimeToReachEnd = static_cast<double>(s.Displacement.Magnitude()) / SpeedForPath();
        s.StartTime = t;
        t += s.MaxTimeToReachEnd;
        s.EndTime = t;
        index = NextInRing(index);
    } while (index != first);
    SetNativeSegment(GetCurrentSegment());
    _isPaused = false;
}

void UnitWalkController::FinishInstantly(bool fireEvents) {
    if (auto* unit = _unit.Get()) unit->SetPosition(_lastPointInPath);
    ForceStopWalk();
    if (auto* listener = _eventsListener.Get()) {
        listener->OnNavigationSegmentCompleted(_lastDirectionInPath);
        if (fireEvents) listener->OnNavigationCompleted();
    }
}

void UnitWalkController::SetNativeSegment(const UnitWalkSegment& segment) {
    if (JobHandle == NO_JOB_HANDLE) return;
    if (const auto system = _unitWalkSystem.lock()) system->SetSegment(JobHandle, segment);
}

}  // namespace modules::walk
