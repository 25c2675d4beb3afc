#pragma once

namespace salon::ui::menus::gacha {

// What the card-pack result screen asks of its controller.
class IGachaMenuEventsListener {
  public:
    virtual ~IGachaMenuEventsListener() = default;
    virtual void OnContinueButtonClicked() = 0;
};

}  // namespace salon::ui::menus::gacha
