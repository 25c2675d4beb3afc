/*
 * Holds the bodies of three small, independent components: a frame rate setter, a text copier and
 * a game event hook.
 */
#include "framework_extras/template_ui/TemplateUtilities.h"

#include "platform/engine/ApplicationState.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"

namespace framework_extras::template_ui {

void SetupTargetFrameRate::Awake() {
    // Without a world or an application the frame rate is left as it is.
    if (auto* application = GetWorld() ? GetWorld()->application() : nullptr)
        application->SetTargetFrameRate(targetFrameRate_);
}

std::string CopyToClipboard::Copy() {
    // The rich label is consulted only when the plain one is unset; with no source the result is
    // an empty string and nothing is logged.
    const platform::ui::Text* source = label_ ? label_.Get() : richLabel_.Get();
    if (!source) return {};
    platform::Log::Info("#CopyToClipboard# No clipboard on this device; " +
                        std::to_string(source->text.size()) + " characters not copied");
    return source->text;
}

void UINotificationController::OnGameEvent(const std::string& gameEvent) {
    if (gameEvent == kNotificationEvent) return;
}

}  // namespace framework_extras::template_ui
