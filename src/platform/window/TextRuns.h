#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/Color.h"

namespace platform::window {

// A stretch of a label's drawn text in one colour: it ends `end` bytes into the text (after the previous
// run); without a colour of its own it takes the label's.
struct TextRun {
    std::size_t end = 0;
    std::optional<Color> colour;
    bool operator==(const TextRun&) const = default;
};

// A label's text without its rich-text tags, and the runs its colour tags make (none when it has no colour
// tag). "<color=#RRGGBB>" (or "#RRGGBBAA", "#RGB", a plain colour name) colours what follows up to its
// "</color>"; the innermost open tag wins. Other tags ("<b>", "<size=40>", "</i>"…) are left out; a "<"
// that starts no well-formed tag, and a colour tag whose colour does not read, stay as written.
struct TaggedText {
    std::string plain;
    std::vector<TextRun> runs;
};
TaggedText ParseTextTags(std::string_view text);

// The start of a UTF-8 text holding `units` UTF-16 code units (the whole text for a negative count).
std::string VisiblePrefix(const std::string& text, int units);

// What a label shows of `text` with `visibleUnits` UTF-16 code units typed (all for a negative count): the
// plain text into `drawn`, its colour runs (cut at its end) into `runs`.
void ShownText(const std::string& text, int visibleUnits, std::string& drawn, std::vector<TextRun>& runs);

}  // namespace platform::window
