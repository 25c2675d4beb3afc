#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "modules/queue/Secondary/IQueueElement.h"

namespace modules::queue {

// The line itself. Elements are held weakly and compared by identity: an element that is destroyed while
// waiting stays in the line as an empty entry.
struct QueueModel {
    using Element = std::weak_ptr<Secondary::IQueueElement>;

    explicit QueueModel(std::int32_t capacity_) : capacity(capacity_) {}
    QueueModel(std::int32_t capacity_, float timeOutDuration_)
        : capacity(capacity_), hasTimeOut(true), timeOutDuration(timeOutDuration_) {}

    std::int32_t capacity = 0;
    std::vector<Element> queue;  // front first
    std::map<Element, float, std::owner_less<>> timeOnQueue;
    bool isOpen = false;
    bool hasTimeOut = false;
    float timeOutDuration = 0;
};

}  // namespace modules::queue
