/*
 * Fills the component registry with the server and account types, and lets a caller replace the
 * server addresses. The replacement is a pair of hooks that run after DICoreServerInstaller or
 * CallGeoIp has been configured, so they overwrite what the settings loader or the scene supplied.
 */
#include "data/wiring/ServerComponents.h"

#include "data/account/TaskLoginOrRegister.h"
#include "data/account/UserController.h"
#include "data/account/UserView.h"
#include "data/calls/TaskAuthenticate.h"
#include "data/server/CallGeoIp.h"
#include "data/server/CoreServerSettings.h"
#include "data/server/CoreServerSettingsLoader.h"
#include "data/server/GenericDownloader.h"
#include "data/server/TaskStopWebCallEngine.h"
#include "data/server/WebCallJsonEngine.h"
#include "data/wiring/DICoreServerInstaller.h"
#include "data/wiring/DIUserControllerInstaller.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace data::wiring {

using namespace data::server;

void RegisterServerComponents(platform::ComponentRegistry& registry) {
    // The reader is ignored in this step: the settings come from the loader, not from scene
    // fields.
    registry.Register<DICoreServerInstaller>(
        [](DICoreServerInstaller& installer, platform::SceneFieldReader&) {
            installer.settings = CoreServerSettingsLoader::Load();
        });
    registry.Register<WebCallJsonEngine>();
    registry.Register<GenericDownloader>();
    registry.Register<CallGeoIp>();
    // DIUserControllerInstaller binds a UserController and that controller's InitialView as the
    // UserView, so these three types belong together.
    registry.Register<account::UserController>();
    registry.Register<account::UserView>();
    registry.Register<DIUserControllerInstaller>();
    registry.Register<TaskStopWebCallEngine>();
    registry.Register<account::TaskLoginOrRegister>();
    registry.Register<calls::TaskAuthenticate>();
}

void UseServerAddresses(platform::ComponentRegistry& registry, const ServerAddresses& addresses) {
    // The addresses are copied into both hooks, which do not depend on the caller's object staying
    // alive.
    registry.AfterConfigure<DICoreServerInstaller>(
        "DICoreServerInstaller", [addresses](DICoreServerInstaller& installer) {
            // The settings may be null at this point; a default object then takes the addresses.
            if (!installer.settings) installer.settings = std::make_shared<CoreServerSettings>();
            auto& settings = *installer.settings;
            // Both entries get the same address, so selecting either one leads to the same server.
            settings.serverList[settings.selectedServer_] = addresses.server;
            settings.serverList[settings.productionServer_] = addresses.server;
            settings._S3BucketURL = addresses.bucket;
        });
    registry.AfterConfigure<CallGeoIp>(
        "CallGeoIp", [addresses](CallGeoIp& geoIp) { geoIp.serviceHost = addresses.geoIp; });
}

}  // namespace data::wiring
