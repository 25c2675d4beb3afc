/*
 * Tells the scene component registry how to create the server and account components and how to
 * fill them from scene fields. RegisterServerComponents makes the base registrations, with
 * references to other components looked up through the resolver. UseServerAddresses then wraps two
 * of those registrations so that given addresses replace the configured ones. It must run after
 * RegisterServerComponents, because a type that is not yet registered is passed over silently, and
 * before the components it should affect are configured.
 */
#include "data/server/ServerComponents.h"

#include <functional>
#include <string>

#include "core/kernel/KernelComponents.h"
#include "core/kernel/SettingsJson.h"
#include "data/account/DIUserControllerInstaller.h"
#include "data/account/TaskAuthenticate.h"
#include "data/account/TaskLoginOrRegister.h"
#include "data/account/UserController.h"
#include "data/account/UserView.h"
#include "data/server/CallGeoIp.h"
#include "data/server/CoreServerSettings.h"
#include "data/server/CoreServerSettingsLoader.h"
#include "data/server/DICoreServerInstaller.h"
#include "data/server/GenericDownloader.h"
#include "data/server/TaskStopWebCallEngine.h"
#include "data/server/WebCallJsonEngine.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/ReferenceResolver.h"

namespace data::server {
namespace {

using Json = platform::ComponentRegistry::Json;

// Looks up a reference field by key. An absent field and an explicit null both give an empty
// reference, so the resolver is asked only when the scene names something.
template <class T>
platform::Ref<T> ResolveOne(const Json& fields, const char* key,
                            const platform::ReferenceResolver& resolver) {
    const auto it = fields.find(key);
    return it == fields.end() || it->is_null() ? platform::Ref<T>()
                                               : platform::Ref<T>(resolver.Resolve<T>(*it));
}

// Runs `adjust` on each component of `typeName` after the registered configuration.
template <class T>
void AfterConfigure(platform::ComponentRegistry& registry, const char* typeName,
                    std::function<void(T&)> adjust) {
    // An unknown type name means there is nothing to wrap, so the call has no effect and reports
    // nothing.
    const auto* entry = registry.Find(typeName);
    if (!entry) return;
    // The type is registered again under its own name with the same create function. The earlier
    // configure function is captured by copy, so the new one does not depend on the old entry
    // staying in place.
    registry.Register(
        typeName, entry->create,
        [configure = entry->configure, adjust = std::move(adjust)](
            platform::Component& component, const Json& fields, const platform::ReferenceResolver& resolver) {
            if (configure) configure(component, fields, resolver);
            // The registry hands over the base type; a component that is not a T is still
            // configured but not adjusted.
            if (auto* typed = dynamic_cast<T*>(&component)) adjust(*typed);
        });
}

// Tasks have no field handling of their own here: ConfigureTask reads the fields for each task
// type registered this way.
template <class T>
void RegisterTask(platform::ComponentRegistry& registry, const char* typeName) {
    registry.Register<T>(typeName,
                         [](T& task, const Json& fields, const platform::ReferenceResolver& resolver) {
                             core::kernel::ConfigureTask(task, fields, resolver);
                         });
}

}  // namespace

void RegisterServerComponents(platform::ComponentRegistry& registry) {
    registry.Register<DICoreServerInstaller>(
        "DICoreServerInstaller", [](DICoreServerInstaller& installer, const Json& fields,
                                    const platform::ReferenceResolver& resolver) {
            // The settings are loaded whenever an installer is configured, not once at
            // registration.
            installer.settings = CoreServerSettingsLoader::Load();
            installer.GeoIpEngine = ResolveOne<CallGeoIp>(fields, "GeoIpEngine", resolver);
            core::kernel::ReadSetting(fields, "DICoreServerInstaller", "BindUserModel",
                                      installer.BindUserModel);
        });
    registry.Register<WebCallJsonEngine>("WebCallJsonEngine");
    registry.Register<GenericDownloader>("GenericDownloader");
    registry.Register<CallGeoIp>(
        "CallGeoIp", [](CallGeoIp& geoIp, const Json& fields, const platform::ReferenceResolver&) {
            core::kernel::ReadSetting(fields, "CallGeoIp", "serviceHost", geoIp.serviceHost);
        });
    registry.Register<account::UserController>(
        "UserController", [](account::UserController& controller, const Json& fields,
                             const platform::ReferenceResolver& resolver) {
            controller.InitialView = ResolveOne<account::UserView>(fields, "InitialView", resolver);
        });
    registry.Register<account::UserView>("UserView");
    registry.Register<account::DIUserControllerInstaller>(
        "DIUserControllerInstaller", [](account::DIUserControllerInstaller& installer, const Json& fields,
                                        const platform::ReferenceResolver& resolver) {
            installer.userController =
                ResolveOne<account::UserController>(fields, "userController", resolver);
        });
    RegisterTask<TaskStopWebCallEngine>(registry, "TaskStopWebCallEngine");
    RegisterTask<account::TaskLoginOrRegister>(registry, "TaskLoginOrRegister");
    RegisterTask<account::TaskAuthenticate>(registry, "TaskAuthenticate");
}

// Each adjustment holds its own copy of the addresses, so the caller's object need not outlive
// this call.
void UseServerAddresses(platform::ComponentRegistry& registry, const ServerAddresses& addresses) {
    AfterConfigure<DICoreServerInstaller>(
        registry, "DICoreServerInstaller", [addresses](DICoreServerInstaller& installer) {
            // With no loaded settings a default object is made, so the addresses still have a
            // place to go.
            if (!installer.settings) installer.settings = std::make_shared<CoreServerSettings>();
            auto& settings = *installer.settings;
            // The selected and the production entries both get the same address, so a lookup
            // through either one leads to the given server.
            settings.serverList[settings._selectedServer] = addresses.server;
            settings.serverList[settings._productionServer] = addresses.server;
            settings._S3BucketURL = addresses.bucket;
        });
    // This runs after the "serviceHost" field has been read, so the given address wins over the
    // scene's value.
    AfterConfigure<CallGeoIp>(registry, "CallGeoIp",
                              [addresses](CallGeoIp& geoIp) { geoIp.serviceHost = addresses.geoIp; });
}

}  // namespace data::server
