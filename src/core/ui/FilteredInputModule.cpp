/*
 * Applies the click filter at the two ends of a pointer gesture. PressPointer picks the press and
 * drag targets and hands the press target to RecordPress even when the filter blocks it;
 * ReleasePointer then takes the press target from the event data, tests it again and sends up,
 * click or drop. Both rely on IsClickable, and the outcome of a tap goes out through the two touch
 * callbacks.
 */
#include "core/ui/FilteredInputModule.h"

#include <algorithm>

#include "core/ui/InputConstants.h"
#include "platform/log/Guarded.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/PointerEventData.h"

namespace core::ui {

using platform::GameObject;
using platform::ui::ExecuteEvents;
using platform::ui::PointerEventData;

// The lock works as a name that matches nothing, so objects in clickableWithoutCallbackObjects
// still pass it.
void FilteredInputModule::Lock() { clickableObject = InputConstants::LOCK_ALL_FILTER; }

void FilteredInputModule::Unlock() { clickableObject = InputConstants::NO_FILTER; }

bool FilteredInputModule::IsClickable(const platform::Ref<GameObject>& target, bool pressed, bool released,
                                      bool& mainObject) const {
    mainObject = false;
    // Without a press or release this frame, or without a target, the answer is false even when no
    // filter is set.
    if ((!pressed && !released) || !target) return false;
    if (!clickableObject || target->name() == *clickableObject) {
        mainObject = true;
        return true;
    }
    // A match here leaves mainObject false, so the object gets its events but onTouchHandled is
    // not reported for it.
    const auto& exceptions = clickableWithoutCallbackObjects;
    return std::find(exceptions.begin(), exceptions.end(), target->name()) != exceptions.end();
}

bool FilteredInputModule::IsClickable(const platform::Ref<GameObject>& target, const ButtonState& button,
                                      bool& mainObject) const {
    return IsClickable(target, button.PressedThisFrame(), button.ReleasedThisFrame(), mainObject);
}

void FilteredInputModule::Report(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    const auto call = callback;  // the callback may replace itself
    platform::Guarded(what, call);
}

void FilteredInputModule::PressPointer(PointerEventData& data, const platform::Ref<GameObject>& currentOverGo,
                                       bool, bool released) {
    BeginPress(data, currentOverGo);
    bool mainObject = false;
    const auto clickHandler =
        ExecuteEvents::GetEventHandler<platform::ui::IPointerClickHandler>(currentOverGo);
    auto target = ExecuteEvents::GetEventHandler<platform::ui::IPointerDownHandler>(currentOverGo);
    if (target) {
        if (IsClickable(target, true, released, mainObject)) {
            ExecuteEvents::Execute(target, data, &platform::ui::IPointerDownHandler::OnPointerDown);
        }
    } else {
        // A control that handles clicks but not pointer-down becomes the press target itself, so
        // that the release can match it with its click handler.
        target = clickHandler;
    }
    // Blocked targets are recorded too. With the filter "BackButton", a tap on "Shop" sends no
    // pointer-down, yet its release finds "Shop" as press target and reports onTouchUnhandled.
    RecordPress(data, target, currentOverGo, clickHandler);

    // A blocked drag handler never becomes the drag target, so no drag can start on it.
    const auto dragCandidate = ExecuteEvents::GetEventHandler<platform::ui::IDragHandler>(currentOverGo);
    if (IsClickable(dragCandidate, true, released, mainObject)) {
        data.pointerDrag = dragCandidate;
        ExecuteEvents::Execute(dragCandidate, data,
                               &platform::ui::IInitializePotentialDragHandler::OnInitializePotentialDrag);
    } else {
        data.pointerDrag.Reset();
    }
}

void FilteredInputModule::ReleasePointer(PointerEventData& data,
                                         const platform::Ref<GameObject>& currentOverGo, bool pressed,
                                         bool isTouch) {
    const auto pressTarget = data.pointerPress();
    bool mainObject = false;
    // Passing true for released means the result rests on the target and the filter as it is now,
    // which may have changed since the press.
    const bool clickable = IsClickable(pressTarget, pressed, true, mainObject);
    if (clickable) ExecuteEvents::Execute(pressTarget, data, &platform::ui::IPointerUpHandler::OnPointerUp);

    const auto clickHandler =
        ExecuteEvents::GetEventHandler<platform::ui::IPointerClickHandler>(currentOverGo);
    // A click needs press and release to lead to the same handler. Two empty references also
    // compare equal, so an eligible tap that found no handler ends in onTouchUnhandled.
    if (pressTarget.Get() == clickHandler.Get() && data.eligibleForClick) {
        if (clickable) {
            ExecuteEvents::Execute(pressTarget, data, &platform::ui::IPointerClickHandler::OnPointerClick);
            if (mainObject) Report(onTouchHandled, "FilteredInputModule onTouchHandled");
        } else {
            Report(onTouchUnhandled, "FilteredInputModule onTouchUnhandled");
        }
    } else if (data.pointerDrag && data.dragging && clickable) {
        // The drop is filtered by the name of the press target, not by that of the object
        // receiving it.
        ExecuteEvents::ExecuteHierarchy(currentOverGo, data, &platform::ui::IDropHandler::OnDrop);
    }
    // Runs for blocked releases as well, so the base module can close the gesture whatever the
    // filter decided.
    FinishRelease(data, currentOverGo, isTouch);
}

}  // namespace core::ui
