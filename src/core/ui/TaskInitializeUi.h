#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/objects/Ref.h"

namespace core::ui {

class UISystem;

// Start-up task: initialises the scene's UI system, then completes.
class TaskInitializeUi : public platform::Cloneable<TaskInitializeUi, kernel::Task> {
  public:
    platform::Ref<UISystem> uiSystem_;

    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskInitializeUi";
    template <class V>
    void Describe(V& v) {
        kernel::Task::Describe(v);
        v("_uiSystem", uiSystem_);
    }
};

}  // namespace core::ui
