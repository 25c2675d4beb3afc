#pragma once

#include "core/assets/ISceneFinderService.h"
#include "platform/di/ContainerHandle.h"

namespace platform {
class DiContainer;
class World;
}  // namespace platform

namespace core {

// Looks tagged objects up in the world's loaded scenes; injects through the container that made it.
class SceneFinderService : public ISceneFinderService {
  public:
    explicit SceneFinderService(platform::World& world) : world_(world) {}

    void Inject(platform::DiContainer& container);

  protected:
    [[nodiscard]] platform::Ref<platform::GameObject> FindObjectWithTag(std::string_view tag) const override;
    void InjectComponent(const platform::Ref<platform::Component>& component) override;

  private:
    platform::World& world_;
    platform::ContainerHandle container_;
};

}  // namespace core
