/*
 * Fills in the Menu hooks for a screen with a progress bar and reports to the kernel once shown. A
 * missing bar reads as 0 and ignores new values.
 */
#include "core/ui/LoadingScreen.h"

#include "core/kernel/Kernel.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace core::ui {

void LoadingScreen::Inject(platform::DiContainer& container) {
    Menu::Inject(container);
    if (auto kernel = container.TryResolve<kernel::Kernel>()) Kernel = kernel;
}

float LoadingScreen::Progress() const {
    const auto bar = progressBar_.Get();
    return bar ? bar->value() : 0.0f;
}

void LoadingScreen::SetProgress(float progress) {
    if (const auto bar = progressBar_.Get()) bar->SetValue(progress);
}

// The empty sequence still lets Menu::Show run its callbacks around it. The group's alpha is left
// alone here; the instant hooks below are what set it.
platform::tween::SequencePtr LoadingScreen::ShowInternal() { return NewSequence(); }

platform::tween::SequencePtr LoadingScreen::HideInternal() { return NewSequence(); }

void LoadingScreen::ShowInstantlyInternal() {
    if (const auto group = canvasGroup_.Get()) group->alpha = 1;
}

void LoadingScreen::HideInstantlyInternal() {
    if (const auto group = canvasGroup_.Get()) group->alpha = 0;
}

// Menu calls this after animated and instant shows alike, so ShowInstantly also notifies the
// kernel.
void LoadingScreen::PostShow() {
    if (Kernel) {
        Kernel->MarksLoadingScreenAsShown();
    } else {
        platform::Log::Error("#UI# Loading screen " + name() + " has no kernel to tell it is shown");
    }
}

}  // namespace core::ui
