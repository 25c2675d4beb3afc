#pragma once

#include <memory>

namespace platform {
class DiContainer;
class Scene;
}  // namespace platform

namespace core::kernel {

// Keeps the current scene's container for code that has no other way to it. Held weakly: the slot never
// keeps a scene's container alive after its scene.
class InjectionSystem {
  public:
    InjectionSystem() = delete;

    // Stores the scene's container, or nothing when the scene is absent.
    static void UpdateContext(const std::shared_ptr<platform::Scene>& context);
    [[nodiscard]] static std::shared_ptr<platform::DiContainer> Container();
    static void SetContainer(const std::shared_ptr<platform::DiContainer>& container);

  private:
    static std::weak_ptr<platform::DiContainer>& Slot();
};

}  // namespace core::kernel
