#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/gameeditor/GameEditorSettings.h"
#include "devtools/overlay/IGameEditorMenu.h"
#include "platform/engine/BuildFlags.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/values/Vector.h"

namespace devtools::overlay {

// The debug overlay: a menu bar across the top with one button per registered page and, while a page is
// open, a column on the left in which it draws itself. A press of the primary pointer held for a second
// without moving shows or hides it; presses are watched in development builds only, so a release build
// keeps it hidden unless code calls Toggle. Pages are kept on a stack of names so that one can open a
// sub-page and come back.
class GameEditor : public platform::Cloneable<GameEditor> {
  public:
    static constexpr float TOGGLE_PRESS_TIME = 1.0f;       // seconds
    static constexpr float MAX_PRESS_DISTANCE_SQR = 4.0f;  // squared pixels: a 2-pixel radius
#ifdef NDEBUG
    static constexpr bool kDevelopmentCompile = false;
#else
    static constexpr bool kDevelopmentCompile = true;
#endif
    // Presses are watched in the editor and in development builds: those the engine's flags name, and
    // any build compiled with assertions.
    [[nodiscard]] static bool WatchesLongPress(const platform::BuildFlags& build) {
        return kDevelopmentCompile || build.isEditor || build.isDevelopmentBuild;
    }

    // The single awake overlay; none before one wakes or after it is destroyed.
    [[nodiscard]] static platform::Ref<GameEditor> instance();
    // One GUI pass of the awake overlay, if there is one (the window's overlay calls it every frame).
    static void DrawInstanceGui();

    std::shared_ptr<core::gameeditor::GameEditorSettings> settings;
    bool isShown = false;

    void Inject(platform::DiContainer& container) override;

    // Enters the page under its name (and on the menu bar when it asks for a button). False, with a log
    // line, when a page of that name is registered already or the overlay has not woken yet.
    bool RegisterMenu(std::shared_ptr<IGameEditorMenu> menu);
    [[nodiscard]] std::shared_ptr<IGameEditorMenu> GetCurrentMenu() const;
    // Disables the open page and enables the named one (none for an empty name); the stack stays.
    void EnableMenu(const std::string& name);
    // The open page (if any) goes on the stack, then the named one opens.
    void PushMenu(const std::string& name);
    // The page on top of the stack opens again; nothing happens on an empty stack.
    void PopMenu();
    void GoBack() { PopMenu(); }
    // The stack then holds exactly the page that was open, if one was, under the named one.
    void StartNewMenuStack(const std::string& name);
    // No page open and an empty stack.
    void ClearMenu();
    void Toggle() { isShown = !isShown; }
    // Whether a point (layout pixels from the top-left corner) lies over the shown overlay.
    [[nodiscard]] bool InGameEditor(float x, float y) const;

    [[nodiscard]] bool isLeftPaneOpen() const { return !currentMenuName_.empty(); }
    [[nodiscard]] bool isMenuSelected() const { return !currentMenuName_.empty(); }
    [[nodiscard]] const std::string& currentMenuName() const { return currentMenuName_; }
    [[nodiscard]] const std::vector<std::string>& menuStack() const { return menuStack_; }
    [[nodiscard]] std::vector<std::string> menuBarNames() const;
    // The layout in use: the injected settings' current variant, or the defaults without settings.
    [[nodiscard]] const core::gameeditor::PlatformGameEditorSettings& layout() const;
    // The page column's height on the screen of the last GUI pass.
    [[nodiscard]] float menuHeight() const { return layout().menuHeight(screenHeight_); }

    // One frame of the long-press detector: whether the primary button is held, where the pointer is and
    // the frame's scaled delta time.
    void WatchLongPress(bool pointerHeld, platform::Vector3 pointer, float deltaTime);
    // The overlay's widgets for one GUI pass over a screen of that size (inside an ImGui frame).
    void OnGUI(platform::Vector2 screenSize);
    // The open page's gizmos, while shown.
    void OnDrawGizmos();
    // What a press of a page's menu-bar button does.
    void PressMenuBarButton(const std::string& name);

    static constexpr std::string_view kTypeName = "GameEditor";
    template <class V>
    void Describe(V& v) {
        (void)v;
    }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ApplyStyle();

    bool awake_ = false;
    std::map<std::string, std::shared_ptr<IGameEditorMenu>, std::less<>> menusDictionary_;
    std::vector<std::shared_ptr<IGameEditorMenu>> menuBarMenusList_;
    std::string currentMenuName_;
    std::vector<std::string> menuStack_;
    bool isGUIStyleApplied_ = false;
    float pressTime_ = 0.0f;
    platform::Vector3 startPressPosition_{};
    bool pressHandled_ = false;
    float screenHeight_ = 0.0f;
    platform::InjectedService<platform::Input> input_;
    platform::InjectedService<platform::ApplicationState> application_;
};

}  // namespace devtools::overlay
