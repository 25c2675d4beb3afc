#include "platform/ui/PointerEventData.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace platform::ui {

std::shared_ptr<GameObject> BaseEventData::selectedObject() const {
    const auto system = eventSystem.Get();
    return system ? system->currentSelectedGameObject() : nullptr;
}

void PointerEventData::SetPointerPress(const std::shared_ptr<GameObject>& object) {
    const Ref<GameObject> next(object);
    if (next == pointerPress_) return;
    lastPress_ = pointerPress_;
    pointerPress_ = next;
}

void PointerEventData::CopyClickHistoryFrom(const PointerEventData& other) {
    lastPress_ = other.lastPress_;
    clickCount = other.clickCount;
    clickTime = other.clickTime;
}

}  // namespace platform::ui
