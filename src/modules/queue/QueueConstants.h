/*
 * Holds the sentinel values that queue code returns when it has no real answer: a null element, a
 * negative time, and 999 in each component of a place.
 */
#pragma once

#include <memory>

#include "modules/queue/Secondary/IQueueElement.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace modules::queue {

struct QueueConstants {
    static constexpr int INVALID_INDEX = -1;
    static inline const std::shared_ptr<Secondary::IQueueElement> NO_ELEMENT{};
    static constexpr float NO_TIME = -1.0f;
    static constexpr platform::Vector3 INVALID_QUEUE_POSITION{999, 999, 999};
    static constexpr platform::Quaternion INVALID_QUEUE_ROTATION{999, 999, 999, 999};
};

}  // namespace modules::queue
