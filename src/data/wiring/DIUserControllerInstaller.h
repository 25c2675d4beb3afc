#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace data::account {
class UserController;
}  // namespace data::account

namespace data::wiring {

// Binds the scene's account controller as a single instance, and its initial view as the UserView.
class DIUserControllerInstaller : public platform::Cloneable<DIUserControllerInstaller>,
                                  public platform::Installer {
  public:
    platform::Ref<account::UserController> userController;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DIUserControllerInstaller";
    template <class V>
    void Describe(V& v) {
        v("userController", userController);
    }
};

}  // namespace data::wiring
