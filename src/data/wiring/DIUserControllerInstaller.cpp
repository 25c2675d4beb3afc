#include "data/wiring/DIUserControllerInstaller.h"

#include "data/account/UserController.h"
#include "data/account/UserView.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace data::wiring {

void DIUserControllerInstaller::InstallBindings(platform::DiContainer& container) {
    const auto controller = userController.Get();
    if (!controller) {
        platform::Log::Error("DIUserControllerInstaller has no UserController to bind");
        return;
    }
    // The container initialises and disposes the instance by its lifecycle interfaces; binding those as
    // keys would collide with every other lifecycle object.
    container.Bind<account::UserController>().FromInstance(userController);
    if (controller->InitialView) {
        container.Bind<account::UserView>().FromInstance(controller->InitialView);
    } else {
        platform::Log::Error("DIUserControllerInstaller: the UserController has no initial view");
    }
}

}  // namespace data::wiring
