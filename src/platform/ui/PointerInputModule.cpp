/*
 * Keeps one PointerEventData per finger or mouse button id in pointerData_ and refreshes it from
 * the input. GetTouchPointerEventData and GetMousePointerEventData fetch or create the data,
 * update position and delta, and raycast; ProcessMove and ProcessDrag work from those fields, so
 * they belong after the refresh. RemovePointerData saves the click history under the id, where the
 * next data created for it picks it up. The raycast cache is shared scratch space, emptied after
 * each use.
 */
#include "platform/ui/PointerInputModule.h"

#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

namespace platform::ui {

// Answers true only when new data was made. With `create` false and an unknown id, `data` becomes
// null.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    const auto found = pointerData_.find(id);
    if (found != pointerData_.end()) {
        data = found->second.get();
        return false;
    }
    if (!create) {
        data = nullptr;
        return false;
    }
    auto created = std::make_unique<PointerEventData>(eventSystem());
    created->pointerId = id;
    if (const auto history = clickHistory_.find(id); history != clickHistory_.end()) {
        created->CopyClickHistoryFrom(history->second);
    }
    data = created.get();
    pointerData_[id] = std::move(created);
    return true;
}

void PointerInputModule::RemovePointerData(const PointerEventData& data) {
    // When `data` is the stored object itself, the erase below destroys it, so the caller must not
    // use it afterwards.
    const int id = data.pointerId;
    const auto found = pointerData_.find(id);
    if (found == pointerData_.end()) return;
    PointerEventData history;
    history.CopyClickHistoryFrom(*found->second);
    clickHistory_[id] = history;
    pointerData_.erase(found);
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const {
    const auto found = pointerData_.find(id);
    return found == pointerData_.end() ? nullptr : found->second.get();
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    const auto* data = GetLastPointerEventData(pointerId);
    return data && data->pointerEnter;
}

PointerEventData& PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                               bool& released) {
    PointerEventData* data = nullptr;
    const bool created = GetPointerData(touch.fingerId, data, true);
    data->Reset();
    // New data counts as a press even if the Began phase was not seen.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    if (created) data->position = touch.position;
    // Must come before the position is overwritten: a touch going from (10, 10) to (13, 14) gives
    // a delta of (3, 4).
    data->delta = pressed ? Vector2{} : touch.position - data->position;
    data->position = touch.position;
    data->button = InputButton::Left;
    if (touch.phase == TouchPhase::Canceled) {
        data->pointerCurrentRaycast.Clear();
    } else if (const auto system = eventSystem()) {
        system->RaycastAll(*data, raycastResultCache_);
        data->pointerCurrentRaycast = FindFirstRaycast(raycastResultCache_);
        raycastResultCache_.clear();
    }
    return *data;
}

PointerInputModule::FramePressState PointerInputModule::StateForMouseButton(const Input& in, int button) {
    const bool pressed = in.GetMouseButtonDown(button);
    const bool released = in.GetMouseButtonUp(button);
    // A press and release within one frame has a state of its own, so neither is lost.
    if (pressed && released) return FramePressState::PressedAndReleased;
    if (pressed) return FramePressState::Pressed;
    if (released) return FramePressState::Released;
    return FramePressState::NotChanged;
}

// The result is a member that the next call overwrites, and its data pointers end with their
// entries in pointerData_.
PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData() {
    const Input* in = input();
    const Vector2 position = in ? in->mousePosition() : Vector2{};
    PointerEventData* left = nullptr;
    const bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    // Starting at the current position makes the first delta zero instead of a jump from the
    // origin.
    if (created) left->position = position;
    left->delta = position - left->position;
    left->position = position;
    left->scrollDelta = in ? in->mouseScrollDelta() : Vector2{};
    left->button = InputButton::Left;
    if (const auto system = eventSystem()) {
        system->RaycastAll(*left, raycastResultCache_);
        left->pointerCurrentRaycast = FindFirstRaycast(raycastResultCache_);
        raycastResultCache_.clear();
    }

    const std::array<int, 3> ids{kMouseLeftId, kMouseRightId, kMouseMiddleId};
    for (int button = 0; button < 3; ++button) {
        // One raycast, made for the left button, serves all three; the others copy its position,
        // movement and hover target.
        PointerEventData* data = left;
        if (button > 0) {
            GetPointerData(ids[button], data, true);
            data->Reset();
            data->position = left->position;
            data->delta = left->delta;
            data->scrollDelta = left->scrollDelta;
            data->pointerCurrentRaycast = left->pointerCurrentRaycast;
            data->pointerEnter = left->pointerEnter;
            // Relies on InputButton listing Left, Right, Middle in the order of the button numbers
            // 0, 1, 2 and of `ids`.
            data->button = static_cast<InputButton>(button);
        }
        auto& state = mouseState_.buttons[button];
        state.button = static_cast<InputButton>(button);
        state.state = in ? StateForMouseButton(*in, button) : FramePressState::NotChanged;
        state.data = data;
    }
    return mouseState_;
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.object());
}

bool PointerInputModule::ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold,
                                         bool useDragThreshold) {
    if (!useDragThreshold) return true;
    const Vector2 moved = pressPosition - currentPosition;
    // Compares squares, which needs no root, and reaching the threshold is enough: a move of (6,
    // 8) with threshold 10 gives 100 >= 100 and starts the drag.
    return moved.x * moved.x + moved.y * moved.y >= threshold * threshold;
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
    const auto dragged = data.pointerDrag.Get();
    if (!data.IsPointerMoving() || !dragged) return;
    const auto system = eventSystem();
    // Without an event system the threshold is 0, so any movement starts the drag.
    const float threshold = system ? static_cast<float>(system->pixelDragThreshold) : 0.0f;
    if (!data.dragging &&
        ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
        ExecuteEvents::Execute(dragged, data, &IBeginDragHandler::OnBeginDrag);
        // Set after the call, so OnBeginDrag handlers still see `dragging` as false.
        data.dragging = true;
    }
    if (!data.dragging) return;
    // When the drag belongs to another object than the press, such as a list dragged by a button
    // in it, the pressed object gets its pointer-up now and the click is given up. If both are the
    // same object, the press stays.
    if (const auto pressed = data.pointerPress().Get(); pressed != dragged) {
        ExecuteEvents::Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress.Reset();
    }
    // Reads pointerDrag again, since the handlers above may have changed it or destroyed its
    // object; Execute does nothing on null.
    ExecuteEvents::Execute(data.pointerDrag, data, &IDragHandler::OnDrag);
}

void PointerInputModule::ClearSelection() {
    // The exits need the data, so they come before the clear. Unlike RemovePointerData, this saves
    // no click history.
    for (auto& [id, data] : pointerData_) HandlePointerExitAndEnter(*data, nullptr);
    pointerData_.clear();
    if (const auto system = eventSystem()) system->SetSelectedGameObject(nullptr, GetBaseEventData());
}

void PointerInputModule::DeselectIfSelectionChanged(const Ref<GameObject>& currentOverGo,
                                                    BaseEventData& data) {
    const auto system = eventSystem();
    if (!system) return;
    // Compares the nearest select handler at or above the object, so pressing a child of the
    // selected object keeps the selection. Where there is no handler, any current selection is
    // cleared.
    const auto selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectable.Get() != system->currentSelectedGameObject().Get())
        system->SetSelectedGameObject(nullptr, data);
}

}  // namespace platform::ui
