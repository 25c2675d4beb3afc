#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace modules::people {
class PeopleController;
}

namespace modules::people::Primary {

// The registry of the scene's people, by person id.
class IPeopleSystem {
  public:
    using Filter = std::function<bool(const PeopleController&)>;

    virtual ~IPeopleSystem() = default;
    virtual void Initialize() = 0;
    // Despawns every person, then disposes the views pool.
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    // The last created id + 1; nothing is reserved.
    [[nodiscard]] virtual int GenerateUniqueId() const = 0;
    // The person's initialised controller (re-initialised when the id is already registered), or none.
    virtual std::shared_ptr<PeopleController> Spawn(int id, const std::string& templateId) = 0;
    virtual void Despawn(int id) = 0;
    [[nodiscard]] virtual std::shared_ptr<PeopleController> Find(int id) const = 0;
    // Every person the filter accepts, in registry order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<PeopleController>> Find(const Filter& filter) const = 0;
    [[nodiscard]] virtual std::shared_ptr<PeopleController> FindFirst(const Filter& filter) const = 0;
};

}  // namespace modules::people::Primary
