/*
 * Keeps the walk clock, one segment slot per handle and the list of active walkers. A handle
 * indexes the slots, both flag arrays and the transforms alike. StartJob advances the clock,
 * copies the slots and places the transforms from that copy; the next ProcessEvents compares the
 * slots' end times with the same clock and calls back the walkers that are through, which may
 * change slots and the list. Flags defer removal, so the list is compacted only after those
 * callbacks.
 */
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

// At least one thread is kept: the count later divides the batch size.
UnitWalkSystem::UnitWalkSystem(Ports ports)
    : jobThreads_(std::max(1, ports.jobThreads)),
      unitWalkCache_(std::move(ports.preferences), std::move(ports.json)) {}

UnitWalkSystem::~UnitWalkSystem() = default;

void UnitWalkSystem::Initialize(double startTime) {
    if (!initialized_) {
        segments_.assign(MAX_SIMULATENOUS_PEOPLE, UnitWalkSegment{});
        segmentsNative_.assign(MAX_SIMULATENOUS_PEOPLE, UnitWalkSegment{});
        transforms_ = std::make_unique<platform::jobs::TransformAccessArray>(MAX_SIMULATENOUS_PEOPLE);
        isActive_.assign(MAX_SIMULATENOUS_PEOPLE, 0);
        isLeaving_.assign(MAX_SIMULATENOUS_PEOPLE, 0);
        // The workers outlive Finish, so a later Initialize reuses them.
        if (!workers_) workers_ = std::make_unique<platform::jobs::JobWorkers>(jobThreads_);
        initialized_ = true;
    }
    currentTime_ = startTime;
}

int UnitWalkSystem::AddNewUnit(platform::Ref<platform::GameObject> visual) {
    if (!initialized_) {
        platform::Log::Error("#Walk# The walk system is not initialised; the walker gets no slot");
        return NO_HANDLE;
    }
    if (segmentAssignedCounter_ >= MAX_SIMULATENOUS_PEOPLE) {
        platform::Log::Error("MAX SIMULTANEOUS PEOPLE achieved. It's impossible to create more");
        return NO_HANDLE;
    }
    transforms_->Add(std::move(visual));
    // The transform was appended just before, so its index and the returned handle stay equal; the
    // job relies on that pairing.
    return segmentAssignedCounter_++;
}

UnitWalkSegment UnitWalkSystem::GetSegment(int handle) const {
    return IsRegistered(handle) ? segments_[static_cast<std::size_t>(handle)] : UnitWalkSegment{};
}

void UnitWalkSystem::SetSegment(int handle, const UnitWalkSegment& segment) {
    if (IsRegistered(handle)) segments_[static_cast<std::size_t>(handle)] = segment;
}

void UnitWalkSystem::AddUnitActive(const std::shared_ptr<UnitWalkController>& unit) {
    if (!unit || !IsRegistered(unit->JobHandle)) return;
    const auto h = static_cast<std::size_t>(unit->JobHandle);
    // The flag keeps a walker from being listed twice; a second entry would complete two segments
    // in one pass.
    if (!isActive_[h]) {
        activeUnits_.push_back({unit, unit->JobHandle});
        isActive_[h] = 1;
    }
    isLeaving_[h] = 0;
}

void UnitWalkSystem::RemoveUnitActive(const UnitWalkController& unit) {
    if (!IsRegistered(unit.JobHandle)) return;
    const auto h = static_cast<std::size_t>(unit.JobHandle);
    // Only marks the walker, since this may run inside a callback while ProcessEvents is going
    // through the list.
    if (isActive_[h]) isLeaving_[h] = 1;
}

bool UnitWalkSystem::IsUnitActiveOrPending(const UnitWalkController& unit) const {
    return IsRegistered(unit.JobHandle) && isActive_[static_cast<std::size_t>(unit.JobHandle)] != 0;
}

void UnitWalkSystem::ProcessEvents() {
    if (!initialized_) return;
    // Over the walkers present when the pass starts; a walker a callback adds is appended past `count`, and
    // a Reset from a callback shortens the list.
    const std::size_t count = activeUnits_.size();
    for (std::size_t i = 0; i < count && i < activeUnits_.size(); ++i) {
        // A copy, because a callback that adds a walker can reallocate the list and leave a
        // reference dangling.
        const ActiveUnit entry = activeUnits_[i];
        const auto h = static_cast<std::size_t>(entry.handle);
        // An end time equal to the clock still waits: with EndTime 12, a clock of 12 skips and
        // 12.01 completes. A walker marked by an earlier callback in this pass gets no call.
        if (isLeaving_[h] || !(segments_[h].EndTime < currentTime_)) continue;
        const auto unit = entry.unit.lock();
        if (!unit) {
            isLeaving_[h] = 1;
            continue;
        }
        platform::Guarded("#Walk# Segment end", [&] { unit->OnSegmentCompleted(); });
    }
    // Clearing both flags along with the entry lets AddUnitActive list the handle again later.
    std::erase_if(activeUnits_, [this](const ActiveUnit& entry) {
        const auto h = static_cast<std::size_t>(entry.handle);
        if (!isLeaving_[h] && !entry.unit.expired()) return false;
        isActive_[h] = 0;
        isLeaving_[h] = 0;
        return true;
    });
}

void UnitWalkSystem::StartJob(float deltaTime) {
    if (!initialized_) return;
    currentTime_ += deltaTime;
    // Only registered slots can be in use; the rest of the copy is never read.
    std::copy_n(segments_.begin(), segmentAssignedCounter_, segmentsNative_.begin());
    const UnitWalkJob job{segmentsNative_.data(), currentTime_};
    const platform::jobs::TransformAccessArray& transforms = *transforms_;
    // With 4 threads, 2500 transforms give batches of 2500 / 16 = 156, while 800 would give 50 and
    // are raised to 64.
    const std::size_t batch = std::max(
        kMinimumJobBatch, transforms.length() / (4 * static_cast<std::size_t>(workers_->threadCount())));
    workers_->ParallelFor(transforms.length(), batch, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            if (platform::Transform* transform = transforms.TransformAt(i)) job.Execute(i, *transform);
        }
    });
    unitJobHandle_ = true;
}

void UnitWalkSystem::EndJob() {
    // The job has run to its end inside StartJob; nothing is left to wait for.
    unitJobHandle_ = false;
}

void UnitWalkSystem::Reset() {
    // The list is moved out first, so whatever a force stop does to activeUnits_ cannot disturb
    // this loop.
    const std::vector<ActiveUnit> active = std::move(activeUnits_);
    activeUnits_.clear();
    for (const ActiveUnit& entry : active) {
        if (const auto unit = entry.unit.lock())
            platform::Guarded("#Walk# Reset", [&] { unit->ForceStopWalk(); });
    }
    // Walkers a force stop started again are dropped as well.
    activeUnits_.clear();
    // Registration is untouched: handles, slots and transforms remain valid for the next walk.
    std::ranges::fill(isActive_, 0);
    std::ranges::fill(isLeaving_, 0);
}

void UnitWalkSystem::Finish() {
    activeUnits_.clear();
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<UnitWalkSegment>().swap(segments_);
    std::vector<UnitWalkSegment>().swap(segmentsNative_);
    std::vector<std::uint8_t>().swap(isActive_);
    std::vector<std::uint8_t>().swap(isLeaving_);
    transforms_.reset();
    segmentAssignedCounter_ = 0;
    initialized_ = false;
}

}  // namespace modules::walk
