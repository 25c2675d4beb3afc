/*
 * Claims are bare owner addresses compared by identity and never dereferenced; since a second
 * claim by the same owner is refused, each owner stands in the list at most once and Release has a
 * single entry to erase.
 */
#include "platform/pathfinding/Path.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace platform::pathfinding {

void Path::Claim(const void* owner) {
    if (IsClaimedBy(owner)) {
        Log::Error("#Pathfinding# A path was claimed twice by the same owner");
        return;
    }
    claims_.push_back(owner);
}

void Path::Release(const void* owner) {
    const auto found = std::ranges::find(claims_, owner);
    if (found == claims_.end()) {
        Log::Error("#Pathfinding# A path was released by an owner that had not claimed it");
        return;
    }
    claims_.erase(found);
}

bool Path::IsClaimedBy(const void* owner) const { return std::ranges::find(claims_, owner) != claims_.end(); }

}  // namespace platform::pathfinding
