#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace data::server {

class IWebCallEngine;

// Stops the web-call engine (its queue is emptied, the call being sent is abandoned, and it accepts calls
// again), then completes.
class TaskStopWebCallEngine : public platform::Cloneable<TaskStopWebCallEngine, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskStopWebCallEngine";

  private:
    platform::Ref<IWebCallEngine> webEngine_;
};

}  // namespace data::server
