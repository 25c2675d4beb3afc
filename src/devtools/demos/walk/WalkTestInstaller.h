#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace platform::pathfinding {
class Pathfinder;
}

namespace devtools::demos::walk {

// Binds a walk engine as a single instance, for demo scenes whose components ask the container for it,
// and, when the container has none, a path-finder over the scene's world, built from the scene's graphs
// when the installer starts.
class WalkTestInstaller : public platform::Cloneable<WalkTestInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;

    [[nodiscard]] const std::shared_ptr<platform::pathfinding::Pathfinder>& pathfinder() const {
        return pathfinder_;
    }

    static constexpr std::string_view kTypeName = "WalkTestInstaller";
    template <class V>
    void Describe(V& v) {
        (void)v;
    }

  protected:
    void Start() override;

  private:
    std::shared_ptr<platform::pathfinding::Pathfinder> pathfinder_;
};

}  // namespace devtools::demos::walk
