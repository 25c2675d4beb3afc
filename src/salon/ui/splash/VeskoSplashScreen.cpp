/*
 * Drives the boot splash: it looks up the game scene in the kernel settings, fills the labels, and
 * copies the scene's load progress to the bar on each update. InitializeInternal must run after
 * Inject, because the labels read the injected user and settings. Show and hide are built as tween
 * sequences, and the enter button leads to a guarded scene request to the kernel.
 */
#include "salon/ui/splash/VeskoSplashScreen.h"

#include "core/kernel/GameSettings.h"
#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/SceneModel.h"
#include "core/messaging/IMessageBus.h"
#include "core/ui/ButtonBase.h"
#include "core/ui/UIAnimations.h"
#include "data/account/UserModel.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"

namespace salon::ui::splash {

using core::ui::UIAnimations;
using platform::tween::SequencePtr;

void VeskoSplashScreen::Inject(platform::DiContainer& container) {
    LoadingScreen::Inject(container);
    // Each dependency is replaced only when the container has one, so a value set beforehand
    // survives a container without it.
    if (auto user = container.TryResolve<data::account::UserModel>()) userModel = std::move(user);
    if (auto bus = container.TryResolve<core::messaging::IMessageBus>()) messageBus = std::move(bus);
    if (auto settings = container.TryResolve<core::kernel::GameSettings>())
        gameSettings_ = std::move(settings);
}

void VeskoSplashScreen::InitializeInternal() {
    // A missing kernel or missing settings ends in a null scene model, which is logged below and
    // makes Update leave the bar alone.
    const std::shared_ptr<core::kernel::KernelSettings> settings = Kernel ? Kernel->settings : nullptr;
    sceneModel_ = settings ? settings->GetSceneById(kGameSceneId) : nullptr;
    if (!sceneModel_)
        platform::Log::Error("#UI# VeskoSplashScreen " + name() + " finds no scene " +
                             platform::ToText(kGameSceneId) + " in the kernel settings");
    if (const auto label = userIdLabel_.Get()) label->text = userModel ? userModel->id_user : std::string();
    if (const auto label = versionLabel_.Get())
        label->text = gameSettings_ ? platform::ToText(gameSettings_->APP_VERSION) : std::string();
    // The flag keeps a repeated initialisation from adding a second click listener; OnDestroy
    // clears it together with the subscription.
    if (const auto button = enterButton_.Get(); button && !enterListening_) {
        button->Initialize();
        // The listener captures a checked reference instead of the raw object, so a click after
        // the splash is gone does nothing.
        const auto self = platform::RefTo<VeskoSplashScreen>(*this);
        enterClick_ = button->onClick.AddListener([self] {
            if (const auto splash = self.Get()) splash->OnEnterButtonClick();
        });
        enterListening_ = true;
    }
}

void VeskoSplashScreen::OnDestroy() {
    enterClick_.Unsubscribe();
    enterListening_ = false;
}

void VeskoSplashScreen::Update() {
    if (sceneModel_) SetProgress(sceneModel_->loadProgress);
}

SequencePtr VeskoSplashScreen::ShowInternal() {
    auto sequence = NewSequence();
    // The zero-length step shrinks the bar before the fade reveals it, so it can bounce in
    // afterwards. The version slides in alongside that bounce, giving 0 + 0.2 + 0.2 = 0.4 in all.
    sequence->Append(UIAnimations::BouncyScaleOut(progressBarArea_, kBounciness, 0));
    sequence->Append(UIAnimations::FadeIn(canvasGroup_, kDuration));
    sequence->Append(UIAnimations::BouncyScaleIn(progressBarArea_, kBounciness, kDuration));
    sequence->Join(UIAnimations::AppearHorizontal(versionArea_, kVersionHiddenX, kVersionShownX, kDuration));
    return sequence;
}

SequencePtr VeskoSplashScreen::HideInternal() {
    auto sequence = NewSequence();
    sequence->Append(UIAnimations::BouncyScaleOut(progressBarArea_, kBounciness, kDuration));
    // A pause as long as one step separates the bar's exit from the fade: 0.2 + 0.2 + 0.2 = 0.6 in
    // all.
    sequence->AppendInterval(kDuration);
    sequence->Append(UIAnimations::FadeOut(canvasGroup_, kDuration));
    return sequence;
}

void VeskoSplashScreen::HideInstantlyInternal() {
    // Fading in is intended here although the method hides: the canvas stays visible and only the
    // bar and version are put away. ShowInternal later brings the version back from 0 to -90.
    UIAnimations::FadeIn(canvasGroup_, 0);
    UIAnimations::BouncyScaleOut(progressBarArea_, kBounciness, 0);
    UIAnimations::DisappearHorizontal(versionArea_, kVersionShownX, kVersionHiddenX, 0);
}

void VeskoSplashScreen::OnEnterButtonClick() {
    // Checked first because the guard below dereferences the kernel.
    if (!Kernel) {
        platform::Log::Error("#UI# VeskoSplashScreen " + name() +
                             " has no kernel; the game cannot be entered");
        return;
    }
    // One enter per boot: a request once the kernel is on its way to the game scene (or in it) would start
    // the change over, since the kernel takes a new request again while the scene runs its start-up.
    if (Kernel->changingMainScene || (sceneModel_ && Kernel->currentScene == sceneModel_)) return;
    platform::Log::Info("#UI# Entering scene " + platform::ToText(kGameSceneId) + " from the splash screen");
    Kernel->EnterScene(sceneModel_, nullptr);
}

}  // namespace salon::ui::splash
