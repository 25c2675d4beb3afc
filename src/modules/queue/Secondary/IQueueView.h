#pragma once

#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace modules::queue::Secondary {

// The places of a queue in the world: one per slot, front first, and the entry where elements arrive.
class IQueueView {
  public:
    virtual ~IQueueView() = default;
    [[nodiscard]] virtual int Capacity() const = 0;
    virtual void Initialize() = 0;
    [[nodiscard]] virtual platform::Vector3 GetQueueWorldPosition(int slotIndex) const = 0;
    [[nodiscard]] virtual platform::Quaternion GetQueueWorldRotation(int slotIndex) const = 0;
    [[nodiscard]] virtual platform::Vector3 GetEntryWorldPoint() const = 0;
    [[nodiscard]] virtual platform::Quaternion GetEntryWorldRotation() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace modules::queue::Secondary
