#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/RaycastResult.h"
#include "platform/values/Vector.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace platform::ui {

class BaseEventData;
class BaseInputModule;
class GraphicRaycaster;
class PointerEventData;

// The scene's interface event hub: once per frame (the engine's UiEvents phase, after the input latch)
// it updates the input modules on its object, keeps the one that should be active (the first that asks
// to be, else the current one, else the first supported) and lets it process the frame's input. It
// ranks pointer hits over every active raycaster and holds the selected object. One per scene.
class EventSystem : public Cloneable<EventSystem> {
  public:
    // Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;
    // Selected when a module becomes active with nothing selected.
    Ref<GameObject> firstSelectedGameObject;

    EventSystem() = default;
    // Settings only: a copy starts with no selection, module or frame hook of its own yet.
    EventSystem(const EventSystem& other)
        : Cloneable(other),
          pixelDragThreshold(other.pixelDragThreshold),
          sendNavigationEvents(other.sendNavigationEvents),
          firstSelectedGameObject(other.firstSelectedGameObject) {}

    const Ref<GameObject>& currentSelectedGameObject() const { return selected_; }
    bool alreadySelecting() const { return selecting_; }
    // Deselects the old object and selects the new one (deselect and select events); refused while a
    // selection is under way.
    void SetSelectedGameObject(const Ref<GameObject>& selected, BaseEventData& eventData);
    void SetSelectedGameObject(const Ref<GameObject>& selected);

    // Every hit under the pointer's position over all active raycasters, top first: later sorting layer,
    // then higher sorting order, then drawn later.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (a mouse button id, a finger id) is over an interface object now.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Whether any interface object is hit at a screen point (pixels from the bottom left).
    bool IsPointOverGameObject(Vector2 screenPoint) const;

    // The scene's event system: the first enabled one on an active object; none without one.
    static Ref<EventSystem> Current(const World& world);
    // Whether the current event system hits an interface object at the screen point; false without one.
    static bool IsPointOverInterface(const World& world, Vector2 screenPoint);

    const Ref<BaseInputModule>& currentInputModule() const { return currentModule_; }
    // One frame of events; the engine calls it in the UiEvents phase.
    void Tick();

    static constexpr std::string_view kTypeName = "EventSystem";
    template <class V>
    void Describe(V& v) {
        v("pixelDragThreshold", pixelDragThreshold);
        v("sendNavigationEvents", sendNavigationEvents);
        v("firstSelectedGameObject", firstSelectedGameObject);
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The active and enabled raycasters, into `out` (cleared first).
    void CollectActiveRaycasters(std::vector<Ref<GraphicRaycaster>>& out) const;
    // Every raycaster of the world in tree order, active or not; gathered again only after the world's
    // structure (objects, components, parents, scenes) changed.
    const std::vector<Ref<GraphicRaycaster>>& KnownRaycasters(const World& world) const;

    Ref<GameObject> selected_;
    Ref<BaseInputModule> currentModule_;
    bool selecting_ = false;
    SubscriptionSlot frameHook_;
    // During a Tick the raycasters are gathered once for every pointer of the frame.
    std::vector<Ref<GraphicRaycaster>> frameRaycasters_;
    bool inTick_ = false;
    mutable std::vector<Ref<GraphicRaycaster>> knownRaycasters_;
    mutable std::uint64_t knownRaycastersVersion_ = 0;
    mutable const World* knownRaycastersWorld_ = nullptr;  // none until first gathered
};

}  // namespace platform::ui
