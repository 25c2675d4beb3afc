#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Described.h"
#include "platform/ui/PointerInputModule.h"

namespace platform::ui {

// The standard input module: touches (or, when no finger is down, the mouse's three buttons and its
// wheel) become pointer events, and the keyboard drives the selected object (update, move, submit,
// cancel). Navigation names: "Horizontal" (left/right arrows, A/D), "Vertical" (down/up arrows, S/W),
// "Submit" (Return, Space), "Cancel" (Escape).
//
// Per pointer and frame: press step, then (touch not lifted) hover and drag; the release step runs when
// the finger lifts or the button is released. Press: deselect when pressing elsewhere, enter the touched
// object, pointer-down to the nearest handler at or above it (else the nearest click handler is the
// press target), click counting on unscaled time (a press on the same target within 0.3 s counts one
// more), potential-drag to the nearest drag handler. Release: pointer-up to the press target; the click
// when the release is over the same click handler and the pointer may still click, otherwise the drop
// when dragging; end-drag; then exit (a finger) or hover refresh (the mouse).
class StandaloneInputModule : public Described<StandaloneInputModule, PointerInputModule> {
  public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;

    StandaloneInputModule() = default;
    StandaloneInputModule(const StandaloneInputModule& other);

    void Process() override;
    bool ShouldActivateModule() const override;
    void DeactivateModule() override;
    void ActivateModule() override;
    void UpdateModule() override;
    bool IsModuleSupported() const override;

    static constexpr std::string_view kTypeName = "StandaloneInputModule";
    template <class V>
    void Describe(V& v) {
        v("horizontalAxis", horizontalAxis);
        v("verticalAxis", verticalAxis);
        v("submitButton", submitButton);
        v("cancelButton", cancelButton);
        v("inputActionsPerSecond", inputActionsPerSecond);
        v("repeatDelay", repeatDelay);
        v("forceModuleActive", forceModuleActive);
    }

  protected:
    // A finger's press and release for this frame.
    virtual void ProcessTouchPress(PointerEventData& data, bool pressed, bool released);
    // A mouse button's press and release for this frame.
    virtual void ProcessMousePress(ButtonState& button);
    // The press and release steps shared by fingers and buttons; `pressed` and `released` are the
    // pointer's state this frame.
    virtual void PressPointer(PointerEventData& data, const Ref<GameObject>& currentOverGo, bool pressed,
                              bool released);
    virtual void ReleasePointer(PointerEventData& data, const Ref<GameObject>& currentOverGo, bool pressed,
                                bool isTouch);
    // The start of every press: fresh click and drag state, deselection when pressing elsewhere, and the
    // enter of the touched object.
    void BeginPress(PointerEventData& data, const Ref<GameObject>& currentOverGo);
    // Click counting of a press on `target`, then the press bookkeeping (press target, raw press, time).
    void RecordPress(PointerEventData& data, const Ref<GameObject>& target,
                     const Ref<GameObject>& currentOverGo, const Ref<GameObject>& clickHandler);
    // The end of every release: the press cleared, end-drag to a dragging target, then the exit (finger)
    // or hover refresh (mouse).
    void FinishRelease(PointerEventData& data, const Ref<GameObject>& currentOverGo, bool isTouch);

    bool ProcessTouchEvents();
    void ProcessMouseEvent();
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();

    Vector2 GetRawMoveVector() const;
    float AxisRaw(const std::string& axis) const;
    bool AxisPressed(const std::string& axis) const;
    bool ButtonDown(const std::string& button) const;

  private:
    float prevActionTime_ = 0;
    Vector2 lastMoveVector_;
    int consecutiveMoveCount_ = 0;
    Vector2 lastMousePosition_;
    Vector2 mousePosition_;
};

}  // namespace platform::ui
