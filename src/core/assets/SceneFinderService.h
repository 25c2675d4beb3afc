#pragma once

#include "core/assets/ISceneFinderService.h"
#include "platform/di/ContainerHandle.h"

namespace platform {
class DiContainer;
class Engine;
}  // namespace platform

namespace core::util {

// Looks tagged objects up in the engine's loaded scenes; injects through the container that made it.
class SceneFinderService : public ISceneFinderService {
  public:
    explicit SceneFinderService(platform::Engine& engine) : engine_(engine) {}

    void Inject(platform::DiContainer& container);

  protected:
    [[nodiscard]] platform::Ref<platform::GameObject> FindObjectWithTag(std::string_view tag) const override;
    void InjectComponent(const platform::Ref<platform::Component>& component) override;

  private:
    platform::Engine& engine_;
    platform::ContainerHandle _container;
};

}  // namespace core::util
