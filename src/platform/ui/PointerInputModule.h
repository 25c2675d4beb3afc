#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/ui/BaseInputModule.h"
#include "platform/ui/PointerEventData.h"

namespace platform {
struct Touch;
}

namespace platform::ui {

// Pointer bookkeeping shared by the pointer-driven input modules: one PointerEventData per finger and
// per mouse button, hover (enter and exit), drag start past the event system's threshold, selection.
// A finger's data is dropped when it lifts, but its click history (last press, click count and time)
// is kept for its next touch, so double taps count with fingers as with the mouse.
class PointerInputModule : public BaseInputModule {
  public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    PointerInputModule() = default;
    // Settings only: a copy starts without pointers.
    PointerInputModule(const PointerInputModule& other) : BaseInputModule(other) {}

    bool IsPointerOverGameObject(int pointerId) const override;

    enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

    struct ButtonState {
        InputButton button = InputButton::Left;
        FramePressState state = FramePressState::NotChanged;
        PointerEventData* data = nullptr;  // owned by the module, valid for the frame
        bool PressedThisFrame() const {
            return state == FramePressState::Pressed || state == FramePressState::PressedAndReleased;
        }
        bool ReleasedThisFrame() const {
            return state == FramePressState::Released || state == FramePressState::PressedAndReleased;
        }
    };
    struct MouseState {
        std::array<ButtonState, 3> buttons{};
        ButtonState& Get(InputButton button) { return buttons[static_cast<int>(button)]; }
    };

  protected:
    // The data of a pointer id; creates it when asked. Answers whether it was created.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    void RemovePointerData(const PointerEventData& data);
    PointerEventData* GetLastPointerEventData(int id) const;
    // This frame's data of a finger: pressed when it touched down (or is new), released when it lifted.
    PointerEventData& GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    // This frame's data of the three mouse buttons, sharing one raycast.
    MouseState& GetMousePointerEventData();

    void ProcessMove(PointerEventData& data);
    // Starts the drag once the pointer has moved past the threshold (the press target then receives its
    // pointer-up and can no longer click, when it is not the dragged object), then sends the drag.
    void ProcessDrag(PointerEventData& data);
    static bool ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold,
                                bool useDragThreshold);
    // Exits every pointer, forgets them and clears the selection.
    void ClearSelection();
    // Clears the selection when a press lands on something that would not be selected.
    void DeselectIfSelectionChanged(const Ref<GameObject>& currentOverGo, BaseEventData& data);

  private:
    static FramePressState StateForMouseButton(const Input& in, int button);
    std::map<int, std::unique_ptr<PointerEventData>> pointerData_;
    std::map<int, PointerEventData> clickHistory_;
    MouseState mouseState_;
};

}  // namespace platform::ui
