/*
 * Initialises the referenced UI system and completes either way, so an absent system is logged
 * without holding up the task.
 */
#include "core/ui/TaskInitializeUi.h"

#include "core/ui/UISystem.h"
#include "platform/log/Log.h"

namespace core::ui {

void TaskInitializeUi::DoStart() {
    if (const auto system = uiSystem_.Get())
        system->Initialize();
    else
        platform::Log::Error("#UI# TaskInitializeUi " + ToString() + " has no UI system to initialise");
    Complete();
}

}  // namespace core::ui
