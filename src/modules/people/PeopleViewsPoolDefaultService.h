#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pools/InternalPool.h"
#include "modules/people/PeopleDefaultView.h"
#include "modules/people/Secondary/IPeopleViewsPoolService.h"
#include "platform/di/ContainerHandle.h"

namespace platform {
class World;
}

namespace modules::people {

// Default views of every type from one pool under the object "PeopleDefaultViews", which survives scene
// loads while the game plays. The pool grows when every view is in use.
class PeopleViewsPoolDefaultService : public Secondary::IPeopleViewsPoolService {
  public:
    static constexpr int INITIAL_SIZE = 10;

    PeopleViewsPoolDefaultService(platform::Ref<PeopleDefaultView> viewTemplate, platform::World& world,
                                  platform::ContainerHandle container, bool playing = true);

    void Initialize() override {}
    // Destroys the pooled views.
    void Dispose() override;
    [[nodiscard]] platform::Ref<Secondary::IPeopleView> Spawn(const std::string& peopleType) override;
    void Despawn(const platform::Ref<Secondary::IPeopleView>& view) override;

    [[nodiscard]] const platform::Ref<platform::GameObject>& Container() const { return container_; }
    [[nodiscard]] int Size() const { return pool_ ? pool_->Size() : 0; }

  private:
    platform::Ref<platform::GameObject> container_;
    std::unique_ptr<core::pools::InternalPool<PeopleDefaultView>> pool_;
    // Views handed out and not yet returned: Despawn touches no other object.
    std::vector<platform::Ref<PeopleDefaultView>> inUse_;
};

}  // namespace modules::people
