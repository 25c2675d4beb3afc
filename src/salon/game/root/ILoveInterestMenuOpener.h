#pragma once

#include <functional>

namespace salon::game {

// Opens the love-interest menu for a cut-scene that waits on the player's choice. The UI binds it; while it
// is not bound (a game without its interface) the cut-scene cannot ask for a choice.
class ILoveInterestMenuOpener {
  public:
    virtual ~ILoveInterestMenuOpener() = default;
    // Opens the menu; `onHide` runs once the player has chosen and the menu starts to close. Until then the
    // menu can be closed only by choosing.
    virtual void ShowMenuWithHideCallback(std::function<void()> onHide) = 0;
};

}  // namespace salon::game
