#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/zones/ZoneController.h"

namespace modules::zones::Primary {

// The zones of the loaded scene by instance id, in registration order. The registry owns them.
class IZonesSystem {
  public:
    using Predicate = std::function<bool(const ZoneController&)>;

    virtual ~IZonesSystem() = default;
    virtual void Initialize() = 0;
    // Disposes every zone, then empties the registry.
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    // A new, initialised zone; the registered one when the id is taken; null for an empty id or an
    // unknown template.
    virtual std::shared_ptr<ZoneController> Create(const std::string& id, const std::string& templateId) = 0;
    virtual void Remove(const std::string& id) = 0;
    [[nodiscard]] virtual std::shared_ptr<ZoneController> Find(const std::string& id) const = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<ZoneController>> Find(
        const Predicate& predicate) const = 0;
    [[nodiscard]] virtual std::shared_ptr<ZoneController> FindFirst(const Predicate& predicate) const = 0;
    // Every registered zone in registration order.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<ZoneController>>& Zones() const = 0;

    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> Find(const std::function<bool(const T&)>& predicate) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& zone : Zones()) {
            if (auto typed = std::dynamic_pointer_cast<T>(zone); typed && (!predicate || predicate(*typed))) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }
    template <class T>
    [[nodiscard]] std::shared_ptr<T> FindFirst(const std::function<bool(const T&)>& predicate) const {
        for (const auto& zone : Zones()) {
            if (auto typed = std::dynamic_pointer_cast<T>(zone); typed && (!predicate || predicate(*typed)))
                return typed;
        }
        return nullptr;
    }
};

}  // namespace modules::zones::Primary
