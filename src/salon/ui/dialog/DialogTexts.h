#pragma once

#include <string>

#include "salon/game/dialog/DialogData.h"

namespace platform {
class Localization;
}

namespace salon::ui::dialog {

// The speaker's name as the portraits and name keys use it: the member's name, or for LOVE_INTEREST the
// chosen love interest's (the first candidate when none is chosen).
[[nodiscard]] std::string SpeakerName(rules::eDialogCharacterType characterType, int loveInterest);

// The line's text: its key in its sheet, or for a love-interest line the key of the love interest's
// gender with the chosen part of its name inserted; then `format` applied when given.
[[nodiscard]] std::string LineText(const game::DialogData& data, int loveInterest,
                                   const platform::Localization* localization);

// Characters the label counts for a text: its UTF-16 code units.
[[nodiscard]] int TextLength(const std::string& utf8);

}  // namespace salon::ui::dialog
