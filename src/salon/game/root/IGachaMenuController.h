#pragma once

namespace modules::cards {
class CardPackOpeningResult;
}

namespace salon::game {

// The card-pack result screen as the cards glue reaches it: it is handed an opening's result and opened
// only when some card of it gained fragments.
class IGachaMenuController {
  public:
    virtual ~IGachaMenuController() = default;
    // Keeps the result and picks the first card that gained fragments; false when no card did.
    virtual bool SetData(const modules::cards::CardPackOpeningResult& result) = 0;
    // Opens the screen on the card picked by `SetData`.
    virtual void Show() = 0;
};

}  // namespace salon::game
