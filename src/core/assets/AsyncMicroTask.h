#pragma once

#include <memory>

#include "core/assets/MicroTask.h"

namespace core {

class MainThreadQueue;

// A micro task whose action and follow-ups run on a new thread of their own: Run starts the thread and
// returns at once. What they touch must not be engine objects or main-thread state. A failure never ends
// the process: the error is handed to the main thread, where the queue's next drain runs the failure
// action (guarded: an error it raises is logged) and lets go of the actions. A success lets go of them there
// as well.
class AsyncMicroTask : public MicroTask {
  public:
    explicit AsyncMicroTask(std::weak_ptr<MainThreadQueue> mainThread);

    // Without a live queue nothing runs (logged).
    void Run() override;

  private:
    std::weak_ptr<MainThreadQueue> mainThread_;
};

}  // namespace core
