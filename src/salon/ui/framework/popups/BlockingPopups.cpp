/*
 * Forwards each request to a popup controller of the UI system, looked up again on every call, so
 * a system that has gone away is noticed. Callers wait for the callbacks to continue, which is why
 * a missing loading popup still runs them.
 */
#include "salon/ui/framework/popups/BlockingPopups.h"

#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"

namespace salon::ui::framework {

void BlockingPopups::ShowLoading(std::function<void()> onShown) {
    const auto system = uiSystem_.Get();
    const auto loading = system ? system->Controller<LoadingPopupController>() : nullptr;
    if (!loading) {
        if (onShown) onShown();
        return;
    }
    loading->ShowMenu(std::move(onShown));
}

void BlockingPopups::HideLoading(std::function<void()> onHidden) {
    const auto system = uiSystem_.Get();
    const auto loading = system ? system->Controller<LoadingPopupController>() : nullptr;
    if (!loading) {
        if (onHidden) onHidden();
        return;
    }
    auto sequence = loading->HideMenu();
    // Added at the end of the hide sequence, so it runs once the steps already in it are over.
    if (onHidden) sequence->AppendCallback(std::move(onHidden));
}

void BlockingPopups::ShowError(const std::string& titleKey, const std::string& descriptionKey,
                               const std::string& buttonKey, const std::string& sheet) {
    const auto system = uiSystem_.Get();
    const auto error = system ? system->Controller<ErrorPopupController>() : nullptr;
    if (!error) {
        // The log line is then the only trace of the error, with the title's key and not its text.
        platform::Log::Error("#UI# No error popup for " + titleKey);
        return;
    }
    const auto text = [this, &sheet](const std::string& key) {
        // Without a localization the popup shows the keys.
        return localization_ ? localization_->Get(key, sheet) : key;
    };
    error->ShowMenu(text(titleKey), text(descriptionKey), text(buttonKey));
}

}  // namespace salon::ui::framework
