#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/people/Secondary/IPeopleControllerFactory.h"
#include "modules/people/Secondary/IPeopleModelFactory.h"
#include "modules/people/Secondary/IPeopleViewsPoolService.h"

namespace modules::people {

// The registry of the scene's people, in the order they were registered. A person despawned while the
// registry ticks (by its own machine, say) leaves the registry at once and is destroyed after the pass.
class PeopleSystem : public Primary::IPeopleSystem {
  public:
    PeopleSystem(std::shared_ptr<Secondary::IPeopleModelFactory> modelFactory,
                 std::shared_ptr<Secondary::IPeopleControllerFactory> controllerFactory,
                 std::shared_ptr<Secondary::IPeopleViewsPoolService> viewsPoolService);
    ~PeopleSystem() override;

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    [[nodiscard]] int GenerateUniqueId() const override { return LastGeneratedId + 1; }
    std::shared_ptr<PeopleController> Spawn(int id, const std::string& templateId) override;
    void Despawn(int id) override;
    [[nodiscard]] std::shared_ptr<PeopleController> Find(int id) const override;
    [[nodiscard]] std::vector<std::shared_ptr<PeopleController>> Find(const Filter& filter) const override;
    [[nodiscard]] std::shared_ptr<PeopleController> FindFirst(const Filter& filter) const override;

    [[nodiscard]] std::size_t Count() const { return order_.size(); }

    int LastGeneratedId = 0;

  private:
    std::shared_ptr<Secondary::IPeopleModelFactory> modelFactory_;
    std::shared_ptr<Secondary::IPeopleControllerFactory> controllerFactory_;
    std::shared_ptr<Secondary::IPeopleViewsPoolService> viewsPoolService_;
    std::unordered_map<int, std::shared_ptr<PeopleController>> peopleInScene_;
    // The registered people, in registration order.
    std::vector<std::shared_ptr<PeopleController>> order_;
    // People despawned during a tick pass, kept until the pass is over.
    std::vector<std::shared_ptr<PeopleController>> despawnedInPass_;
    int tickDepth_ = 0;
    // Despawns so far: a pass looks its people up again only once one happened during it.
    std::uint64_t despawns_ = 0;
};

}  // namespace modules::people
