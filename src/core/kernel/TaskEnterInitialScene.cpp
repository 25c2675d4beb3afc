#include "core/kernel/TaskEnterInitialScene.h"

#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/SceneModel.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core::kernel {

void TaskEnterInitialScene::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    kernel_ = container.TryResolve<Kernel>();
}

void TaskEnterInitialScene::DoStart() {
    if (!kernel_) {
        platform::Log::Error("#Tasks# " + ToString() +
                             ": no Kernel is bound; the initial scene is not entered");
        Complete();
        return;
    }
    (void)StartRoutine(EnterAndWait(kernel_));
}

platform::Routine TaskEnterInitialScene::EnterAndWait(platform::Ref<Kernel> kernel) {
    // A kernel destroyed while this waits ends the wait: there is no change left to see through.
    const auto entry =
        kernel->settings ? kernel->settings->GetSceneById(kernel->settings->initialSceneId) : nullptr;
    while (kernel && kernel->changingMainScene) co_await platform::NextFrame{};
    // Without an entry the kernel refuses with its own error line.
    if (kernel) kernel->EnterScene(entry, nullptr);
    // The kernel raises the flag before its first wait, so it is already up here unless the change ended
    // in this frame or was refused.
    while (kernel && kernel->changingMainScene) co_await platform::NextFrame{};
    Complete();
}

}  // namespace core::kernel
