#pragma once

#include <string>

#include "core/kernel/Task.h"
#include "platform/objects/Ref.h"

namespace core::ui {

class UISystem;

// Start-up task: initialises the scene's UI system, then completes.
class TaskInitializeUi : public platform::Cloneable<TaskInitializeUi, kernel::Task> {
  public:
    platform::Ref<UISystem> _uiSystem;

    void DoStart() override;
    void RemapReferences(const platform::ObjectRemap& remap) override;
    std::string TypeName() const override { return "TaskInitializeUi"; }
};

}  // namespace core::ui
