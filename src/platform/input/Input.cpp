/*
 * Queues input events as they arrive and applies them together in Latch, so what the getters
 * answer stays the same between two latches. Apply can send a touch event back to wait for the
 * next Latch, which keeps a finger's beginning and end in separate frames. Finger 0 also drives
 * the mouse position and primary button, while the mouse in turn supplies a touch for gestures
 * when no finger is present.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/log/TextForm.h"

namespace platform {
namespace {

// The key is used as an index into keys_, so both ends are checked.
bool ValidKey(KeyCode key) {
    const int index = static_cast<int>(key);
    return key != KeyCode::None && index > 0 && index < kKeyCodeCount;
}

bool ValidButton(int button) { return button >= 0 && button < Input::kMouseButtonCount; }

bool Lifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

// Records edges only on a change, so a repeated press gives no second down. Edges are not cleared
// here: a press and release in one frame leave down and up both true and held false.
void Input::ButtonState::Set(bool nowHeld) {
    if (nowHeld && !held) down = true;
    if (!nowHeld && held) up = true;
    held = nowHeld;
}

// In these getters the check comes first and stops the lookup, so an invalid key or button reads
// as false.
bool Input::GetKey(KeyCode key) const { return ValidKey(key) && keys_[static_cast<int>(key)].held; }
bool Input::GetKeyDown(KeyCode key) const { return ValidKey(key) && keys_[static_cast<int>(key)].down; }
bool Input::GetKeyUp(KeyCode key) const { return ValidKey(key) && keys_[static_cast<int>(key)].up; }
bool Input::GetMouseButton(int button) const { return ValidButton(button) && buttons_[button].held; }
bool Input::GetMouseButtonDown(int button) const { return ValidButton(button) && buttons_[button].down; }
bool Input::GetMouseButtonUp(int button) const { return ValidButton(button) && buttons_[button].up; }

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input: no touch at index " + ToText(index) + " (" + ToText(touchCount()) + " touches)");
        // A bad index yields a default Touch, not an exception.
        return {};
    }
    return touches_[index];
}

// These methods only queue. Codes are checked when Latch applies them, and the getters do not
// change before that.
void Input::PressKey(KeyCode key) { pending_.emplace_back(EventKind::KeyDown, static_cast<int>(key)); }
void Input::ReleaseKey(KeyCode key) { pending_.emplace_back(EventKind::KeyUp, static_cast<int>(key)); }
void Input::PressMouseButton(int button) { pending_.emplace_back(EventKind::ButtonDown, button); }
void Input::ReleaseMouseButton(int button) { pending_.emplace_back(EventKind::ButtonUp, button); }
void Input::MoveMouse(Vector2 position) { pending_.emplace_back(EventKind::MouseMove, 0, position); }
// The scroll amount travels in the event's position field.
void Input::Scroll(Vector2 delta) { pending_.emplace_back(EventKind::Scroll, 0, delta); }
void Input::BeginTouch(int fingerId, Vector2 position, TouchType type) {
    pending_.emplace_back(EventKind::TouchBegin, fingerId, position, type);
}
void Input::MoveTouch(int fingerId, Vector2 position) {
    pending_.emplace_back(EventKind::TouchMove, fingerId, position);
}
void Input::EndTouch(int fingerId) { pending_.emplace_back(EventKind::TouchEnd, fingerId); }
void Input::CancelTouch(int fingerId) { pending_.emplace_back(EventKind::TouchCancel, fingerId); }

// The order matters: last frame's edges and deltas are cleared, then events are applied, and the
// mouse touch comes last because it needs the final pointer position and finger list.
void Input::Latch() {
    for (auto& key : keys_) key.down = key.up = false;
    for (auto& button : buttons_) button.down = button.up = false;
    scrollDelta_ = Vector2::Zero();
    mousePressedInFrame_ = false;
    // Lifted touches have been visible for one frame by now, so they go before new events can
    // reuse their finger ids.
    std::erase_if(touches_, Lifted);
    for (auto& touch : touches_) {
        // Fingers still down start as Stationary; a move event later in this call changes that.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::Zero();
    }

    // Once one event of a finger waits for the next frame, its later events wait too, to keep their order.
    std::vector<int> deferredFingers;
    std::vector<Event> carried;
    // If finger 3 begins, moves and ends before one Latch, the begin and move apply now, and the
    // end is carried over to the next.
    for (const auto& event : std::exchange(pending_, {})) {
        if (!Apply(event, deferredFingers)) carried.push_back(event);
    }
    pending_ = std::move(carried);
    UpdateMouseTouch();
}

// Keeps at most one touch in mouseTouch_, moved along by the primary button's state.
void Input::UpdateMouseTouch() {
    std::erase_if(mouseTouch_, Lifted);
    // A real finger takes over: the gestures follow the screen, not the mouse.
    if (!touches_.empty()) {
        // Dropped outright, without an Ended phase.
        mouseTouch_.clear();
        return;
    }
    if (!mouseTouch_.empty()) {
        Touch& touch = mouseTouch_.front();
        // The delta needs the old position, so it is computed before the position is overwritten.
        touch.deltaPosition = mousePosition_ - touch.position;
        touch.position = mousePosition_;
        // A click within one frame began in it, so it lifts here: every touch is Began before Ended.
        if (!mouseHeld_[0]) {
            touch.phase = TouchPhase::Ended;
        } else {
            const bool moved = touch.deltaPosition.x != 0 || touch.deltaPosition.y != 0;
            touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        return;
    }
    // Tests the press, not whether the button is held. A click within one frame still starts a
    // touch, and a button held since before a finger lifted does not.
    if (!mousePressedInFrame_) return;
    mouseTouch_.push_back({0, mousePosition_, Vector2::Zero(), TouchPhase::Began, TouchType::Direct});
}

// Returns true when the event is finished with, including when it was rejected, and false when it
// must wait for the next Latch.
bool Input::Apply(const Event& event, std::vector<int>& deferredFingers) {
    switch (event.kind) {
        case EventKind::KeyDown:
        case EventKind::KeyUp:
            if (!ValidKey(static_cast<KeyCode>(event.code))) {
                Log::Warning("Input: key " + ToText(event.code) + " is not a key; ignored");
                return true;
            }
            keys_[event.code].Set(event.kind == EventKind::KeyDown);
            return true;
        case EventKind::ButtonDown:
        case EventKind::ButtonUp:
            if (!ValidButton(event.code)) {
                Log::Warning("Input: mouse button " + ToText(event.code) + " does not exist; ignored");
                return true;
            }
            mouseHeld_[event.code] = event.kind == EventKind::ButtonDown;
            // Kept apart from mouseHeld_, which a release later in the same batch would clear.
            if (event.code == 0 && mouseHeld_[0]) mousePressedInFrame_ = true;
            if (event.code == 0) {
                // Button 0 is shared with finger 0, so its state is worked out from both; the
                // other buttons follow the mouse alone.
                RefreshPrimaryButton();
            } else {
                buttons_[event.code].Set(mouseHeld_[event.code]);
            }
            return true;
        case EventKind::MouseMove:
            mousePosition_ = event.position;
            return true;
        case EventKind::Scroll:
            // Several scroll events in a frame add up.
            scrollDelta_ = scrollDelta_ + event.position;
            return true;
        default:
            break;
    }
    if (std::find(deferredFingers.begin(), deferredFingers.end(), event.code) != deferredFingers.end())
        return false;
    if (ApplyTouch(event)) return true;
    deferredFingers.push_back(event.code);
    return false;
}

bool Input::ApplyTouch(const Event& event) {
    // Not used after the push_back below, which may move the elements; RefreshPrimaryButton looks
    // the finger up afresh.
    Touch* touch = FindTouch(event.code);
    const std::string finger = "Input: touch " + ToText(event.code);
    if (event.kind == EventKind::TouchBegin) {
        if (touch && Lifted(*touch)) return false;  // lifted this frame: it touches down again next frame
        if (touch) {
            Log::Warning(finger + " began while already down; ignored");
            return true;
        }
        touches_.push_back({event.code, event.position, Vector2::Zero(), TouchPhase::Began, event.touchType});
        if (event.code == 0) {
            mousePosition_ = event.position;
            RefreshPrimaryButton();
        }
        return true;
    }
    if (!touch || Lifted(*touch)) {
        Log::Warning(finger + (event.kind == EventKind::TouchMove ? " moved" : " lifted") +
                     " while not down; ignored");
        return true;
    }
    if (event.kind == EventKind::TouchMove) {
        // Adds up over the frame: moves from x 10 to 14 and then 20 give 4 + 6 = 10.
        touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
        touch->position = event.position;
        // A touch that began in this frame stays Began even when it moves.
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
        if (event.code == 0) mousePosition_ = event.position;
        return true;
    }
    // Waits a frame, so that readers get to see Began before the end.
    if (touch->phase == TouchPhase::Began) return false;
    touch->phase = event.kind == EventKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
    // Must follow the phase change, because the refresh treats a lifted finger as not pressing.
    if (event.code == 0) RefreshPrimaryButton();
    return true;
}

// The pointer holds only until touches_ next gains or loses an element.
Touch* Input::FindTouch(int fingerId) {
    const auto it = std::find_if(touches_.begin(), touches_.end(),
                                 [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::RefreshPrimaryButton() {
    const Touch* primary = FindTouch(0);
    // Held while either source is down, so lifting the finger with the mouse button still pressed
    // gives no up edge.
    buttons_[0].Set(mouseHeld_[0] || (primary && !Lifted(*primary)));
}

}  // namespace platform
