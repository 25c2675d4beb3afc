/*
 * Declares a task whose only input is a reference to the gameplay system it starts.
 */
#pragma once

#include <string_view>

#include "core/kernel/Task.h"
#include "framework_extras/template_ui/ExampleGameplaySystem.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace framework_extras::template_ui {

// Initialises the example gameplay and sets it playing, then completes.
class TaskStartExmapleGameplay : public platform::Cloneable<TaskStartExmapleGameplay, core::kernel::Task> {
  public:
    // May be empty; DoStart then logs an error and still completes.
    platform::Ref<ExampleGameplaySystem> gameplaySystem_;

    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskStartExmapleGameplay";
    template <class V>
    void Describe(V& v) {
        // The base task's fields are visited first, then this class's own.
        Task::Describe(v);
        v("_gameplaySystem", gameplaySystem_);
    }
};

}  // namespace framework_extras::template_ui
