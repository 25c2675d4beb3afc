#pragma once
// An engine with a live debug overlay, pages that record what happens to them, and GUI passes over the
// null back end (an ImGui context that draws nothing).
#include <memory>
#include <string>
#include <vector>

#include "core/gameeditor/GameEditorSettings.h"
#include "devtools/overlay/GameEditor.h"
#include "devtools/overlay/IGameEditorMenu.h"
#include "platform/engine/Engine.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"

namespace gameeditortest {

using devtools::overlay::GameEditor;
using devtools::overlay::IGameEditorMenu;

class RecordingPage final : public IGameEditorMenu {
  public:
    RecordingPage(std::string name, bool inMenuBar, std::vector<std::string>& journal)
        : name_(std::move(name)), inMenuBar_(inMenuBar), journal_(journal) {}
    const std::string& name() const override { return name_; }
    bool showInMenuBar() const override { return inMenuBar_; }
    void Enable() override { journal_.push_back("+" + name_); }
    void Disable() override { journal_.push_back("-" + name_); }
    void DrawEditor() override { ++drawn; }
    void DrawGizmos() override { ++gizmos; }
    int drawn = 0;
    int gizmos = 0;

  private:
    std::string name_;
    bool inMenuBar_;
    std::vector<std::string>& journal_;
};

struct EditorRig {
    static constexpr platform::Vector2 kScreen{540, 960};

    // Before the engine: the overlay, destroyed with the engine, closes its open page, which writes here.
    std::vector<std::string> journal;
    platform::Engine engine;
    std::shared_ptr<core::gameeditor::GameEditorSettings> settings =
        std::make_shared<core::gameeditor::GameEditorSettings>();
    platform::Ref<GameEditor> editor;
    platform::gui::ImmediateGui gui;
    std::vector<std::shared_ptr<RecordingPage>> pages;

    EditorRig() {
        // A development build watches the long press whatever the compile (a release compile otherwise not).
        engine.application().build().isDevelopmentBuild = true;
        auto object = engine.world().CreateGameObject("GameEditor");
        editor = object->AddComponent<GameEditor>();
        settings->EnableMobileUI();
        editor->settings = settings;
    }

    std::shared_ptr<RecordingPage> AddPage(const std::string& name, bool inMenuBar = true) {
        auto page = std::make_shared<RecordingPage>(name, inMenuBar, journal);
        pages.push_back(page);
        editor->RegisterMenu(page);
        return page;
    }

    void Pass() {
        gui.RunPass(kScreen, 1.0f / 60.0f, [this] { editor->OnGUI(kScreen); });
    }
    // A click of the primary pointer at a point (pixels from the top-left): hovered, pressed, released.
    void Click(platform::Vector2 point) {
        gui.MovePointer(point);
        Pass();
        gui.SetPointerButton(0, true);
        Pass();
        gui.SetPointerButton(0, false);
        Pass();
    }
    // The centre of the i-th menu-bar button: the bar's window pads its content by 8 pixels, the buttons
    // are as wide as the settings say and 8 pixels apart.
    platform::Vector2 MenuBarButton(int index) const {
        const auto& layout = settings->currentPlatformSettings();
        const float left = static_cast<float>(layout.menuBarPadding()) + 8.0f +
                           static_cast<float>(index) * static_cast<float>(layout.menuBarButtonWidth() + 8);
        return {left + static_cast<float>(layout.menuBarButtonWidth()) / 2.0f,
                static_cast<float>(layout.menuBarPadding()) + 8.0f + 8.0f};
    }
};

}  // namespace gameeditortest
