#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "services/purchases/InAppSettings.h"

namespace services::purchases {
class InAppSystem;
class NativeInAppSystemEngine;
}  // namespace services::purchases

namespace services::wiring {

// Binds the purchase services, each as one instance: the scene's native store, the store settings, the
// scene's store purchase system and a new in-game purchase system.
class DIInAppInstaller : public platform::Cloneable<DIInAppInstaller>, public platform::Installer {
  public:
    std::shared_ptr<purchases::InAppSettings> settings;
    platform::Ref<purchases::InAppSystem> inAppSystem;
    platform::Ref<purchases::NativeInAppSystemEngine> engineInAppSystem;

    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIInAppInstaller";
    template <class V>
    void Describe(V& v) {
        v("settings", settings);
        v("inAppSystem", inAppSystem);
        v("engineInAppSystem", engineInAppSystem);
    }
};

}  // namespace services::wiring
