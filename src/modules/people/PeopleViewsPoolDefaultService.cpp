#include "modules/people/PeopleViewsPoolDefaultService.h"

#include "platform/objects/World.h"

namespace modules::people {

PeopleViewsPoolDefaultService::PeopleViewsPoolDefaultService(platform::Ref<PeopleDefaultView> viewTemplate,
                                                             platform::World& world,
                                                             platform::ContainerHandle container,
                                                             bool playing)
    : container_(world.CreateGameObject("PeopleDefaultViews")) {
    if (auto* object = container_.Get(); object && playing) world.DontDestroyOnLoad(*object);
    pool_ = std::make_unique<core::pools::InternalPool<PeopleDefaultView>>(
        std::move(viewTemplate), container_, INITIAL_SIZE, std::move(container));
}

void PeopleViewsPoolDefaultService::Dispose() {
    if (pool_) pool_->Dispose();
}

platform::Ref<Secondary::IPeopleView> PeopleViewsPoolDefaultService::Spawn(const std::string& peopleType) {
    (void)peopleType;
    if (!pool_) return nullptr;
    return pool_->Spawn();
}

void PeopleViewsPoolDefaultService::Despawn(const platform::Ref<Secondary::IPeopleView>& view) {
    auto* live = dynamic_cast<PeopleDefaultView*>(view.Get());
    if (!live || !pool_) return;
    // A view back in the pool keeps no path request and no listener of its last person.
    live->Dispose();
    live->StopListeningToNavigationEvents();
    live->StopListeningToAnimationEvents();
    pool_->Despawn(platform::Ref<PeopleDefaultView>(live));
}

}  // namespace modules::people
