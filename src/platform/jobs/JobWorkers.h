#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::jobs {

// Threads for a job of the frame, the calling one among them: the machine's cores but one, from 1 to `most`.
int FrameThreads(int most);

// A fixed set of worker threads for parallel-for jobs. The calling thread takes part and ParallelFor returns
// only once every batch has run, so nothing the job touches is shared past the call. With one thread, or
// work for one batch only, it all runs on the caller.
class JobWorkers {
  public:
    using Body = std::function<void(std::size_t begin, std::size_t end)>;

    // `threads` counts the caller: 1 (or less) starts no worker.
    explicit JobWorkers(int threads);
    ~JobWorkers();
    JobWorkers(const JobWorkers&) = delete;
    JobWorkers& operator=(const JobWorkers&) = delete;

    [[nodiscard]] int threadCount() const { return static_cast<int>(workers_.size()) + 1; }

    // Runs body over [0, count) in ranges of at most `batch` indexes, spread over the threads. A body that
    // throws is logged; the other ranges still run. Not reentrant: one job at a time.
    void ParallelFor(std::size_t count, std::size_t batch, const Body& body);

  private:
    void WorkerLoop();
    void RunBatches();

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::uint64_t generation_ = 0;  // one per job, so a worker runs each job once
    bool stopping_ = false;
    // The current job; written by ParallelFor under the mutex before the workers are woken.
    const Body* body_ = nullptr;
    std::size_t count_ = 0;
    std::size_t batch_ = 1;
    std::size_t next_ = 0;        // first index not taken yet, under the mutex
    std::size_t unfinished_ = 0;  // batches of the job not run to their end yet, under the mutex
};

}  // namespace platform::jobs
