/*
 * Forwards path requests to a weakly held path-finder and hands each result to the current
 * callback. pending_ and requestId_ are cleared together, on cancelling and on completion, so a
 * cancel after the answer does nothing.
 */
#include "platform/pathfinding/Seeker.h"

#include "platform/di/DiContainer.h"
#include "platform/pathfinding/Pathfinder.h"

namespace platform::pathfinding {

void Seeker::Inject(DiContainer& container) {
    if (auto pathfinder = container.TryResolve<Pathfinder>()) pathfinder_ = pathfinder;
}

void Seeker::StartPath(Vector3 start, Vector3 end) {
    CancelCurrentPathRequest();
    const auto pathfinder = pathfinder_.lock();
    if (!pathfinder) {
        auto path = std::make_shared<ABPath>();
        path->startPoint = start;
        path->endPoint = end;
        path->error = true;
        path->errorLog = "The seeker has no path-finder";
        OnPathComplete(path);
        return;
    }
    // Set before Request: in synchronous mode the answer arrives inside that call and clears it.
    pending_ = true;
    // A Ref instead of `this`, so an answer finding no seeker is dropped.
    const Ref<Seeker> self = RefTo<Seeker>(*this);
    const std::uint64_t id = pathfinder->Request(start, end, [self](const std::shared_ptr<Path>& path) {
        if (Seeker* seeker = self.Get()) seeker->OnPathComplete(path);
    });
    // Answered already in synchronous mode: nothing is left to cancel.
    if (pending_) requestId_ = id;
}

void Seeker::CancelCurrentPathRequest() {
    if (!pending_) return;
    pending_ = false;
    if (const auto pathfinder = pathfinder_.lock()) pathfinder->Cancel(requestId_);
    requestId_ = 0;
}

void Seeker::OnPathComplete(const std::shared_ptr<Path>& path) {
    // Cleared before the callback, which may start the next path.
    pending_ = false;
    requestId_ = 0;
    // A copy: the callback may replace itself.
    if (const PathCallback callback = callback_) callback(path);
}

}  // namespace platform::pathfinding
