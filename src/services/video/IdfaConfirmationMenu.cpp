/*
 * Keeps one reachable menu and switches its two objects on and off together. Awake registers the
 * menu and hides it, OnDestroy takes it out again, and between them Show and Hide decide whether a
 * click gets through.
 */
#include "services/video/IdfaConfirmationMenu.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"

namespace services::video {

namespace {

// A function-local static is built on first use, so callers do not depend on the order of static
// initialisation.
platform::Ref<IdfaConfirmationMenu>& LiveInstance() {
    static platform::Ref<IdfaConfirmationMenu> instance;
    return instance;
}

}  // namespace

platform::Ref<IdfaConfirmationMenu> IdfaConfirmationMenu::Instance() { return LiveInstance(); }

void IdfaConfirmationMenu::Awake() {
    LiveInstance() = platform::RefTo<IdfaConfirmationMenu>(*this);
    if (auto* world = GetWorld(); world && gameObject()) world->DontDestroyOnLoad(*gameObject());
    Hide();
}

void IdfaConfirmationMenu::OnDestroy() {
    // If a second menu has awoken since, the reference is that menu's and must stay.
    if (LiveInstance().Get() == this) LiveInstance() = {};
}

void IdfaConfirmationMenu::Show() {
    shown_ = true;
    SetPanelActive(true);
}

void IdfaConfirmationMenu::Hide() {
    // Hiding drops the button's listener with it.
    shown_ = false;
    SetPanelActive(false);
}

void IdfaConfirmationMenu::OnButtonClicked() {
    if (shown_ && callback_) callback_();
}

void IdfaConfirmationMenu::SetPanelActive(bool active) {
    // Either object may be missing; the other is still switched.
    if (const auto background = background_.Get()) background->SetActive(active);
    if (const auto content = content_.Get()) content->SetActive(active);
}

}  // namespace services::video
