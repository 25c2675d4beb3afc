#pragma once

#include <memory>

#include "platform/objects/Ref.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace modules::zones::Secondary {

// A slot's marker in the scene (a scene component: held through Ref, it reads as none once destroyed).
class ISlotView {
  public:
    virtual ~ISlotView() = default;
    [[nodiscard]] virtual int Type() const = 0;
    [[nodiscard]] virtual platform::Vector3 Position() const = 0;
    [[nodiscard]] virtual platform::Quaternion Rotation() const = 0;
    // Another slot view of the same zone that must be ready before this slot can be used, or null.
    [[nodiscard]] virtual platform::Ref<ISlotView> SlotDependency() const = 0;
};

}  // namespace modules::zones::Secondary
