/*
 * Runs a private Dear ImGui context: the input methods write into its IO state, RunPass builds and
 * renders a frame from that state, and drawData hands out the result for drawing elsewhere. ImGui
 * keeps its current context in a global, so the methods switch to this one through a Scope. Input
 * must be set before the pass that is to see it.
 */
#include "platform/gui/ImmediateGui.h"

#include <imgui/imgui.h>

#include <algorithm>
#include <string>

namespace platform::gui {

// Makes a context current for one block and restores the former one on every way out, including an
// exception from a build callback. Not copyable, as a copy would restore twice.
class ImmediateGui::Scope {
  public:
    explicit Scope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~Scope() { ImGui::SetCurrentContext(previous_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

  private:
    ImGuiContext* previous_;
};

ImmediateGui::ImmediateGui() : context_(nullptr) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // No layout file next to the game: every run starts from the same layout.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // -1 marks a key as unmapped; those not assigned below, such as page up, stay without effect.
    for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = -1;
    // Keys arrive as SDL scancodes, which fit the 512 key slots.
    io.KeyMap[ImGuiKey_Tab] = 43;
    io.KeyMap[ImGuiKey_LeftArrow] = 80;
    io.KeyMap[ImGuiKey_RightArrow] = 79;
    io.KeyMap[ImGuiKey_UpArrow] = 82;
    io.KeyMap[ImGuiKey_DownArrow] = 81;
    io.KeyMap[ImGuiKey_Home] = 74;
    io.KeyMap[ImGuiKey_End] = 77;
    io.KeyMap[ImGuiKey_Delete] = 76;
    io.KeyMap[ImGuiKey_Backspace] = 42;
    io.KeyMap[ImGuiKey_Enter] = 40;
    io.KeyMap[ImGuiKey_Escape] = 41;
    // The atlas is built at once, so a pass never meets an unbuilt one (headless passes draw nothing).
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGui::SetCurrentContext(previous);
}

ImmediateGui::~ImmediateGui() { ImGui::DestroyContext(context_); }

void ImmediateGui::RunPass(Vector2 displaySize, float deltaSeconds, const std::function<void()>& build) {
    Scope scope(context_);
    ImGuiIO& io = ImGui::GetIO();
    // A minimized window of 0 by 0 becomes 1 by 1, which keeps the display size positive.
    io.DisplaySize = ImVec2(std::max(displaySize.x, 1.0f), std::max(displaySize.y, 1.0f));
    // ImGui needs time to pass between frames.
    io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
    ImGui::NewFrame();
    if (build) build();
    ImGui::Render();
}

ImDrawData* ImmediateGui::drawData() const {
    Scope scope(context_);
    ImDrawData* data = ImGui::GetDrawData();
    // Null before the first completed pass. The data belongs to the context and holds only until
    // the next pass begins.
    return data && data->Valid ? data : nullptr;
}

void ImmediateGui::MovePointer(Vector2 position) {
    Scope scope(context_);
    ImGui::GetIO().MousePos = ImVec2(position.x, position.y);
}

void ImmediateGui::SetPointerButton(int button, bool down) {
    // ImGui has five button slots; other numbers are dropped rather than written past the array.
    if (button < 0 || button >= 5) return;
    Scope scope(context_);
    ImGui::GetIO().MouseDown[button] = down;
}

void ImmediateGui::Scroll(float lines) {
    Scope scope(context_);
    // Adds up between passes: 1 and then 2 scroll by 3 in the next one.
    ImGui::GetIO().MouseWheel += lines;
}

void ImmediateGui::AddText(std::string_view utf8) {
    Scope scope(context_);
    // The copy supplies the terminating null that a string_view may lack.
    ImGui::GetIO().AddInputCharactersUTF8(std::string(utf8).c_str());
}

void ImmediateGui::SetKey(int key, bool down) {
    if (key < 0 || key >= 512) return;
    Scope scope(context_);
    ImGui::GetIO().KeysDown[key] = down;
}

bool ImmediateGui::wantsPointer() const {
    Scope scope(context_);
    return ImGui::GetIO().WantCaptureMouse;
}

bool ImmediateGui::wantsKeyboard() const {
    Scope scope(context_);
    return ImGui::GetIO().WantCaptureKeyboard || ImGui::GetIO().WantTextInput;
}

// The pixels stay owned by the font atlas, so the caller must not free them.
void ImmediateGui::FontPixels(unsigned char*& pixels, int& width, int& height) {
    Scope scope(context_);
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
}

void ImmediateGui::SetFontTexture(void* texture) {
    Scope scope(context_);
    ImGui::GetIO().Fonts->SetTexID(texture);
}

}  // namespace platform::gui
