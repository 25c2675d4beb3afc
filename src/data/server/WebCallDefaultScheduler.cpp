/*
 * Keeps waiting calls in a queue per priority and hands them out in the order of priorityOrder.
 */
#include "data/server/WebCallDefaultScheduler.h"

#include <utility>

namespace data::server {

void WebCallDefaultScheduler::AddRequest(std::shared_ptr<CallBase> call) {
    if (!call) return;
    // Read before the call is moved away.
    const auto priority = call->priority();
    queue[priority].push_back(std::move(call));
}

std::shared_ptr<CallBase> WebCallDefaultScheduler::GetNextCallToProcess() {
    // The search restarts at the first priority each time, so a late urgent call overtakes waiting
    // normal ones.
    for (const auto priority : priorityOrder) {
        const auto it = queue.find(priority);
        if (it == queue.end() || it->second.empty()) continue;
        auto call = std::move(it->second.front());
        it->second.pop_front();
        return call;
    }
    return nullptr;
}

void WebCallDefaultScheduler::Clear() {
    for (auto& [priority, calls] : queue) calls.clear();
}

}  // namespace data::server
