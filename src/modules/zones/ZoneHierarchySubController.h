#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/zones/ZoneSubController.h"

namespace modules::zones {

// A zone's place in the zone tree: its parent and its children, in the order they were added. Zones are
// owned by the registry; the tree refers to them weakly.
class ZoneHierarchySubController : public ZoneSubController {
  public:
    using Filter = std::function<bool(const ZoneController&)>;

    using ZoneSubController::ZoneSubController;

    [[nodiscard]] std::shared_ptr<ZoneController> ParentZone() const { return parentZone_.lock(); }
    // The children still alive, in order.
    [[nodiscard]] std::vector<std::shared_ptr<ZoneController>> Children() const;

    // Links the child under this zone (its view shown or hidden by this zone's built state). Null, a
    // child already listed, this zone itself or one of its ancestors is ignored.
    void Add(const std::shared_ptr<ZoneController>& child);
    // Unlists the child; it becomes a root.
    void Remove(const std::shared_ptr<ZoneController>& child);
    // Stores the parent, then shows this zone's view when the parent is null or built, else hides it.
    void SetParent(const std::shared_ptr<ZoneController>& parent);

    // Direct children accepted by the filter, in child order.
    [[nodiscard]] std::vector<std::shared_ptr<ZoneController>> Find(const Filter& filter) const;
    [[nodiscard]] std::shared_ptr<ZoneController> Find(const std::string& id) const;

    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> Find(const std::function<bool(const T&)>& filter) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& child : Children()) {
            if (auto typed = std::dynamic_pointer_cast<T>(child); typed && (!filter || filter(*typed))) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> FindAll() const {
        return Find<T>(nullptr);
    }
    template <class T>
    [[nodiscard]] std::shared_ptr<T> FindFirst(const std::function<bool(const T&)>& filter) const {
        for (const auto& child : Children()) {
            if (auto typed = std::dynamic_pointer_cast<T>(child); typed && (!filter || filter(*typed)))
                return typed;
        }
        return nullptr;
    }
    // From this zone itself up through its parents: the first of type T the filter accepts; null at the
    // root. Defined in ZoneController.h.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> FindParent(const std::function<bool(const T&)>& filter = nullptr) const;

  private:
    std::weak_ptr<ZoneController> parentZone_;
    std::vector<std::weak_ptr<ZoneController>> children_;
};

}  // namespace modules::zones
