#pragma once

#include <functional>
#include <memory>
#include <string>

#include "salon/rules/styles/Secondary/IStylesEventsListener.h"

namespace platform {
class Localization;
}

namespace salon::game::styles {

// A style the player can unlock has not been seen: the HUD's banner tells it with the haircuts icon and
// its alert badge, the HUD's badges follow, and the mini-game tutorial is asked for (it starts when due).
class StylesEventsListener final : public rules::Secondary::IStylesEventsListener {
  public:
    static constexpr const char* kIconName = "icon_haircuts";
    static constexpr const char* kTextKey = "UI_NEW_STYLE";
    static constexpr const char* kTextSheet = "UI";
    static constexpr const char* kTutorial = "MINIGAME";

    struct Ports {
        std::shared_ptr<const platform::Localization> localization;
        // The HUD's parts, each skipped while empty.
        std::function<void(const std::string& iconName, const std::string& text, bool showAlert)>
            notifyNewEvent;
        std::function<void()> refreshAlertIcons;
        // Asks the tutorial gate for the tutorial of that id; empty while the tutorials are not in this
        // build, which is logged.
        std::function<void(const std::string& tutorial)> tryStartTutorial;
    };

    explicit StylesEventsListener(Ports ports) : ports_(std::move(ports)) {}

    void OnNewStyleAvailable() override;

  private:
    Ports ports_;
};

}  // namespace salon::game::styles
