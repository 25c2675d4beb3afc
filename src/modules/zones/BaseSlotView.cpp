/*
 * Reads the slot's pose from the component's transform at each call, and returns
 * default-constructed values when there is no transform.
 */
#include "modules/zones/BaseSlotView.h"

#include "platform/objects/Transform.h"

namespace modules::zones {

platform::Vector3 BaseSlotView::Position() const {
    const auto* own = transform();
    return own ? own->position() : platform::Vector3{};
}

platform::Quaternion BaseSlotView::Rotation() const {
    const auto* own = transform();
    return own ? own->rotation() : platform::Quaternion{};
}

}  // namespace modules::zones
