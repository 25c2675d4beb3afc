/*
 * Gives input modules shared helpers: access to the world's input and clock, choice of raycast hit
 * and move direction, hover tracking, and reusable event objects. Hover state lives in the pointer
 * event's pointerEnter and hovered list, which HandlePointerExitAndEnter updates as it sends exit
 * and enter events. World lookups fall back to null or 0 without a world.
 */
#include "platform/ui/BaseInputModule.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/PointerEventData.h"

namespace platform::ui {

Ref<EventSystem> BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

const Input* BaseInputModule::input() const {
    const World* world = GetWorld();
    return world ? world->input() : nullptr;
}

float BaseInputModule::unscaledTime() const {
    const World* world = GetWorld();
    return world ? world->clock().realtimeSinceStartup() : 0.0f;
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const auto& result : results) {
        if (result.isValid()) return result;
    }
    return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    // Comparing squares needs no root: (0.3, 0.4) has 0.25, below 0.36 for a dead zone of 0.6, so
    // it gives None.
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    // A tie goes to the vertical axis: (0.5, 0.5) is Up.
    if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

Ref<GameObject> BaseInputModule::FindCommonRoot(const Ref<GameObject>& a, const Ref<GameObject>& b) {
    // Climbing outward from the first object finds the nearest shared ancestor; either object may
    // itself be the answer.
    for (auto first = a.Get(); first; first = first->parent().Get()) {
        for (auto second = b.Get(); second; second = second->parent().Get()) {
            if (first == second) return first;
        }
    }
    return {};
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, const Ref<GameObject>& enterRef) {
    const auto newEnter = enterRef.Get();
    const auto entered = data.pointerEnter.Get();
    if (!newEnter || !entered) {
        const auto hovered = std::exchange(data.hovered, {});
        for (const auto& object : hovered)
            ExecuteEvents::Execute(object, data, &IPointerExitHandler::OnPointerExit);
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (entered == newEnter) return;
    // Moving between two children of one panel sends nothing to the panel. With no previous object
    // this is null, and enter events go all the way up.
    const auto commonRoot = FindCommonRoot(entered, newEnter).Get();
    for (auto object = entered; object && object != commonRoot; object = object->parent().Get()) {
        ExecuteEvents::Execute(object, data, &IPointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [&](const Ref<GameObject>& ref) { return ref.Get() == object; });
    }
    // Changed between the two loops, so exit handlers still see the old object and enter handlers
    // the new one.
    data.pointerEnter = newEnter;
    for (auto object = newEnter; object && object != commonRoot; object = object->parent().Get()) {
        ExecuteEvents::Execute(object, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(object);
    }
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float deadZone) {
    // A fresh value clears the used flag; the returned reference is overwritten by the next call.
    axisEventData_ = AxisEventData(eventSystem());
    axisEventData_.moveVector = {x, y};
    axisEventData_.moveDir = DetermineMoveDirection(x, y, deadZone);
    return axisEventData_;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    baseEventData_ = BaseEventData(eventSystem());
    return baseEventData_;
}

}  // namespace platform::ui
