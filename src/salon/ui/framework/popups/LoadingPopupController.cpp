/*
 * Fills the loading popup with the given or default texts, opens it and appends the caller's
 * callback to the opening sequence.
 */
#include "salon/ui/framework/popups/LoadingPopupController.h"

#include "platform/localization/Localization.h"

namespace salon::ui::framework {

void LoadingPopupController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    if (auto localization = container.TryResolve<platform::Localization>())
        localization_ = std::move(localization);
}

// Prefers the given text, then the localised default, then the bare key. With an empty title and
// no localization the popup shows "UI_LOADING".
std::string LoadingPopupController::TextOr(const std::string& text, const char* key) const {
    if (!text.empty()) return text;
    return localization_ ? localization_->Get(key, "UI") : std::string(key);
}

platform::tween::SequencePtr LoadingPopupController::ShowMenu(const std::string& title,
                                                              const std::string& description,
                                                              std::function<void()> onOpen) {
    // Each text falls back on its own, so a given title can stand above the default description.
    if (const auto view = menu.Get())
        view->SetTexts(TextOr(title, kDefaultTitleKey), TextOr(description, kDefaultDescriptionKey));
    auto sequence = MenuController::ShowMenu();
    if (onOpen) sequence->AppendCallback(std::move(onOpen));
    return sequence;
}

}  // namespace salon::ui::framework
