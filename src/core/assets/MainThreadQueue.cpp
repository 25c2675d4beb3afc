/*
 * Carries actions from worker threads to the main thread through a list guarded by a mutex. Post
 * appends to the list, and Drain, called by a frame hook, takes it and runs it, then clears away
 * ended workers.
 */
#include "core/assets/MainThreadQueue.h"

#include <algorithm>
#include <utility>

#include "platform/log/Guarded.h"

namespace core {

MainThreadQueue::MainThreadQueue(platform::Engine& engine)
    : hook_(engine.AddFrameHook(platform::FramePhase::Input, [this] { Drain(); })) {}

MainThreadQueue::~MainThreadQueue() {
    // The hook goes first so that no frame drains a queue being torn down. The lock is released
    // before the joins, as a worker blocked in Post could otherwise never end.
    hook_.Unsubscribe();
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    for (auto& worker : workers_) {
        if (worker.thread.joinable()) worker.thread.join();
    }
}

void MainThreadQueue::RunOnWorker(std::function<void(MainThreadQueue& queue)> work) {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    // The queue outlives the thread (its destructor joins), so the worker may use it to the end.
    std::thread thread([this, work = std::move(work), ended] {
        work(*this);
        ended->store(true);
    });
    workers_.push_back({std::move(thread), std::move(ended)});
}

void MainThreadQueue::Post(std::function<void()> action) {
    if (!action) return;
    const std::lock_guard lock(mutex_);
    if (!closing_) posted_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard lock(mutex_);
        // Swapping under the lock and running outside it lets an action call Post without
        // deadlock.
        actions.swap(posted_);
    }
    for (const auto& action : actions) platform::Guarded("#MicroTask# Main-thread action", action);
    std::erase_if(workers_, [](Worker& worker) {
        if (!worker.ended->load()) return false;
        // The flag is set as the worker's last step, so this join hardly waits.
        worker.thread.join();
        return true;
    });
}

std::size_t MainThreadQueue::runningWorkers() const {
    return static_cast<std::size_t>(std::count_if(
        workers_.begin(), workers_.end(), [](const Worker& worker) { return !worker.ended->load(); }));
}

}  // namespace core
