/*
 * Builds the set of callbacks with which the premium-currency listener reaches the screens. Each
 * callback holds its own copy of the UI system reference and looks its target up only when it is
 * called. A missing target makes the call a no-op, except that the callback awaiting the loading
 * popup's end still runs.
 */
#include "salon/ui/wiring/PremiumCurrencyScreens.h"

#include <memory>
#include <string>

#include "platform/localization/Localization.h"
#include "salon/ui/framework/IHeaderWidget.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"

namespace salon::ui {

using framework::VeskoUISystem;

game::economy::PremiumCurrencyEventsListener::Ports PremiumCurrencyScreens(
    platform::Ref<VeskoUISystem> uiSystem, std::shared_ptr<const platform::Localization> localization) {
    // The callbacks outlive this function, so they capture the parameters by copy; a capture by
    // reference would dangle once the ports are returned.
    return {
        .hideLoadingPopup =
            [uiSystem](std::function<void()> onHidden) {
                const auto system = uiSystem.Get();
                const auto loading =
                    system ? system->Controller<framework::LoadingPopupController>() : nullptr;
                // With no loading popup to hide, the continuation runs at once so that the
                // listener's next step is not lost.
                if (!loading) {
                    if (onHidden) onHidden();
                    return;
                }
                // The continuation is appended to the sequence returned by HideMenu, so it comes
                // after the steps already in it instead of running right here.
                auto sequence = loading->HideMenu();
                if (onHidden) sequence->AppendCallback(std::move(onHidden));
            },
        .refreshHeaderGems =
            [uiSystem] {
                const auto system = uiSystem.Get();
                if (auto* header = system ? system->Header() : nullptr) header->RefreshGems();
            },
        .notifyTopMenuGemsSpent =
            [uiSystem] {
                const auto system = uiSystem.Get();
                // Only a current menu that is a VeskoMenu is told; the cast gives null for another
                // type and also when no menu is open.
                if (auto* top = system ? dynamic_cast<framework::VeskoMenu*>(system->CurrentMenu()) : nullptr)
                    top->OnGemsSpendSuccess();
            },
        .showErrorPopup =
            [uiSystem, localization](const std::string& titleKey, const std::string& descriptionKey,
                                     const std::string& buttonKey, const std::string& sheet) {
                const auto system = uiSystem.Get();
                const auto error = system ? system->Controller<framework::ErrorPopupController>() : nullptr;
                if (!error) return;
                // Capturing by reference is fine here, as this helper is used only within the
                // call. All three texts come from the one sheet given, and without a localization
                // each key is shown as it is.
                auto text = [&](const std::string& key) {
                    return localization ? localization->Get(key, sheet) : key;
                };
                error->ShowMenu(text(titleKey), text(descriptionKey), text(buttonKey));
            },
    };
}

}  // namespace salon::ui
