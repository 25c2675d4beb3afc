/*
 * Passes SDL events to an immediate-mode GUI and paints the GUI's triangles through an SDL
 * renderer. Events go to the GUI as they arrive, whether or not the game gets them too; the return
 * value alone decides that. Draw then runs one pass and at once renders the draw data it left.
 * Without a GUI the overlay takes no events and draws nothing.
 */
#include "platform/window/ImGuiOverlay.h"

#include <SDL.h>
#include <imgui/imgui.h>

#include <cmath>
#include <utility>

#include "platform/gui/ImmediateGui.h"
#include "platform/log/Log.h"

namespace platform::window {

ImGuiOverlay::ImGuiOverlay(std::shared_ptr<gui::ImmediateGui> gui, std::function<void()> build)
    : gui_(std::move(gui)), build_(std::move(build)) {}

ImGuiOverlay::~ImGuiOverlay() = default;

bool ImGuiOverlay::HandleEvent(const SDL_Event& event) {
    if (!gui_) return false;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            gui_->MovePointer({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            // Motion is kept from the game only while the left button is held, so plain hovering
            // over the GUI still moves the game's pointer.
            return gui_->wantsPointer() && (event.motion.state & SDL_BUTTON_LMASK) != 0;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            gui_->MovePointer({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            // Left is 0 and right is 1; the middle button and any extra ones all count as 2.
            const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                               : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                         : 2;
            // Asked before the button changes, so that the answer belongs to the state the press
            // or release found, not to one it brought about.
            const bool taken = gui_->wantsPointer();
            gui_->SetPointerButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            return taken;
        }
        case SDL_MOUSEWHEEL:
            gui_->Scroll(static_cast<float>(event.wheel.y));
            return gui_->wantsPointer();
        case SDL_TEXTINPUT:
            gui_->AddText(event.text.text);
            return gui_->wantsKeyboard();
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            gui_->SetKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            return gui_->wantsKeyboard();
        default:
            return false;
    }
}

void ImGuiOverlay::Draw(SDL_Renderer& renderer) {
    if (!gui_) return;
    int width = 0;
    int height = 0;
    // A failed size query skips the pass and leaves lastPass_ alone, so the next delta also covers
    // the skipped time.
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0) return;
    const auto now = std::chrono::steady_clock::now();
    // A zero time point means no pass has run yet; the first one is given a sixtieth of a second
    // instead of the time since the clock's epoch.
    const float delta = lastPass_.time_since_epoch().count() == 0
                            ? 1.0f / 60.0f
                            : std::chrono::duration<float>(now - lastPass_).count();
    lastPass_ = now;
    gui_->RunPass({static_cast<float>(width), static_cast<float>(height)}, delta, build_);
    RenderGuiDrawData(*gui_, renderer);
}

void RenderGuiDrawData(gui::ImmediateGui& gui, SDL_Renderer& renderer) {
    ImDrawData* data = gui.drawData();
    if (!data || data->CmdListsCount == 0) return;
    // The atlas goes up for each draw: renderers come and go (a software fallback, off-screen targets), and
    // a texture kept past its renderer would be freed under us.
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    gui.FontPixels(pixels, width, height);
    SDL_Texture* font =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!font) {
        Log::Error(std::string("#Window# The GUI's font cannot be uploaded: ") + SDL_GetError());
        return;
    }
    // Four bytes a pixel, with no padding between the rows.
    SDL_UpdateTexture(font, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(font, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(font, SDL_ScaleModeLinear);
    SDL_Rect oldClip;
    SDL_RenderGetClipRect(&renderer, &oldClip);
    // The rectangle alone cannot tell whether clipping was on, so the flag is kept with it; at the
    // end a null rectangle turns clipping off again.
    const bool hadClip = SDL_RenderIsClipEnabled(&renderer) == SDL_TRUE;
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    const ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& command = list->CmdBuffer[c];
            if (command.UserCallback) continue;
            // The four values are the left, top, right and bottom edges, not a width and height,
            // in the display's coordinates; taking off the origin makes them relative to the
            // output.
            const ImVec4 clip = command.ClipRect;
            const float left = clip.x - origin.x;
            const float top = clip.y - origin.y;
            const float right = clip.z - origin.x;
            const float bottom = clip.w - origin.y;
            if (right <= left || bottom <= top) continue;
            const SDL_Rect rect{static_cast<int>(left), static_cast<int>(top),
                                static_cast<int>(std::ceil(right - left)),
                                static_cast<int>(std::ceil(bottom - top))};
            SDL_RenderSetClipRect(&renderer, &rect);
            // A command's indices count from its own first vertex: with an offset of 60 in a list
            // of 100, index 0 means vertex 60 and 40 vertices remain to be passed.
            const ImDrawVert* first = vertices + command.VtxOffset;
            const int stride = static_cast<int>(sizeof(ImDrawVert));
            // Position, colour and texture coordinates are interleaved in one vertex struct, so
            // all three share its size as stride. Each command draws with the font atlas.
            SDL_RenderGeometryRaw(&renderer, font, reinterpret_cast<const float*>(&first->pos), stride,
                                  reinterpret_cast<const SDL_Color*>(&first->col), stride,
                                  reinterpret_cast<const float*>(&first->uv), stride,
                                  list->VtxBuffer.Size - static_cast<int>(command.VtxOffset),
                                  indices + command.IdxOffset, static_cast<int>(command.ElemCount),
                                  static_cast<int>(sizeof(ImDrawIdx)));
        }
    }
    SDL_RenderSetClipRect(&renderer, hadClip ? &oldClip : nullptr);
    // SDL carries out queued draws that use a texture before destroying it, so the triangles above
    // are not lost.
    SDL_DestroyTexture(font);
}

}  // namespace platform::window
