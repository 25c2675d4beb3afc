#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/values/Color.h"
#include "platform/window/TextRuns.h"

namespace platform::window {

// The picture (32-bit with alpha; the caller frees it) of `text` in `font`, each run in its colour (its
// alpha too) and the rest in `colour`'s RGB: lines broken at "\n" and, unless `wrapWidth` is 0, between words
// (inside a word too long for a line) to fit `wrapWidth` pixels, placed by `across` (0 left, 1 centred,
// 2 right). None for a text with nothing to draw.
SDL_Surface* RenderTextRuns(TTF_Font* font, const std::string& text, const std::vector<TextRun>& runs,
                            int wrapWidth, int across, Color32 colour);

}  // namespace platform::window
