/*
 * Declares an installer with two scene fields that differ when empty: settings are replaced by
 * defaults, while a missing system is only reported.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "services/video/AdNetworkSettings.h"

namespace services::video {
// A forward declaration is enough for the Ref field; the .cpp includes the full type for binding.
class VideoAdSystem;
}  // namespace services::video

namespace services::wiring {

// Binds the ad-network settings and the scene's VideoAdSystem, each as one instance.
class DIVideoAdInstaller : public platform::Cloneable<DIVideoAdInstaller>, public platform::Installer {
  public:
    std::shared_ptr<video::AdNetworkSettings> settings;
    // Must be set by the scene, since InstallBindings doesn't create one.
    platform::Ref<video::VideoAdSystem> videoAdSystem;

    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIVideoAdInstaller";
    template <class V>
    void Describe(V& v) {
        v("settings", settings);
        v("videoAdSystem", videoAdSystem);
    }
};

}  // namespace services::wiring
