/*
 * Stops the bound web-call engine as one step of a task sequence.
 */
#include "data/server/TaskStopWebCallEngine.h"

#include "data/server/IWebCallEngine.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace data::server {

void TaskStopWebCallEngine::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    // A missing engine is allowed here; DoStart then only logs a warning.
    if (auto engine = container.TryResolveRef<IWebCallEngine>()) webEngine_ = std::move(engine);
}

void TaskStopWebCallEngine::DoStart() {
    if (webEngine_) {
        webEngine_->Stop();
    } else {
        platform::Log::Warning("#Tasks# " + ToString() + ": no web-call engine is bound; nothing to stop");
    }
    // Reached on both branches, so a missing engine does not hold up whatever waits for this task.
    Complete();
}

}  // namespace data::server
