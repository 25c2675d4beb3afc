#pragma once

// A small interface scene for the event-system tests: a 1000 x 2000 screen, canvases at scale 1, and
// recorder components that note every event they receive.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StandaloneInputModule.h"

namespace platform::ui::test {

using Trace = std::vector<std::string>;

// Notes "<object>:<event>" for the pointer events it handles.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
  public:
    explicit Recorder(Trace& trace) : trace_(trace) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& data) override {
        Note("click");
        clickCounts.push_back(data.clickCount);
    }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }

    std::vector<int> clickCounts;

  private:
    void Note(const char* what) { trace_.push_back(name() + ":" + what); }
    Trace& trace_;
};

// Notes the drag events it handles.
class DragRecorder : public Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
  public:
    explicit DragRecorder(Trace& trace) : trace_(trace) {}
    void OnInitializePotentialDrag(PointerEventData&) override { Note("potential-drag"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnScroll(PointerEventData& data) override {
        Note("scroll");
        lastScroll = data.scrollDelta;
    }
    Vector2 lastScroll;

  private:
    void Note(const char* what) { trace_.push_back(name() + ":" + what); }
    Trace& trace_;
};

class UiTestScene {
  public:
    // Without the standard module a test adds its own input module to eventSystem's object.
    explicit UiTestScene(bool withStandardModule = true) {
        engine.screen().SetResolution(1000, 2000);
        auto system = engine.world().CreateGameObject("EventSystem");
        eventSystem = system->AddComponent<EventSystem>();
        if (withStandardModule) module = system->AddComponent<StandaloneInputModule>();
    }

    // A root canvas with a raycaster.
    Ref<GameObject> AddCanvas(const std::string& name, int sortingOrder = 0) {
        auto object = engine.world().CreateGameObject(name);
        auto canvas = object->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        object->AddComponent<GraphicRaycaster>();
        return object;
    }

    // An element placed by its lower-left corner and size in its parent's units (point anchors at the
    // parent's lower-left corner), with an image when asked.
    Ref<GameObject> AddElement(const Ref<GameObject>& parent, const std::string& name, Rect placement,
                               bool withImage = true) {
        auto object = engine.world().CreateGameObject(name, parent);
        auto rect = object->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->anchoredPosition = placement.min();
        rect->sizeDelta = placement.size();
        if (withImage) object->AddComponent<Image>();
        return object;
    }

    template <typename T = Recorder>
    Ref<T> Record(const Ref<GameObject>& object) {
        return object->AddComponent<T>(trace);
    }

    Input& input() { return engine.input(); }
    void Step(float delta = 0.016f) { engine.Step(delta); }

    void MouseDown(Vector2 at) {
        input().MoveMouse(at);
        input().PressMouseButton(0);
        Step();
    }
    void MouseMove(Vector2 to) {
        input().MoveMouse(to);
        Step();
    }
    void MouseUp() {
        input().ReleaseMouseButton(0);
        Step();
    }
    void Click(Vector2 at) {
        MouseDown(at);
        MouseUp();
    }

    Trace trace;  // before the engine: handlers still note their exits while it shuts down
    Engine engine;
    Ref<EventSystem> eventSystem;
    Ref<StandaloneInputModule> module;
};

}  // namespace platform::ui::test
