/*
 * Reads the selection from the event system and keeps a pointer's press memory.
 */
#include "platform/ui/PointerEventData.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace platform::ui {

Ref<GameObject> BaseEventData::selectedObject() const {
    const auto system = eventSystem.Get();
    return system ? system->currentSelectedGameObject() : Ref<GameObject>();
}

void PointerEventData::SetPointerPress(const Ref<GameObject>& object) {
    const Ref<GameObject> next = object.Get();
    // Setting the same object again must not overwrite lastPress: after A, B, B it is still A.
    if (next == pointerPress_) return;
    lastPress_ = pointerPress_;
    pointerPress_ = next;
}

// The current press is not carried over, only lastPress.
void PointerEventData::CopyClickHistoryFrom(const PointerEventData& other) {
    lastPress_ = other.lastPress_;
    clickCount = other.clickCount;
    clickTime = other.clickTime;
}

}  // namespace platform::ui
