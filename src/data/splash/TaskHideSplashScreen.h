#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/objects/Ref.h"

namespace core::ui {
class LoadingScreen;
}

namespace data::splash {

// Hides the scene's splash screen (after its show when one is under way), waits a second and completes.
// The splash is the loading screen set on the task, else the scene's active framework splash screen, if any.
class TaskHideSplashScreen : public platform::Cloneable<TaskHideSplashScreen, core::kernel::Task> {
  public:
    static constexpr float kSecondsAfterHide = 1.0f;

    platform::Ref<core::ui::LoadingScreen> splashScreen;

    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskHideSplashScreen";
    template <class V>
    void Describe(V& v) {
        core::kernel::Task::Describe(v);
        v("splashScreen", splashScreen);
    }

  private:
    platform::Routine HideThenComplete();
};

}  // namespace data::splash
