#pragma once

#include <SDL.h>

namespace platform::window {

// Blends the 32-bit ARGB picture `source` onto the ARGB surface `target` with its top-left corner at `at`,
// only within `clip`: the pixels SDL's software renderer makes when it copies a same-sized texture in
// SDL_BLENDMODE_BLEND without colour or alpha modulation. False (nothing drawn) when either surface is not
// ARGB8888.
bool BlendOnto(const SDL_Surface& source, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip);

}  // namespace platform::window
