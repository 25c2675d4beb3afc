#pragma once

namespace salon::ui::menus::loveinterest {

class LoveInterestCharacterWidget;

// What the love-interest menu and its candidates ask of its controller.
class ILoveInterestMenuEventsListener {
  public:
    virtual ~ILoveInterestMenuEventsListener() = default;
    virtual void OnCharacterButtonClicked(LoveInterestCharacterWidget& element) = 0;
    virtual void OnSelectButtonClicked() = 0;
};

}  // namespace salon::ui::menus::loveinterest
