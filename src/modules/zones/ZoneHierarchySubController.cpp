/*
 * Links zones into a tree: Add checks for duplicates and loops, then writes both the child's link
 * up and this zone's child list, and Remove undoes both. The links are weak, so reads lock them
 * first and zones already destroyed drop out of the results.
 */
#include "modules/zones/ZoneHierarchySubController.h"

#include <algorithm>

#include "modules/zones/ZoneController.h"
#include "platform/log/Log.h"

namespace modules::zones {

// The result holds strong references, so the children outlive a caller's walk even if the tree
// changes meanwhile.
std::vector<std::shared_ptr<ZoneController>> ZoneHierarchySubController::Children() const {
    std::vector<std::shared_ptr<ZoneController>> alive;
    alive.reserve(children_.size());
    for (const auto& child : children_) {
        if (auto locked = child.lock()) alive.push_back(std::move(locked));
    }
    return alive;
}

void ZoneHierarchySubController::Add(const std::shared_ptr<ZoneController>& child) {
    if (!child || !child->Hierarchy()) return;
    const auto listed = std::ranges::any_of(children_, [&](const auto& c) { return c.lock() == child; });
    const auto self = zone.weak_from_this().lock();
    if (listed || !self) return;
    // A child that is this zone or one of its ancestors would make the tree a loop.
    for (auto ancestor = self; ancestor;
         ancestor = ancestor->Hierarchy() ? ancestor->Hierarchy()->ParentZone() : nullptr) {
        // Example: with A over B over C, adding A under C walks C, B, A and stops here.
        if (ancestor == child) {
            platform::Log::Error("#Zones# Zone " + child->model()->id + " cannot be a child of " +
                                 zone.model()->id + ": the hierarchy would loop");
            return;
        }
    }
    child->Hierarchy()->SetParent(self);
    children_.push_back(child);
}

void ZoneHierarchySubController::Remove(const std::shared_ptr<ZoneController>& child) {
    if (!child) return;
    const auto erased = std::erase_if(children_, [&](const auto& c) { return c.lock() == child; });
    // Only a child that was listed here loses its parent. The link is cleared directly, not
    // through SetParent, so a hidden view stays hidden.
    if (erased > 0 && child->Hierarchy()) child->Hierarchy()->parentZone_.reset();
}

void ZoneHierarchySubController::SetParent(const std::shared_ptr<ZoneController>& parent) {
    parentZone_ = parent;
    const auto& view = zone.baseView();
    if (!view) return;
    if (!parent || parent->IsBuilt()) {
        view->Show();
    } else {
        view->Hide();
    }
}

std::vector<std::shared_ptr<ZoneController>> ZoneHierarchySubController::Find(const Filter& filter) const {
    std::vector<std::shared_ptr<ZoneController>> found;
    for (const auto& child : Children()) {
        if (!filter || filter(*child)) found.push_back(child);
    }
    return found;
}

std::shared_ptr<ZoneController> ZoneHierarchySubController::Find(const std::string& id) const {
    for (const auto& child : Children()) {
        if (child->model()->id == id) return child;
    }
    return nullptr;
}

}  // namespace modules::zones
