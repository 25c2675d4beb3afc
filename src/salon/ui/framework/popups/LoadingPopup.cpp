/*
 * Writes the two labels of the loading popup and handles the back key without closing it.
 */
#include "salon/ui/framework/popups/LoadingPopup.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/ui/framework/popups/ILoadingPopupEventsListener.h"
#include "salon/ui/framework/popups/PopupParts.h"

namespace salon::ui::framework {

void LoadingPopup::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    // Assigns the result untested, so a container without this listener leaves the member null.
    listener_ = container.TryResolve<ILoadingPopupEventsListener>();
}

void LoadingPopup::SetTexts(const std::string& title, const std::string& description) {
    WriteLabel(titleLabel, title);
    WriteLabel(descriptionLabel, description);
}

// The base handler is not called, so the key press ends here.
void LoadingPopup::OnAndroidBackButtonClicked() {
    platform::Log::Info("#UI# Loading popup ignores the back key while its operation runs");
}

}  // namespace salon::ui::framework
