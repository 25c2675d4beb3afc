/*
 * Wires the UI system by hand and then lets tests open and close menus with frames advancing on
 * request. The constructor works from the outside in: event system, UI root, header, HUD, then the
 * injected services. Screens added later receive the same UI system and sound recorder, so one rig
 * collects what they all do.
 */
#pragma once

// A salon interface on a headless engine: the event system with its filtered input module, the UI root with
// its HUD and top bar, recording services, and helpers that drive frames and keys by hand.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/ui/FilteredInputModule.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "salon/ui/SetField.h"
#include "salon/ui/framework/UiTestDoubles.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"

namespace uitest {

class UiRig {
  public:
    UiRig() {
        engine.screen().SetResolution(1000, 2000);
        auto events = engine.world().CreateGameObject("EventSystem");
        events->AddComponent<platform::ui::EventSystem>();
        module = events->AddComponent<core::ui::FilteredInputModule>();

        root = engine.world().CreateGameObject("UI");
        root->AddComponent<platform::ui::Canvas>();
        ui = root->AddComponent<salon::ui::framework::VeskoUISystem>();
        auto headerObject = engine.world().CreateGameObject("Header", root);
        header = headerObject->AddComponent<salon::ui::hud::VeskoHeaderWidget>();
        // SetField finds the field by its name in the string, so these strings must match the
        // widget's own field names.
        SetField(*header, "_canvas", headerObject->AddComponent<platform::ui::Canvas>());
        SetField(*header, "_canvasGroup", headerObject->AddComponent<platform::ui::CanvasGroup>());
        // Called once the header has its canvas and group.
        header->ResetSortingLayer();
        // The explicit conversion hands SetField a reference of the base widget type instead of
        // the header's own.
        SetField(*ui, "_header", platform::Ref<core::ui::BaseWidget>(header));
        // AddScreen uses root, ui and sounds, so the first two must be assigned by now. The HUD
        // starts active, unlike other screens.
        hud = AddScreen("HUD", true);
        ui->mainMenu_ = hud;
        ui->InjectDependencies(module);
        ui->InjectDependencies(camera, gameplayEvents, nullptr);
    }

    // A salon screen under the UI root, inactive until shown.
    platform::Ref<TestScreen> AddScreen(const std::string& name, bool active = false, bool showHeader = false,
                                        bool hideCamera = false) {
        auto object = engine.world().CreateGameObject(name, root);
        // The active state is set before the screen component is added; flags and dependencies
        // follow before Initialize.
        object->SetActive(active);
        auto screen = object->AddComponent<TestScreen>();
        screen->SetFlags(showHeader, hideCamera);
        screen->InjectDependencies(ui, sounds);
        screen->Initialize();
        return screen;
    }
    // For a menu without the salon screen's flags, UI system or sounds; it also starts inactive.
    platform::Ref<PlainMenu> AddPlainMenu(const std::string& name) {
        auto object = engine.world().CreateGameObject(name, root);
        object->SetActive(false);
        auto menu = object->AddComponent<PlainMenu>();
        menu->Initialize();
        return menu;
    }

    // The defaults run 0.3 s in three frames.
    void Steps(int count = 3, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(delta);
    }
    // Drops the call's result and runs the default frames. A test that needs the state before the
    // first frame calls the UI system directly.
    void Show(const platform::Ref<core::ui::Menu>& menu) {
        (void)ui->ShowMenu(menu);
        Steps();
    }
    void Hide(const platform::Ref<core::ui::Menu>& menu) {
        (void)ui->HideMenu(menu);
        Steps();
    }
    // One frame with the back key down, the UI system ticked in it as the game root does.
    void PressBack() {
        engine.input().PressKey(platform::KeyCode::Escape);
        engine.Step(0.016f);
        // The tick must come before the key is released, or the UI system would no longer find it
        // down.
        ui->Tick(0.016f);
        engine.input().ReleaseKey(platform::KeyCode::Escape);
    }
    // Returns a reference into the input module, so a caller that keeps it sees later changes.
    [[nodiscard]] const std::optional<std::string>& Filter() const { return module->clickableObject; }
    [[nodiscard]] platform::Ref<platform::ui::CanvasGroup> HeaderGroup() const {
        return header->gameObject()->GetComponent<platform::ui::CanvasGroup>();
    }
    [[nodiscard]] int HeaderOrder() const {
        return header->gameObject()->GetComponent<platform::ui::Canvas>()->sortingOrder;
    }
    // A header in mid-fade, at alpha 0.5 for example, does not count as drawn; the 0.99 threshold
    // leaves room for float rounding at the end of a fade.
    [[nodiscard]] bool HeaderDrawn() const {
        return header->gameObject()->activeSelf() && HeaderGroup()->alpha > 0.99f;
    }
    [[nodiscard]] bool HudActive() const { return hud->gameObject()->activeSelf(); }

    // Declared first and destroyed last, after the recorders and the references below. The
    // recorders exist before the constructor body, which passes them on.
    platform::Engine engine;
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    std::shared_ptr<RecordingCamera> camera = std::make_shared<RecordingCamera>();
    std::shared_ptr<RecordingGameplayEvents> gameplayEvents = std::make_shared<RecordingGameplayEvents>();
    platform::Ref<core::ui::FilteredInputModule> module;
    platform::Ref<platform::GameObject> root;
    platform::Ref<salon::ui::framework::VeskoUISystem> ui;
    platform::Ref<salon::ui::hud::VeskoHeaderWidget> header;
    platform::Ref<TestScreen> hud;
};

}  // namespace uitest
