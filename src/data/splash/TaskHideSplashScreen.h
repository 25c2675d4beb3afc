#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace data::splash {

// Hides the scene's splash screen (when there is an active one; after its show when one is under way),
// waits a second and completes.
class TaskHideSplashScreen : public platform::Cloneable<TaskHideSplashScreen, core::kernel::Task> {
  public:
    static constexpr float kSecondsAfterHide = 1.0f;

    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskHideSplashScreen";

  private:
    platform::Routine HideThenComplete();
};

}  // namespace data::splash
