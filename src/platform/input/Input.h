#pragma once

#include <array>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/values/Vector.h"

namespace platform {

// The one source of keyboard, mouse and touch input. Devices (the window front end, tests) inject events
// at any time; the engine latches them first thing in each frame, so every reader of a frame sees the
// same state: what went down or up during the frame, and what is held at its end.
//
// Touch 0 (finger id 0) also drives mouse button 0 and the mouse position, so code that watches the
// primary pointer reads one button whatever the device. A finger that lifts in the frame it touched
// down keeps its lift for the next frame, so every touch is seen as Began before it is seen as Ended.
// Mouse buttons and keys have no such delay: a press and a release in one frame read as both down and up.
//
// Gestures read `gestureTouches`: the real touches, or while no finger is on the screen, the mouse's own
// primary button as finger 0, so a desktop drag or click makes the gestures a finger makes. That pointer
// touch is not among `touches` and does not drive mouse button 0, so the interface, which reads the mouse
// (or the touches when there are any), sees a click once.
class Input {
  public:
    static constexpr int kMouseButtonCount = 3;  // 0 left (primary), 1 right, 2 middle

    // --- the current frame ---
    [[nodiscard]] bool GetKey(KeyCode key) const;
    [[nodiscard]] bool GetKeyDown(KeyCode key) const;
    [[nodiscard]] bool GetKeyUp(KeyCode key) const;
    [[nodiscard]] bool GetMouseButton(int button) const;
    [[nodiscard]] bool GetMouseButtonDown(int button) const;
    [[nodiscard]] bool GetMouseButtonUp(int button) const;
    [[nodiscard]] Vector2 mousePosition() const { return mousePosition_; }
    // Wheel movement gathered during the frame.
    [[nodiscard]] Vector2 mouseScrollDelta() const { return scrollDelta_; }
    [[nodiscard]] bool mousePresent() const { return mousePresent_; }
    void SetMousePresent(bool present) { mousePresent_ = present; }
    [[nodiscard]] int touchCount() const { return static_cast<int>(touches_.size()); }
    // By index in the frame's list (ordered by when each finger touched down); a default touch, logged,
    // when out of range.
    [[nodiscard]] Touch GetTouch(int index) const;
    [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
    [[nodiscard]] const std::vector<Touch>& gestureTouches() const {
        return touches_.empty() ? mouseTouch_ : touches_;
    }

    // --- injection: takes effect at the next latch, in the order given ---
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void MoveMouse(Vector2 position);
    void Scroll(Vector2 delta);
    void BeginTouch(int fingerId, Vector2 position, TouchType type = TouchType::Direct);
    void MoveTouch(int fingerId, Vector2 position);
    // Lifts the finger where it last was.
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);

    // Starts a new frame of input from what was injected since the previous latch. The engine calls it.
    void Latch();

  private:
    enum class EventKind {
        KeyDown,
        KeyUp,
        ButtonDown,
        ButtonUp,
        MouseMove,
        Scroll,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel
    };
    struct Event {
        explicit Event(EventKind kind_, int code_ = 0, Vector2 position_ = {},
                       TouchType touchType_ = TouchType::Direct)
            : kind(kind_), code(code_), position(position_), touchType(touchType_) {}
        EventKind kind;
        int code;  // key, button or finger id
        Vector2 position;
        TouchType touchType;
    };
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
        void Set(bool nowHeld);
    };

    // Answers false when the event must wait for the next frame.
    bool Apply(const Event& event, std::vector<int>& deferredFingers);
    bool ApplyTouch(const Event& event);
    Touch* FindTouch(int fingerId);
    // Mouse button 0 is held by the mouse itself or by touch 0.
    void RefreshPrimaryButton();
    // Moves the mouse's pointer touch on by one frame, after the frame's events are applied.
    void UpdateMouseTouch();

    std::vector<Event> pending_;
    std::array<ButtonState, kKeyCodeCount> keys_{};
    std::array<ButtonState, kMouseButtonCount> buttons_{};
    std::array<bool, kMouseButtonCount> mouseHeld_{};  // the mouse's own buttons, without touch 0
    std::vector<Touch> touches_;
    std::vector<Touch> mouseTouch_;  // none or the mouse's primary button as finger 0
    bool mousePressedInFrame_ = false;
    Vector2 mousePosition_;
    Vector2 scrollDelta_;
    bool mousePresent_ = true;
};

}  // namespace platform
