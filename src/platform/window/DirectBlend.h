#pragma once

#include <SDL.h>

#include "platform/values/Color.h"

namespace platform::window {

// True when the blends below write into the surface: it is ARGB8888.
bool BlendsInto(const SDL_Surface& target);

// Blends the 32-bit ARGB picture `source` onto the ARGB surface `target` with its top-left corner at `at`,
// only within `clip`: the pixels SDL's software renderer makes when it copies a same-sized texture in
// SDL_BLENDMODE_BLEND without colour or alpha modulation. False (nothing drawn) when either surface is not
// ARGB8888.
bool BlendOnto(const SDL_Surface& source, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip);

// Blends the colour over the rectangle of the ARGB surface `target`, only within `clip`: the pixels SDL's
// software renderer makes when it fills the rectangle in SDL_BLENDMODE_BLEND. False (nothing drawn) when the
// surface is not ARGB8888.
bool BlendFill(SDL_Surface& target, const SDL_Rect& rect, Color32 color, const SDL_Rect& clip);

}  // namespace platform::window
