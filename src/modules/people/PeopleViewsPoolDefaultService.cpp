/*
 * Lends person views from a single pool and keeps a list of those on loan. Spawn adds a view to
 * the list; Despawn accepts only a view on that list, resets it and returns it to the pool. The
 * requested people type has no effect on the view given.
 */
#include "modules/people/PeopleViewsPoolDefaultService.h"

#include <algorithm>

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
    // With the list empty, a Despawn arriving after this finds no match and leaves the pool alone.
    inUse_.clear();
    if (pool_) pool_->Dispose();
}

platform::Ref<Secondary::IPeopleView> PeopleViewsPoolDefaultService::Spawn(const std::string& peopleType) {
    (void)peopleType;
    if (!pool_) return nullptr;
    auto view = pool_->Spawn();
    if (view.Get()) inUse_.push_back(view);
    return view;
}

void PeopleViewsPoolDefaultService::Despawn(const platform::Ref<Secondary::IPeopleView>& view) {
    // A null reference or a view of another class leaves this null, and the search below then
    // matches nothing.
    auto* live = dynamic_cast<PeopleDefaultView*>(view.Get());
    const auto handedOut = std::find_if(inUse_.begin(), inUse_.end(),
                                        [live](const auto& ref) { return live && ref.Get() == live; });
    if (handedOut == inUse_.end() || !pool_) return;
    // Taken off the list before the reset, so a second Despawn of the same view stops at the check
    // above.
    inUse_.erase(handedOut);
    // A view back in the pool keeps no path request and no listener of its last person.
    live->Dispose();
    live->StopListeningToNavigationEvents();
    live->StopListeningToAnimationEvents();
    pool_->Despawn(platform::Ref<PeopleDefaultView>(live));
}

}  // namespace modules::people
