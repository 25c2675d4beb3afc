/*
 * Splits an index range into batches that the calling thread and a fixed set of waiting threads
 * claim under one mutex. ParallelFor publishes a job and raises the generation, which wakes the
 * workers, and caller and workers then run RunBatches until no index is left. The thread that
 * finishes the last batch signals the caller.
 */
#include "platform/jobs/JobWorkers.h"

#include <algorithm>

#include "platform/log/Guarded.h"

namespace platform::jobs {

int FrameThreads(int most) {
    // The core count may be reported as 0, and the resulting -1 is clamped to 1. With 8 cores and
    // `most` 4, 7 becomes 4.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, std::max(most, 1));
}

JobWorkers::JobWorkers(int threads) {
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

JobWorkers::~JobWorkers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void JobWorkers::ParallelFor(std::size_t count, std::size_t batch, const Body& body) {
    if (count == 0) return;
    // One range, or nobody to share it with: waking the workers would cost more than the work.
    if (workers_.empty() || count <= std::max<std::size_t>(batch, 1)) {
        Guarded("Parallel job", [&] { body(0, count); });
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        body_ = &body;
        count_ = count;
        batch_ = std::max<std::size_t>(batch, 1);
        next_ = 0;
        // Rounds up: 10 indexes in batches of 4 make 3 batches, the last one [8, 10).
        unfinished_ = (count_ + batch_ - 1) / batch_;
        ++generation_;
    }
    wake_.notify_all();
    RunBatches();
    // Done when every batch is: a worker still waking up finds nothing left of this job.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return unfinished_ == 0; });
    body_ = nullptr;
}

void JobWorkers::WorkerLoop() {
    std::uint64_t seen = 0;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        RunBatches();
    }
}

void JobWorkers::RunBatches() {
    while (true) {
        std::size_t begin = 0;
        std::size_t end = 0;
        {
            const std::lock_guard lock(mutex_);
            if (next_ >= count_) return;
            begin = next_;
            end = std::min(count_, begin + batch_);
            next_ = end;
        }
        // Runs unlocked so that batches can overlap. `body_` stays valid meanwhile, because
        // ParallelFor cannot return before this batch is counted off below.
        Guarded("Parallel job", [&] { (*body_)(begin, end); });
        bool last = false;
        {
            const std::lock_guard lock(mutex_);
            last = --unfinished_ == 0;
        }
        if (last) done_.notify_one();
    }
}

}  // namespace platform::jobs
