#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace platform {
class GameObject;
}

namespace salon::rules {

// Binds IVfxService to VfxService as a single instance over the authored pools' parent, the bound
// VfxSettings and the container.
class VfxModuleInstaller : public platform::Cloneable<VfxModuleInstaller>, public platform::Installer {
  public:
    platform::Ref<platform::GameObject> poolsParent;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "VfxModuleInstaller";
    template <class V>
    void Describe(V& v) {
        v("poolsParent", poolsParent);
    }
};

}  // namespace salon::rules
