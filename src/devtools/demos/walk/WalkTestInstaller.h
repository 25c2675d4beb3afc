#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace devtools::demos::walk {

// Binds a walk engine as a single instance, for demo scenes whose components ask the container for it.
class WalkTestInstaller : public platform::Cloneable<WalkTestInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "WalkTestInstaller";
    template <class V>
    void Describe(V& v) {
        (void)v;
    }
};

}  // namespace devtools::demos::walk
