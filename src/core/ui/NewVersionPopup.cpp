/*
 * Runs the update popup: it readies the download button, listens for its click, and on a click
 * opens the store address taken from the injected settings. Showing and hiding each build one
 * sequence in which the fade of the whole popup and the bouncy scale of its content area run side
 * by side. The button is looked up through its handle at each use, so a popup without one skips
 * that work.
 */
#include "core/ui/NewVersionPopup.h"

#include "core/kernel/GameSettings.h"
#include "core/ui/ButtonBase.h"
#include "core/ui/UIAnimations.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/ui/CanvasGroup.h"

namespace core::ui {

void NewVersionPopup::Inject(platform::DiContainer& container) {
    Menu::Inject(container);
    // An earlier value is kept when the container holds no settings.
    if (auto settings = container.TryResolve<kernel::GameSettings>()) gameSettings_ = std::move(settings);
    application_.Inject(container);
}

void NewVersionPopup::InitializeInternal() {
    if (const auto button = downloadButton_.Get()) button->Initialize();
}

void NewVersionPopup::DisposeInternal() {
    if (const auto button = downloadButton_.Get()) button->Dispose();
}

void NewVersionPopup::SubscribeToEventsInternal() {
    const auto button = downloadButton_.Get();
    if (!button) return;
    // The listener captures a handle instead of `this` and resolves it at each click, so a click
    // that finds no popup does nothing.
    const auto self = platform::RefTo<NewVersionPopup>(*this);
    downloadClick_ = button->onClick.AddListener([self] {
        if (const auto popup = self.Get()) popup->OnDownloadButtonClicked();
    });
}

void NewVersionPopup::UnSubscribeToEventsInternal() { downloadClick_.Unsubscribe(); }

platform::tween::SequencePtr NewVersionPopup::ShowInternal() {
    auto sequence = NewSequence();
    sequence->Append(UIAnimations::FadeIn(canvasGroup_, kDuration));
    // Joined rather than appended, so the two animations overlap and the popup is up after 0.2 s,
    // not 0.4 s.
    sequence->Join(UIAnimations::BouncyScaleIn(contentArea_, kBounciness, kDuration));
    return sequence;
}

platform::tween::SequencePtr NewVersionPopup::HideInternal() {
    auto sequence = NewSequence();
    sequence->Append(UIAnimations::FadeOut(canvasGroup_, kDuration));
    sequence->Join(UIAnimations::BouncyScaleOut(contentArea_, kBounciness, kDuration));
    return sequence;
}

void NewVersionPopup::OnDownloadButtonClicked() {
    auto* application = application_.Get(*this);
    if (!application) {
        platform::Log::Error("#UI# NewVersionPopup " + name() +
                             " is not in a scene; the store page cannot open");
        return;
    }
    // Absent settings and an empty address end the same way: an error is logged and nothing opens.
    const std::string address = gameSettings_ ? gameSettings_->URL_GOOGLE_PLAY : std::string();
    if (address.empty()) {
        platform::Log::Error("#UI# NewVersionPopup " + name() + " has no store address to open");
        return;
    }
    application->OpenURL(address);
}

}  // namespace core::ui
