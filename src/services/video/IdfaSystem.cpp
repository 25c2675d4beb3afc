/*
 * Lets start-up pass the tracking gate by running the caller's continuation inside ShowMenu
 * itself.
 */
#include "services/video/IdfaSystem.h"

#include "services/video/IdfaConfirmationMenu.h"

namespace services::video {

void IdfaSystem::ShowMenu(bool /*showPrevious*/, const std::function<void()>& callback) {
    if (callback) callback();
}

void IdfaSystem::OnMenuOk() {
    // Without a live menu, only the hiding is skipped.
    if (const auto menu = IdfaConfirmationMenu::Instance().Get()) menu->Hide();
    if (callback_) callback_();
}

}  // namespace services::video
