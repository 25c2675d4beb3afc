#pragma once

#include <memory>

#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace modules::zones::Secondary {

// A slot's marker in the scene.
class ISlotView {
  public:
    virtual ~ISlotView() = default;
    [[nodiscard]] virtual int Type() const = 0;
    [[nodiscard]] virtual platform::Vector3 Position() const = 0;
    [[nodiscard]] virtual platform::Quaternion Rotation() const = 0;
    // Another slot view of the same zone that must be ready before this slot can be used, or null.
    [[nodiscard]] virtual std::shared_ptr<ISlotView> SlotDependency() const = 0;
};

}  // namespace modules::zones::Secondary
