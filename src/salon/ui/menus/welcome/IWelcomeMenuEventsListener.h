#pragma once

namespace salon::ui::menus::welcome {

// What the welcome-back screen tells its controller.
class IWelcomeMenuEventsListener {
  public:
    virtual ~IWelcomeMenuEventsListener() = default;
    virtual void OnVideoWatched() = 0;
    virtual void OnShopButtonClicked() = 0;
    virtual void OnContinueButtonClicked() = 0;
    virtual void OnGemsButtonClicked() = 0;
};

}  // namespace salon::ui::menus::welcome
