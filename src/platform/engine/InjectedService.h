#pragma once

#include <memory>
#include <type_traits>

#include "platform/di/DiContainer.h"
#include "platform/objects/Component.h"
#include "platform/objects/World.h"

namespace platform {

// One engine service a component takes through Inject. The container's binding wins; a component that was
// never injected (added at runtime, or by a test without a container) reads the service its world lends.
// The engine binds every service it lends into the application container, so the two agree in the game.
//
//   void Inject(DiContainer& c) override { tweens_.Inject(c); }
//   ... if (auto* tweens = tweens_.Get(*this)) ...
template <typename T>
class InjectedService {
  public:
    void Inject(DiContainer& container) {
        if (auto bound = container.TryResolve<T>()) service_ = std::move(bound);
    }
    // For a unit that is no component: the service given directly.
    void Set(std::shared_ptr<T> service) { service_ = std::move(service); }

    [[nodiscard]] bool injected() const { return service_ != nullptr; }

    // The injected service, else the one the owner's world lends, else null.
    [[nodiscard]] T* Get(const Component& owner) const {
        if (service_) return service_.get();
        const World* world = owner.GetWorld();
        return world ? FromWorld(*world) : nullptr;
    }

  private:
    static T* FromWorld(const World& world) {
        if constexpr (std::is_same_v<T, Screen>) {
            return world.screen();
        } else if constexpr (std::is_same_v<T, Input>) {
            return world.input();
        } else if constexpr (std::is_same_v<T, GestureRecognizer>) {
            return world.gestures();
        } else if constexpr (std::is_same_v<T, tween::TweenManager>) {
            return world.tweens();
        } else if constexpr (std::is_same_v<T, SceneManager>) {
            return world.scenes();
        } else if constexpr (std::is_same_v<T, ApplicationState>) {
            return world.application();
        } else {
            static_assert(sizeof(T*) == 0, "InjectedService: the world lends no such service");
        }
    }

    // Engine-owned: the engine's bindings of its own members carry no ownership, and it outlives its scenes.
    std::shared_ptr<T> service_;
};

}  // namespace platform
