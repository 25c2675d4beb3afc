#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"

namespace platform {
class Engine;
}

namespace core {

// Work handed back to the main thread by worker threads, run there in the Input phase of each frame. It also
// owns the worker threads it starts, so none outlives it.
class MainThreadQueue {
  public:
    // Drained by the engine's frame, which must outlive the queue.
    explicit MainThreadQueue(platform::Engine& engine);
    // Waits for the workers still running; what they post from then on is dropped.
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Main thread: runs `work` on a new thread; `work` posts its results.
    void RunOnWorker(std::function<void(MainThreadQueue& queue)> work);
    // Any thread: queues an action for the main thread.
    void Post(std::function<void()> action);
    // Main thread: runs what has been posted, in posting order, each guarded, and joins the workers that
    // have ended. Actions posted meanwhile wait for the next drain.
    void Drain();

    [[nodiscard]] std::size_t runningWorkers() const;

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };

    mutable std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    bool closing_ = false;
    std::vector<Worker> workers_;  // main thread only
    platform::Subscription hook_;
};

}  // namespace core
