/*
 * Reads a queue's places from the children of its scene object and answers position and rotation
 * queries from them. Initialize must run first, because until the scan has filled the places and
 * the entry, queries give the invalid sentinels. Children added or reordered later are not seen
 * until the next scan.
 */
#include "modules/queue/QueueView.h"

#include <algorithm>
#include <cstdio>

#include "modules/queue/QueueConstants.h"

namespace modules::queue {

namespace {

std::string PlaceName(std::size_t index) {
    char text[24];
    // Counts from one and pads to two digits: index 0 gives "01", 9 gives "10" and 99 gives "100".
    std::snprintf(text, sizeof text, "%02zu", index + 1);
    return text;
}

}  // namespace

void QueueView::Initialize() { ScanPoints(); }

void QueueView::ScanPoints() {
    points.clear();
    entryPoint = {};
    const auto owner = gameObject().Get();
    if (!owner) return;
    const auto children = owner->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto child = children[i].Get();
        if (!child) continue;
        // An only child is therefore the entry and leaves no places.
        if (i + 1 == children.size()) {
            child->SetName("Entry");
            entryPoint = children[i];
        } else {
            // The name follows the child index, not the slot: if the second of four children is
            // gone, slots 0 and 1 are named "01" and "03".
            child->SetName(PlaceName(i));
            points.push_back(children[i]);
        }
    }
}

platform::GameObject* QueueView::PointAt(int slotIndex) const {
    // Needed before the clamp, whose upper bound would be -1 here, below its lower bound.
    if (points.empty()) return nullptr;
    const int last = static_cast<int>(points.size()) - 1;
    // With five places, index 7 gives slot 4 and -1 gives slot 0. The result is still null if that
    // object is gone.
    return points[static_cast<std::size_t>(std::clamp(slotIndex, 0, last))].Get();
}

platform::Vector3 QueueView::GetQueueWorldPosition(int slotIndex) const {
    const auto point = PointAt(slotIndex);
    return point ? point->transform().position() : QueueConstants::INVALID_QUEUE_POSITION;
}

platform::Quaternion QueueView::GetQueueWorldRotation(int slotIndex) const {
    const auto point = PointAt(slotIndex);
    return point ? point->transform().rotation() : QueueConstants::INVALID_QUEUE_ROTATION;
}

platform::Vector3 QueueView::GetEntryWorldPoint() const {
    const auto entry = entryPoint.Get();
    return entry ? entry->transform().position() : QueueConstants::INVALID_QUEUE_POSITION;
}

platform::Quaternion QueueView::GetEntryWorldRotation() const {
    const auto entry = entryPoint.Get();
    return entry ? entry->transform().rotation() : QueueConstants::INVALID_QUEUE_ROTATION;
}

}  // namespace modules::queue
