/*
 * Turns polled input state into UI events in two stages. Process() first serves the selected
 * object from the keyboard (update, then move, then submit or cancel), then hands pointers to the
 * touch path or, when there are no touches, to the mouse path. Both paths meet in PressPointer and
 * ReleasePointer, which keep their state in the pointer's PointerEventData between frames. Key
 * names resolve through the fixed tables below. UpdateModule has to run between activation checks,
 * because mouse movement is judged from the two positions it keeps.
 */
#include "platform/ui/StandaloneInputModule.h"

#include <cmath>
#include <initializer_list>

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

namespace platform::ui {
namespace {

// Compared with a strict less-than in RecordPress, so presses exactly this far apart start a new
// count.
constexpr float kDoubleClickSeconds = 0.3f;

// An initializer_list only refers to its keys, it does not own them. The arrays live as long as
// the table entries, which is why the tables are namespace-scope constants; a list copied out of a
// shorter-lived entry would dangle.
struct AxisKeys {
    const char* name;
    std::initializer_list<KeyCode> negative;
    std::initializer_list<KeyCode> positive;
};

const AxisKeys kAxes[] = {
    {"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}},
    {"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}},
};

struct ButtonKeys {
    const char* name;
    std::initializer_list<KeyCode> keys;
};

const ButtonKeys kButtons[] = {
    {"Submit", {KeyCode::Return, KeyCode::Space}},
    {"Cancel", {KeyCode::Escape}},
};

// The match is exact and case-sensitive. An axis setting that names no table entry gives nullptr,
// which callers treat as an axis at rest. The returned pointer stays valid for the whole run,
// since it points into kAxes.
const AxisKeys* FindAxis(const std::string& name) {
    for (const auto& axis : kAxes) {
        if (name == axis.name) return &axis;
    }
    return nullptr;
}

}  // namespace

// Copies settings only. The repeat timer, last direction and mouse positions start from the
// header's defaults, so a copy does not inherit a half-finished key repeat. A new setting has to
// be added to this list as well as to Describe and ConfigureStandaloneInputModule, or copies
// silently fall back to its default.
StandaloneInputModule::StandaloneInputModule(const StandaloneInputModule& other)
    : Described(other),
      horizontalAxis(other.horizontalAxis),
      verticalAxis(other.verticalAxis),
      submitButton(other.submitButton),
      cancelButton(other.cancelButton),
      inputActionsPerSecond(other.inputActionsPerSecond),
      repeatDelay(other.repeatDelay),
      forceModuleActive(other.forceModuleActive) {}

// The result is exactly -1, 0 or 1. Each side counts once however many of its keys are held: Left
// and A together give -1, while A and D together give -1 + 1 = 0.
float StandaloneInputModule::AxisRaw(const std::string& name) const {
    const Input* in = input();
    const AxisKeys* axis = FindAxis(name);
    if (!in || !axis) return 0;
    float value = 0;
    for (const KeyCode key : axis->negative) {
        if (in->GetKey(key)) {
            value -= 1;
            break;
        }
    }
    for (const KeyCode key : axis->positive) {
        if (in->GetKey(key)) {
            value += 1;
            break;
        }
    }
    return value;
}

// True only in the frame a key goes down, for either direction. It ignores opposing keys, so
// SendMoveEventToSelectedObject checks the raw vector for zero before asking.
bool StandaloneInputModule::AxisPressed(const std::string& name) const {
    const Input* in = input();
    const AxisKeys* axis = FindAxis(name);
    if (!in || !axis) return false;
    for (const auto& keys : {axis->negative, axis->positive}) {
        for (const KeyCode key : keys) {
            if (in->GetKeyDown(key)) return true;
        }
    }
    return false;
}

bool StandaloneInputModule::ButtonDown(const std::string& name) const {
    const Input* in = input();
    if (!in) return false;
    for (const auto& button : kButtons) {
        if (name != button.name) continue;
        for (const KeyCode key : button.keys) {
            if (in->GetKeyDown(key)) return true;
        }
    }
    return false;
}

Vector2 StandaloneInputModule::GetRawMoveVector() const {
    return {AxisRaw(horizontalAxis), AxisRaw(verticalAxis)};
}

// Shifts the previous position before reading the new one; the other order would make the movement
// in ShouldActivateModule zero at all times. Without input the position is kept, so the movement
// becomes zero.
void StandaloneInputModule::UpdateModule() {
    lastMousePosition_ = mousePosition_;
    if (const Input* in = input()) mousePosition_ = in->mousePosition();
}

bool StandaloneInputModule::IsModuleSupported() const {
    // Touch screens are always assumed, so the module is supported with or without a mouse.
    return true;
}

bool StandaloneInputModule::ShouldActivateModule() const {
    if (!PointerInputModule::ShouldActivateModule()) return false;
    const Input* in = input();
    // With no input to poll, only the forced setting can activate the module.
    if (!in) return forceModuleActive;
    bool should = forceModuleActive || ButtonDown(submitButton) || ButtonDown(cancelButton);
    const Vector2 move = GetRawMoveVector();
    should = should || move.x != 0 || move.y != 0;
    // Uses the squared length, which is enough to tell whether the mouse moved at all and needs no
    // square root.
    const Vector2 mouseMoved = mousePosition_ - lastMousePosition_;
    should = should || mouseMoved.x * mouseMoved.x + mouseMoved.y * mouseMoved.y > 0;
    should = should || in->GetMouseButtonDown(0) || in->touchCount() > 0;
    return should;
}

void StandaloneInputModule::ActivateModule() {
    // Both positions are set to the same point, so movement from before the activation is not
    // counted as new.
    if (const Input* in = input()) mousePosition_ = lastMousePosition_ = in->mousePosition();
    const auto system = eventSystem();
    if (!system) return;
    // An existing selection wins; firstSelectedGameObject is only the fallback. Both may be null,
    // and then null is what gets selected.
    auto toSelect = system->currentSelectedGameObject();
    if (!toSelect) toSelect = system->firstSelectedGameObject;
    system->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() { ClearSelection(); }

void StandaloneInputModule::Process() {
    const auto system = eventSystem();
    if (!system) return;
    // Each navigation step runs only if the one before left its event unused: a selected object
    // that uses the update event, such as one taking typed keys, suppresses move and submit for
    // this frame. The update event itself is sent even when sendNavigationEvents is off.
    bool used = SendUpdateEventToSelectedObject();
    if (system->sendNavigationEvents) {
        if (!used) used = SendMoveEventToSelectedObject();
        if (!used) SendSubmitEventToSelectedObject();
    }
    const Input* in = input();
    // ProcessTouchEvents must stay first in the condition, as it does the touch work and its
    // result decides whether the mouse is read.
    if (!ProcessTouchEvents() && in && in->mousePresent()) ProcessMouseEvent();
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    const auto system = eventSystem();
    const auto selected = system ? system->currentSelectedGameObject() : Ref<GameObject>();
    if (!selected) return false;
    auto& data = GetBaseEventData();
    ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    return data.used();
}

// Sends at most one move per frame. With the defaults (0.5 s delay, 10 actions per second), a key
// pressed at t = 0 moves at once, repeats just after 0.5 s, and then about every 0.1 s.
bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    const float time = unscaledTime();
    const Vector2 movement = GetRawMoveVector();
    if (movement.x == 0 && movement.y == 0) {
        // Letting go ends the run of repeats, so the next hold gets the long delay again. The last
        // direction is kept.
        consecutiveMoveCount_ = 0;
        return false;
    }
    // A positive dot product means less than a right angle between the directions. Going from
    // right (1,0) to right and up (1,1) gives 1 and continues the run; going from right to up
    // gives 0 and starts a new one.
    const bool similarDirection = movement.x * lastMoveVector_.x + movement.y * lastMoveVector_.y > 0;
    // A key going down always moves; a held key repeats, after a longer delay for the first repeat.
    bool allow = AxisPressed(horizontalAxis) || AxisPressed(verticalAxis);
    if (!allow) {
        // The long delay applies only after the first move of a run. A rate of zero or less gives
        // no wait instead of a division by zero, so a held key then moves whenever the time has
        // advanced.
        const float wait = similarDirection && consecutiveMoveCount_ == 1
                               ? repeatDelay
                               : (inputActionsPerSecond > 0 ? 1.0f / inputActionsPerSecond : 0.0f);
        allow = time > prevActionTime_ + wait;
    }
    if (!allow) return false;
    auto& data = GetAxisEventData(movement.x, movement.y, 0.6f);
    if (data.moveDir == MoveDirection::None) {
        consecutiveMoveCount_ = 0;
        return false;
    }
    const auto system = eventSystem();
    ExecuteEvents::Execute(system ? system->currentSelectedGameObject() : Ref<GameObject>(), data,
                           &IMoveHandler::OnMove);
    // A change of direction starts the count over, so after this move it is 1 and the next repeat
    // waits repeatDelay. The time and direction are stored only when a move was sent; frames held
    // back by the wait leave them alone.
    if (!similarDirection) consecutiveMoveCount_ = 0;
    ++consecutiveMoveCount_;
    prevActionTime_ = time;
    lastMoveVector_ = movement;
    return data.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    const auto system = eventSystem();
    const auto selected = system ? system->currentSelectedGameObject() : Ref<GameObject>();
    if (!selected) return false;
    // Submit and cancel share one event object and can both be sent in the same frame, so used()
    // reports on the two together.
    auto& data = GetBaseEventData();
    if (ButtonDown(submitButton)) ExecuteEvents::Execute(selected, data, &ISubmitHandler::OnSubmit);
    if (ButtonDown(cancelButton)) ExecuteEvents::Execute(selected, data, &ICancelHandler::OnCancel);
    return data.used();
}

bool StandaloneInputModule::ProcessTouchEvents() {
    const Input* in = input();
    if (!in) return false;
    const auto touches = in->touches();
    for (const auto& touch : touches) {
        // Indirect touches raise no pointer events, but they still count in the return value and
        // so keep the mouse path out of this frame.
        if (touch.type == TouchType::Indirect) continue;
        bool pressed = false;
        bool released = false;
        auto& data = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(data, pressed, released);
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            // A lifted finger has had its exit sent by FinishRelease, so hover and drag are
            // skipped and its pointer data is dropped.
            RemovePointerData(data);
        }
    }
    return !touches.empty();
}

void StandaloneInputModule::ProcessMouseEvent() {
    auto& mouse = GetMousePointerEventData();
    auto& left = mouse.Get(InputButton::Left);
    ProcessMousePress(left);
    // Hover is driven by the left button's data alone; running it for the other buttons too would
    // repeat the enter and exit work for the same cursor.
    ProcessMove(*left.data);
    ProcessDrag(*left.data);
    for (const auto button : {InputButton::Right, InputButton::Middle}) {
        auto& state = mouse.Get(button);
        ProcessMousePress(state);
        ProcessDrag(*state.data);
    }
    if (left.data->IsScrolling()) {
        const auto handler =
            ExecuteEvents::GetEventHandler<IScrollHandler>(left.data->pointerCurrentRaycast.object());
        ExecuteEvents::Execute(handler, *left.data, &IScrollHandler::OnScroll);
    }
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
    const auto currentOverGo = data.pointerCurrentRaycast.object();
    if (pressed) PressPointer(data, currentOverGo, pressed, released);
    if (released) ReleasePointer(data, currentOverGo, pressed, true);
}

void StandaloneInputModule::ProcessMousePress(ButtonState& button) {
    auto& data = *button.data;
    const auto currentOverGo = data.pointerCurrentRaycast.object();
    // Press comes before release, so a click that starts and ends within one frame still gets both
    // steps, against the same object under the cursor.
    if (button.PressedThisFrame()) PressPointer(data, currentOverGo, true, button.ReleasedThisFrame());
    if (button.ReleasedThisFrame()) ReleasePointer(data, currentOverGo, button.PressedThisFrame(), false);
}

// The two flags are not needed here; they are passed for overrides in derived modules.
void StandaloneInputModule::PressPointer(PointerEventData& data, const Ref<GameObject>& currentOverGo, bool,
                                         bool) {
    BeginPress(data, currentOverGo);
    auto target = ExecuteEvents::ExecuteHierarchy(currentOverGo, data, &IPointerDownHandler::OnPointerDown);
    const auto clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // Without a pointer-down handler the click handler becomes the press target. ReleasePointer
    // needs this, as it clicks only when the press target is itself the click handler under the
    // release.
    if (!target) target = clickHandler;
    RecordPress(data, target, currentOverGo, clickHandler);

    // Only a candidate is stored here. `dragging` stays false from BeginPress, so a release before
    // the drag begins sends neither drop nor end-drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    ExecuteEvents::Execute(data.pointerDrag, data,
                           &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void StandaloneInputModule::BeginPress(PointerEventData& data, const Ref<GameObject>& currentOverGo) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(currentOverGo, data);
    // The press step runs before ProcessMove, so the enter is sent here; otherwise an object would
    // get pointer-down before pointer-enter.
    if (data.pointerEnter.Get() != currentOverGo.Get()) HandlePointerExitAndEnter(data, currentOverGo);
}

// Must run before anything else overwrites lastPress or clickTime, since both describe the
// previous press. Presses on one target at 1.0, 1.2 and 1.6 s count 1, 2 and 1: the gaps are 0.2 s
// and 0.4 s, each measured from the press just before.
void StandaloneInputModule::RecordPress(PointerEventData& data, const Ref<GameObject>& target,
                                        const Ref<GameObject>& currentOverGo,
                                        const Ref<GameObject>& clickHandler) {
    const float now = unscaledTime();
    if (target.Get() == data.lastPress().Get()) {
        data.clickCount = now - data.clickTime < kDoubleClickSeconds ? data.clickCount + 1 : 1;
    } else {
        data.clickCount = 1;
    }
    data.SetPointerPress(target);
    data.rawPointerPress = currentOverGo;
    data.pointerClick = clickHandler;
    data.clickTime = now;
}

void StandaloneInputModule::ReleasePointer(PointerEventData& data, const Ref<GameObject>& currentOverGo, bool,
                                           bool isTouch) {
    // Read before FinishRelease clears it.
    const auto pressed = data.pointerPress().Get();
    ExecuteEvents::Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
    const auto clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // Click and drop exclude each other, and the click is tested first. A drop therefore needs a
    // drag that either lost its click eligibility or ended away from the press target.
    if (pressed && pressed == clickHandler.Get() && data.eligibleForClick) {
        ExecuteEvents::Execute(pressed, data, &IPointerClickHandler::OnPointerClick);
    } else if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy(currentOverGo, data, &IDropHandler::OnDrop);
    }
    FinishRelease(data, currentOverGo, isTouch);
}

void StandaloneInputModule::FinishRelease(PointerEventData& data, const Ref<GameObject>& currentOverGo,
                                          bool isTouch) {
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress.Reset();
    // End-drag is sent after the drop and before `dragging` and `pointerDrag` are cleared, since
    // both decide whether and where it goes.
    if (data.pointerDrag && data.dragging) {
        ExecuteEvents::Execute(data.pointerDrag, data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag.Reset();
    if (isTouch) {
        ExecuteEvents::ExecuteHierarchy(data.pointerEnter, data, &IPointerExitHandler::OnPointerExit);
        data.pointerEnter.Reset();
    } else if (currentOverGo.Get() != data.pointerEnter.Get()) {
        // Leaving to null first and then entering makes the hover state rebuild from nothing. If
        // the cursor is still over the object it entered, no events are sent.
        HandlePointerExitAndEnter(data, nullptr);
        HandlePointerExitAndEnter(data, currentOverGo);
    }
}

}  // namespace platform::ui
