#include "modules/walk/UnitWalkSystem.h"

#include <algorithm>

#include "modules/walk/UnitWalkController.h"
#include "modules/walk/UnitWalkJob.h"
#include "platform/jobs/JobWorkers.h"
#include "platform/jobs/TransformAccessArray.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"

namespace modules::walk {

namespace {

// Enough ranges per thread to even out, few enough that taking one costs little.
constexpr std::size_t kMinimumJobBatch = 64;

}  // namespace

UnitWalkSystem::UnitWalkSystem() : UnitWalkSystem(Ports{}) {}

UnitWalkSystem::UnitWalkSystem(Ports ports)
    : jobThreads_(std::max(1, ports.jobThreads)),
      _unitWalkCache(std::move(ports.preferences), std::move(ports.json)) {}

UnitWalkSystem::~UnitWalkSystem() = default;

void UnitWalkSystem::Initialize(double startTime) {
    if (!_initialized) {
        _segments.assign(MAX_SIMULATENOUS_PEOPLE, UnitWalkSegment{});
        _segmentsNative.assign(MAX_SIMULATENOUS_PEOPLE, UnitWalkSegment{});
        _transforms = std::make_unique<platform::jobs::TransformAccessArray>(MAX_SIMULATENOUS_PEOPLE);
        isActive_.assign(MAX_SIMULATENOUS_PEOPLE, 0);
        isLeaving_.assign(MAX_SIMULATENOUS_PEOPLE, 0);
        if (!workers_) workers_ = std::make_unique<platform::jobs::JobWorkers>(jobThreads_);
        _initialized = true;
    }
    _currentTime = startTime;
}

int UnitWalkSystem::AddNewUnit(platform::Ref<platform::GameObject> visual) {
    if (!_initialized) {
        platform::Log::Error("#Walk# The walk system is not initialised; the walker gets no slot");
        return NO_HANDLE;
    }
    if (_segmentAssignedCounter >= MAX_SIMULATENOUS_PEOPLE) {
        platform::Log::Error("MAX SIMULTANEOUS PEOPLE achieved. It's impossible to create more");
        return NO_HANDLE;
    }
    _transforms->Add(std::move(visual));
    return _segmentAssignedCounter++;
}

UnitWalkSegment UnitWalkSystem::GetSegment(int handle) const {
    return IsRegistered(handle) ? _segments[static_cast<std::size_t>(handle)] : UnitWalkSegment{};
}

void UnitWalkSystem::SetSegment(int handle, const UnitWalkSegment& segment) {
    if (IsRegistered(handle)) _segments[static_cast<std::size_t>(handle)] = segment;
}

void UnitWalkSystem::AddUnitActive(const std::shared_ptr<UnitWalkController>& unit) {
    if (!unit || !IsRegistered(unit->JobHandle)) return;
    const auto h = static_cast<std::size_t>(unit->JobHandle);
    if (!isActive_[h]) {
        _activeUnits.push_back({unit, unit->JobHandle});
        isActive_[h] = 1;
    }
    isLeaving_[h] = 0;
}

void UnitWalkSystem::RemoveUnitActive(const UnitWalkController& unit) {
    if (!IsRegistered(unit.JobHandle)) return;
    const auto h = static_cast<std::size_t>(unit.JobHandle);
    if (isActive_[h]) isLeaving_[h] = 1;
}

bool UnitWalkSystem::IsUnitActiveOrPending(const UnitWalkController& unit) const {
    return IsRegistered(unit.JobHandle) && isActive_[static_cast<std::size_t>(unit.JobHandle)] != 0;
}

void UnitWalkSystem::ProcessEvents() {
    if (!_initialized) return;
    // Over the walkers present when the pass starts; a walker a callback adds is appended past `count`, and
    // a Reset from a callback shortens the list.
    const std::size_t count = _activeUnits.size();
    for (std::size_t i = 0; i < count && i < _activeUnits.size(); ++i) {
        const ActiveUnit entry = _activeUnits[i];
        const auto h = static_cast<std::size_t>(entry.handle);
        if (isLeaving_[h] || !(_segments[h].EndTime < _currentTime)) continue;
        const auto unit = entry.unit.lock();
        if (!unit) {
            isLeaving_[h] = 1;
            continue;
        }
        platform::Guarded("#Walk# Segment end", [&] { unit->OnSegmentCompleted(); });
    }
    std::erase_if(_activeUnits, [this](const ActiveUnit& entry) {
        const auto h = static_cast<std::size_t>(entry.handle);
        if (!isLeaving_[h] && !entry.unit.expired()) return false;
        isActive_[h] = 0;
        isLeaving_[h] = 0;
        return true;
    });
}

void UnitWalkSystem::StartJob(float deltaTime) {
    if (!_initialized) return;
    _currentTime += deltaTime;
    // Only registered slots can be in use; the rest of the copy is never read.
    std::copy_n(_segments.begin(), _segmentAssignedCounter, _segmentsNative.begin());
    const UnitWalkJob job{_segmentsNative.data(), _currentTime};
    const platform::jobs::TransformAccessArray& transforms = *_transforms;
    const std::size_t batch = std::max(
        kMinimumJobBatch, transforms.length() / (4 * static_cast<std::size_t>(workers_->threadCount())));
    workers_->ParallelFor(transforms.length(), batch, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            if (platform::Transform* transform = transforms.TransformAt(i)) job.Execute(i, *transform);
        }
    });
    _unitJobHandle = true;
}

void UnitWalkSystem::EndJob() {
    // The job has run to its end inside StartJob; nothing is left to wait for.
    _unitJobHandle = false;
}

void UnitWalkSystem::Reset() {
    const std::vector<ActiveUnit> active = std::move(_activeUnits);
    _activeUnits.clear();
    for (const ActiveUnit& entry : active) {
        if (const auto unit = entry.unit.lock())
            platform::Guarded("#Walk# Reset", [&] { unit->ForceStopWalk(); });
    }
    // Walkers a force stop started again are dropped as well.
    _activeUnits.clear();
    std::ranges::fill(isActive_, 0);
    std::ranges::fill(isLeaving_, 0);
}

void UnitWalkSystem::Finish() {
    _activeUnits.clear();
    std::vector<UnitWalkSegment>().swap(_segments);
    std::vector<UnitWalkSegment>().swap(_segmentsNative);
    std::vector<std::uint8_t>().swap(isActive_);
    std::vector<std::uint8_t>().swap(isLeaving_);
    _transforms.reset();
    _segmentAssignedCounter = 0;
    _initialized = false;
}

}  // namespace modules::walk
