/*
 * Builds screens, images, buttons and labels directly in the engine's world and turns clicks into
 * mouse input that the engine handles in its own steps. The constructor must come first, since it
 * creates the event system and input module that clicks go through. AddScreen makes the canvas,
 * AddButton and AddLabel build on AddElement, and ClickOn passes the centre of an element to
 * Click.
 */
#pragma once

// Interface elements and a player's pointer on an engine a test already has (one that also runs the
// server layer): the event system with the standard input module, full-screen canvases and clicks.

#include <string>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/Text.h"

namespace framework_extras::template_ui::test {

struct EngineUi {
    explicit EngineUi(platform::Engine& engine_) : engine(engine_) {
        // Placements on a screen are chosen for this size, 1000 wide and 2000 high.
        engine.screen().SetResolution(1000, 2000);
        auto system = engine.world().CreateGameObject("EventSystem");
        system->AddComponent<platform::ui::EventSystem>();
        system->AddComponent<platform::ui::StandaloneInputModule>();
    }

    platform::Ref<platform::GameObject> AddScreen(const std::string& name) {
        auto object = engine.world().CreateGameObject(name);
        object->AddComponent<platform::ui::Canvas>();
        object->AddComponent<platform::ui::GraphicRaycaster>();
        return object;
    }
    // Placed by its lower-left corner in its parent's units.
    platform::Ref<platform::GameObject> AddElement(const platform::Ref<platform::GameObject>& parent,
                                                   const std::string& name, platform::Rect placement,
                                                   bool withImage = true) {
        auto object = engine.world().CreateGameObject(name, parent);
        auto rect = object->AddComponent<platform::ui::RectTransform>();
        // With both anchors and the pivot at the lower-left corner, anchoredPosition is the corner
        // of the element and sizeDelta its full size. A placement of {600, 1800, 400, 100} thus
        // covers x 600 to 1000 and y 1800 to 1900.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->anchoredPosition = placement.min();
        rect->sizeDelta = placement.size();
        if (withImage) object->AddComponent<platform::ui::Image>();
        return object;
    }
    platform::Ref<platform::ui::Button> AddButton(const platform::Ref<platform::GameObject>& parent,
                                                  const std::string& name, platform::Rect placement) {
        // Keeps the default image, which gives the raycaster something to hit; a button without
        // one would get no clicks.
        return AddElement(parent, name, placement)->AddComponent<platform::ui::Button>();
    }
    platform::Ref<platform::ui::Text> AddLabel(const platform::Ref<platform::GameObject>& parent,
                                               const std::string& name) {
        return AddElement(parent, name, {0, 0, 10, 10}, false)->AddComponent<platform::ui::Text>();
    }

    void Click(platform::Vector2 at) {
        engine.input().MoveMouse(at);
        // Press and release fall in separate steps, so the input module sees the button down in
        // one frame and up in the next. A click therefore also moves the engine on by 0.032
        // seconds.
        engine.input().PressMouseButton(0);
        engine.Step(0.016f);
        engine.input().ReleaseMouseButton(0);
        engine.Step(0.016f);
    }
    void ClickOn(const platform::Ref<platform::GameObject>& object) {
        // The rectangle is read at the moment of the click, so elements placed by a list are hit
        // where they are now. The object needs a RectTransform.
        Click(object->GetComponent<platform::ui::RectTransform>()->worldRect().center());
    }

    // Held by reference: the engine has to outlive this object.
    platform::Engine& engine;
};

}  // namespace framework_extras::template_ui::test
