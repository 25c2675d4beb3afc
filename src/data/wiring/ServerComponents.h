#pragma once

#include "data/server/ServerAddresses.h"

namespace platform {
class ComponentRegistry;
}

namespace data::wiring {

// Registers the server layer's scene component types under their type names: the server object's
// DICoreServerInstaller (its settings from the server settings assets; fields "GeoIpEngine" and
// "BindUserModel"), WebCallJsonEngine, GenericDownloader and CallGeoIp ("serviceHost"); the account's
// UserController ("InitialView"), UserView and DIUserControllerInstaller ("userController"); and the tasks
// TaskStopWebCallEngine, TaskLoginOrRegister and TaskAuthenticate.
void RegisterServerComponents(platform::ComponentRegistry& registry);

// Points the registered DICoreServerInstaller and CallGeoIp at `addresses` in place of the settings assets'
// addresses: the selected and the production server and the bucket, and the geo-IP service host. Register
// the server components first.
void UseServerAddresses(platform::ComponentRegistry& registry, const server::ServerAddresses& addresses);

}  // namespace data::wiring
