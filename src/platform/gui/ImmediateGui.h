#pragma once

#include <functional>
#include <string_view>

#include "platform/values/Vector.h"

struct ImGuiContext;
struct ImDrawData;

namespace platform::gui {

// One immediate-mode GUI (Dear ImGui) context: its input and its passes. A pass builds the widgets and
// leaves the draw data for whoever draws it: the window draws it with its renderer, a headless run (the
// null back end) draws nothing, and the widgets' logic runs the same in both.
class ImmediateGui {
  public:
    ImmediateGui();
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    // One pass over a display of that size (pixels): `build` adds the widgets through ImGui. Passes do not
    // nest; the context that was current before is current again afterwards.
    void RunPass(Vector2 displaySize, float deltaSeconds, const std::function<void()>& build);
    // The last pass's draw data; null before the first.
    [[nodiscard]] ImDrawData* drawData() const;

    // --- input, in display pixels from the top-left corner; used by the next pass ---
    void MovePointer(Vector2 position);
    void SetPointerButton(int button, bool down);  // 0 primary, 1 secondary, 2 middle
    void Scroll(float lines);
    void AddText(std::string_view utf8);
    // A key by its scancode-like index (below 512), as the front end maps them.
    void SetKey(int key, bool down);
    // Whether the last pass had the pointer over one of its windows, or was typing into a field.
    [[nodiscard]] bool wantsPointer() const;
    [[nodiscard]] bool wantsKeyboard() const;

    // The font atlas as RGBA pixels, and the handle the draw commands name it by.
    void FontPixels(unsigned char*& pixels, int& width, int& height);
    void SetFontTexture(void* texture);

  private:
    // The context current for the duration of a call.
    class Scope;

    ImGuiContext* context_;
};

}  // namespace platform::gui
