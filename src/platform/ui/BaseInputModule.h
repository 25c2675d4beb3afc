#pragma once

#include <memory>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/RaycastResult.h"

namespace platform {
class Input;
}

namespace platform::ui {

class EventSystem;
class PointerEventData;

// An input module turns the frame's input into interface events; it sits beside its EventSystem,
// which activates one module at a time and lets it process each frame.
class BaseInputModule : public Component {
  public:
    virtual void Process() = 0;
    virtual bool ShouldActivateModule() const { return isActiveAndEnabled(); }
    virtual void DeactivateModule() {}
    virtual void ActivateModule() {}
    // Every frame, for every enabled module, before one is chosen.
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() const { return true; }
    virtual bool IsPointerOverGameObject(int pointerId) const {
        (void)pointerId;
        return false;
    }

    Ref<EventSystem> eventSystem() const;

  protected:
    // The engine's latched input (null when the module is not in a live scene).
    const Input* input() const;
    float unscaledTime() const;

    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    // The nearest object that is both `a` or above it and `b` or above it.
    static Ref<GameObject> FindCommonRoot(const Ref<GameObject>& a, const Ref<GameObject>& b);
    // Sends exit events up from the old entered object and enter events up to the new one, both up to
    // their common ancestor, and records the new object (none: exits everything hovered).
    void HandlePointerExitAndEnter(PointerEventData& data, const Ref<GameObject>& newEnter);
    AxisEventData& GetAxisEventData(float x, float y, float deadZone);
    BaseEventData& GetBaseEventData();

    std::vector<RaycastResult> raycastResultCache_;

  private:
    AxisEventData axisEventData_;
    BaseEventData baseEventData_;
};

}  // namespace platform::ui
