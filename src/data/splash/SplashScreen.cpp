/*
 * Runs the splash screen: it shows user id, version and rotating tips, follows the load progress
 * of the game scene and enters that scene when the button is pressed. Inject gathers the models,
 * then InitializeInternal looks up the scene, fills the labels and connects the button; Update
 * afterwards drives the progress and the tip timer. The scene model found at initialisation is
 * shared by the progress display and the enter check. Callbacks that may fire later hold a
 * reference to the screen and check it before use.
 */
#include "data/splash/SplashScreen.h"

#include "core/kernel/GameSettings.h"
#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/SceneModel.h"
#include "core/messaging/IMessageBus.h"
#include "core/ui/ButtonBase.h"
#include "core/ui/UIAnimations.h"
#include "data/account/UserModel.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace data::splash {

using core::ui::UIAnimations;
using platform::tween::SequencePtr;

void SplashScreen::Inject(platform::DiContainer& container) {
    LoadingScreen::Inject(container);
    // Each dependency is assigned only if the container has it, so a failed lookup does not wipe a
    // value already set. Later code therefore tests these pointers before using them.
    if (auto user = container.TryResolve<account::UserModel>()) userModel = std::move(user);
    if (auto bus = container.TryResolve<core::messaging::IMessageBus>()) messageBus = std::move(bus);
    if (auto localization = container.TryResolve<platform::Localization>())
        localization_ = std::move(localization);
    if (auto settings = container.TryResolve<core::kernel::GameSettings>())
        gameSettings_ = std::move(settings);
}

void SplashScreen::InitializeInternal() {
    std::shared_ptr<core::kernel::KernelSettings> settings = Kernel ? Kernel->settings : nullptr;
    // The kernel or its settings may be missing; sceneModel_ is then null, which is logged once
    // here and makes Update skip the progress.
    sceneModel_ = settings ? settings->GetSceneById(kGameSceneId) : nullptr;
    if (!sceneModel_)
        platform::Log::Error("#UI# SplashScreen " + name() + " finds no scene " +
                             platform::ToText(kGameSceneId) + " in the kernel settings");
    if (const auto label = userIdLabel.Get()) label->text = userModel ? userModel->id_user : std::string();
    if (const auto label = versionLabel.Get())
        label->text = gameSettings_ ? platform::ToText(gameSettings_->APP_VERSION) : std::string();
    ChangeTipForRandomTip();
    // The flag keeps a repeated initialisation from adding a second listener, which would handle
    // one press twice.
    if (const auto button = enterButton.Get(); button && !enterListening_) {
        button->Initialize();
        // The listener captures a checked reference, not this, so a click that arrives after the
        // screen is gone does nothing.
        const auto self = platform::RefTo<SplashScreen>(*this);
        enterClick_ = button->onClick.AddListener([self] {
            if (const auto splash = self.Get()) splash->OnEnterButtonClick();
        });
        enterListening_ = true;
    }
}

void SplashScreen::OnDestroy() {
    enterClick_.Unsubscribe();
    // Reset together with the subscription; left true, it would stop a later initialisation from
    // connecting the button.
    enterListening_ = false;
}

void SplashScreen::ChangeTipForRandomTip() {
    // Tips are numbered from 1, and the upper bound passed is one above the count: 5 tips give
    // Range(1, 6). The number is then appended to the key prefix.
    const int tip = random_.Range(1, tipsCount + 1);
    const std::string key = kTipKeyPrefix + std::to_string(tip);
    if (const auto label = tipLabel.Get())
        label->text = localization_ ? localization_->Get(key, kSheet) : key;
}

SequencePtr SplashScreen::ShowInternal() {
    auto sequence = NewSequence();
    // Zero-length scale-outs collapse both areas before the fade-in, so they are not seen at full
    // size before they bounce in.
    sequence->Append(UIAnimations::BouncyScaleOut(progressBarArea, kBounciness, 0));
    sequence->Join(UIAnimations::BouncyScaleOut(tipArea, kBounciness, 0));
    sequence->Append(UIAnimations::FadeIn(canvasGroup_, kDuration));
    sequence->Append(UIAnimations::BouncyScaleIn(progressBarArea, kBounciness, kDuration));
    sequence->Append(UIAnimations::BouncyScaleIn(tipArea, kBounciness, kDuration));
    // Joined to the tip's entry, so after the collapse the sequence has three steps of kDuration:
    // fade, progress bar, then tip and version together.
    sequence->Join(UIAnimations::AppearHorizontal(versionArea, kVersionHiddenX, kVersionShownX, kDuration));
    return sequence;
}

SequencePtr SplashScreen::HideInternal() {
    auto sequence = NewSequence();
    sequence->Append(UIAnimations::BouncyScaleOut(progressBarArea, kBounciness, kDuration));
    sequence->Join(UIAnimations::BouncyScaleOut(tipArea, kBounciness, kDuration));
    // Leaves a pause of one kDuration between the areas shrinking and the fade, making the whole
    // hide three kDuration long.
    sequence->AppendInterval(kDuration);
    sequence->Append(UIAnimations::FadeOut(canvasGroup_, kDuration));
    return sequence;
}

void SplashScreen::HideInstantlyInternal() {
    UIAnimations::FadeIn(canvasGroup_, 0);
    UIAnimations::BouncyScaleOut(progressBarArea, kBounciness, 0);
    UIAnimations::BouncyScaleOut(tipArea, kBounciness, 0);
    UIAnimations::DisappearHorizontal(versionArea, kVersionShownX, kVersionHiddenX, 0);
}

float SplashScreen::DeltaTime() const {
    const auto* world = GetWorld();
    // Without a world no time passes, so the tip timer stands still.
    return world ? world->clock().deltaTime() : 0.0f;
}

void SplashScreen::Update() {
    // The progress is polled every frame from the scene model; nothing notifies this screen of a
    // change.
    if (sceneModel_) SetProgress(sceneModel_->loadProgress);
    secondsSinceLastTip_ += DeltaTime();
    if (secondsSinceLastTip_ >= secondsBetweenTips) {
        // Restarts from zero, dropping any overshoot: with an interval of 5 seconds, reaching 5.02
        // discards the 0.02.
        secondsSinceLastTip_ = 0;
        ChangeTipAnimated();
    }
}

void SplashScreen::ChangeTipAnimated() {
    auto sequence = NewSequence();
    sequence->Append(UIAnimations::BouncyScaleOut(tipArea, kBounciness, kDuration));
    // The text is swapped between the two animations, while the tip area is scaled out, so the
    // change itself is not seen. The callback runs later and checks that the screen still exists.
    sequence->AppendCallback([self = platform::RefTo<SplashScreen>(*this)] {
        if (const auto splash = self.Get()) splash->ChangeTipForRandomTip();
    });
    sequence->Append(UIAnimations::BouncyScaleIn(tipArea, kBounciness, kDuration));
}

void SplashScreen::OnEnterButtonClick() {
    // A missing kernel is reported and the press ignored; the checks and the scene change below
    // all dereference it.
    if (!Kernel) {
        platform::Log::Error("#UI# SplashScreen " + name() + " has no kernel; the game cannot be entered");
        return;
    }
    // One enter per boot: a press once the kernel is on its way to the game scene (or in it) would start
    // the change over, since the kernel takes a new request again while the scene runs its start-up.
    if (Kernel->changingMainScene || (sceneModel_ && Kernel->currentScene == sceneModel_)) return;
    platform::Log::Info("#UI# Entering scene " + platform::ToText(kGameSceneId) + " from the splash screen");
    Kernel->EnterScene(sceneModel_, nullptr);
}

}  // namespace data::splash
