/*
 * Starts the referenced gameplay as a task step; a missing reference is logged as an error, and
 * the task completes either way, so it never stays pending on it.
 */
#include "framework_extras/template_ui/TaskStartExmapleGameplay.h"

#include "platform/log/Log.h"

namespace framework_extras::template_ui {

void TaskStartExmapleGameplay::DoStart() {
    if (const auto gameplay = gameplaySystem_.Get()) {
        gameplay->Initialize();
        gameplay->IsPlaying = true;
    } else {
        platform::Log::Error("#Task# " + ToString() + " has no example gameplay to start");
    }
    Complete();
}

}  // namespace framework_extras::template_ui
