#pragma once

#include <string_view>

#include "core/kernel/Task.h"
#include "modules/coretutorial/TutorialController.h"

namespace modules::coretutorial {

// Runs one tutorial at start-up and completes when it finishes, or at once when it cannot start.
class TaskInitTutorial : public platform::Cloneable<TaskInitTutorial, core::kernel::Task> {
  public:
    platform::Ref<TutorialController> tutorial;

    void DoStart() override;
    void StopTutorial();

    static constexpr std::string_view kTypeName = "TaskInitTutorial";
    template <class V>
    void Describe(V& v) {
        Task::Describe(v);
        v("tutorial", tutorial);
    }
};

// Stops every tutorial that a TaskInitTutorial of the scene runs.
class TaskStopAllTutorials : public platform::Cloneable<TaskStopAllTutorials, core::kernel::Task> {
  public:
    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskStopAllTutorials";
    template <class V>
    void Describe(V& v) {
        Task::Describe(v);
    }
};

}  // namespace modules::coretutorial
