#pragma once

#include <functional>
#include <memory>
#include <string>

#include "salon/ui/framework/MenuController.h"
#include "salon/ui/framework/popups/ILoadingPopupEventsListener.h"
#include "salon/ui/framework/popups/LoadingPopup.h"

namespace platform {
class Localization;
}

namespace salon::ui::framework {

// Opens the blocking loading popup for a flow; the flow closes it with HideMenu when its operation ends.
class LoadingPopupController : public MenuController<LoadingPopup>, public ILoadingPopupEventsListener {
  public:
    static constexpr const char* kDefaultTitleKey = "UI_LOADING";
    static constexpr const char* kDefaultDescriptionKey = "UI_WAITING_SERVER_DESC";

    void Inject(platform::DiContainer& container) override;
    void InjectLocalization(std::shared_ptr<const platform::Localization> localization) {
        localization_ = std::move(localization);
    }

    // An empty text is replaced by its default; `onOpen` runs once the popup is fully shown.
    platform::tween::SequencePtr ShowMenu(const std::string& title, const std::string& description,
                                          std::function<void()> onOpen = {});
    platform::tween::SequencePtr ShowMenu(std::function<void()> onOpen = {}) {
        return ShowMenu({}, {}, std::move(onOpen));
    }

  private:
    std::string TextOr(const std::string& text, const char* key) const;
    std::shared_ptr<const platform::Localization> localization_;
};

}  // namespace salon::ui::framework
