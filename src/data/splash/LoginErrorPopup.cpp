/*
 * Fills the login error popup's two labels from an error code and builds its show and hide
 * animations. SetData reads the localisation tables that Inject resolves, so injection has to come
 * first for the texts to be localised.
 */
#include "data/splash/LoginErrorPopup.h"

#include "core/ui/UIAnimations.h"
#include "data/errors/ErrorCodes.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace data::splash {

using core::ui::UIAnimations;

void LoginErrorPopup::Inject(platform::DiContainer& container) {
    core::ui::Menu::Inject(container);
    // Assigned only when found, so a container without tables leaves the current ones in place.
    if (auto localization = container.TryResolve<platform::Localization>())
        localization_ = std::move(localization);
}

void LoginErrorPopup::SetData(int errorCode) {
    // Only the message depends on the kind of error; the code label is filled the same way for
    // both.
    const char* messageKey = errorCode == errors::ErrorCodes::ProxyError ? kProxyErrorKey : kMessageKey;
    const std::string code = std::to_string(errorCode);
    if (!localization_)
        platform::Log::Error("#UI# LoginErrorPopup " + name() + " has no localisation tables");
    // Without tables the raw key is shown, so the popup still displays something.
    if (const auto label = errorMessageLabel_.Get())
        label->text = localization_ ? localization_->Get(messageKey, kSheet) : messageKey;
    if (const auto label = errorCodeLabel_.Get()) {
        label->text = localization_ ? localization_->FormatWith(kCodeFormatKey, kSheet, code)
                                    : std::string(kCodeFormatKey);
    }
}

platform::tween::SequencePtr LoginErrorPopup::ShowInternal() {
    auto sequence = NewSequence();
    sequence->Append(UIAnimations::FadeIn(canvasGroup_, kDuration));
    // Join runs the scaling alongside the fade, so the whole animation lasts one kDuration, 0.2
    // seconds.
    sequence->Join(UIAnimations::BouncyScaleIn(contentArea_, kBounciness, kDuration));
    return sequence;
}

platform::tween::SequencePtr LoginErrorPopup::HideInternal() {
    auto sequence = NewSequence();
    sequence->Append(UIAnimations::FadeOut(canvasGroup_, kDuration));
    sequence->Join(UIAnimations::BouncyScaleOut(contentArea_, kBounciness, kDuration));
    return sequence;
}

}  // namespace data::splash
