/*
 * Forwards the kernel's requests to the scene's loading screen; the sequences returned by Show and
 * Hide are dropped, since LoadingScreen::PostShow is what tells the kernel that the show has
 * ended.
 */
#include "core/ui/KernelLoadingScreen.h"

namespace core::ui {

bool KernelLoadingScreen::IsVisible() const {
    const auto screen = screen_.Get();
    return screen && screen->IsVisible;
}

void KernelLoadingScreen::Show() {
    if (const auto screen = screen_.Get()) (void)screen->Show();
}

void KernelLoadingScreen::Hide() {
    if (const auto screen = screen_.Get()) (void)screen->Hide();
}

void KernelLoadingScreen::SetProgress(float progress) {
    if (const auto screen = screen_.Get()) screen->SetProgress(progress);
}

}  // namespace core::ui
