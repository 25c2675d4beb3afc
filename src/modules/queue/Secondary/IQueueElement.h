#pragma once

#include "platform/values/Vector.h"

namespace modules::queue::Secondary {

// Anything that can wait in a queue; the queue tells it where to stand and how its stay ends.
class IQueueElement {
  public:
    virtual ~IQueueElement() = default;
    // True when GetCustomTimeOut replaces the queue's own waiting limit.
    [[nodiscard]] virtual bool HasCustomTimeOut() const = 0;
    // The element's place in the line, on joining and on every advance.
    virtual void OnAssignQueuePosition(platform::Vector3 worldPoint) = 0;
    // Dequeued at the front; already out of the line.
    virtual void OnFinishQueue() = 0;
    // The queue closed; the element is being removed.
    virtual void OnCloseQueue() = 0;
    // The waiting limit was reached; told once per stay, still in the line.
    virtual void OnQueueWaitTimeOut() = 0;
    // Waiting limit in seconds.
    [[nodiscard]] virtual float GetCustomTimeOut() const = 0;
};

}  // namespace modules::queue::Secondary
