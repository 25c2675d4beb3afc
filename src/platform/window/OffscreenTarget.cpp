/*
 * Draws into a surface in memory through SDL's software renderer and reads the result back from
 * that surface. If the surface or the renderer cannot be made, renderer_ stays null and the
 * drawing methods return at once. Each drawing ends with a present, which carries out the commands
 * the renderer still holds queued, so that Pixel and SavePng find them in the surface.
 */
#include "platform/window/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/window/IWindowOverlay.h"
#include "platform/window/Painter.h"
#include "platform/window/SceneDrawList.h"

namespace platform::window {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    // The format of a desktop window's surface, which SDL's software blitters are fastest on.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("#Window# No off-screen picture could be made: ") + SDL_GetError());
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_, surface_);
}

OffscreenTarget::~OffscreenTarget() {
    // Taken down in reverse order of making: the painter holds textures of the renderer, and the
    // renderer draws into the surface.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::DrawScene(const Engine& engine) { Draw(scene_.Build(engine)); }

void OffscreenTarget::Draw(const DrawList& list) {
    if (!renderer_) return;
    painter_->Paint(list, height_, kBackground);
    SDL_RenderPresent(renderer_);
}

void OffscreenTarget::DrawOverlay(IWindowOverlay& overlay) {
    if (!renderer_) return;
    overlay.Draw(*renderer_);
    SDL_RenderPresent(renderer_);
}

Color32 OffscreenTarget::Pixel(Vector2 screenPoint) const {
    const int x = static_cast<int>(std::floor(screenPoint.x));
    // Surface rows run downwards: at height 100, a y of 0.5 reads row 99. Flooring takes -0.5 to
    // -1, which the test below rejects, where a plain cast would give 0.
    const int y = height_ - 1 - static_cast<int>(std::floor(screenPoint.y));
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    std::uint32_t value = 0;
    // Rows are `pitch` bytes apart, which may be more than four times the width.
    const auto* row =
        static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
    Color32 color;
    SDL_GetRGBA(value, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

bool OffscreenTarget::SavePng(const char* path) const { return surface_ && IMG_SavePNG(surface_, path) == 0; }

}  // namespace platform::window
