#pragma once

namespace platform {
class ComponentRegistry;
}

namespace data::server {

// Registers the server layer's scene component types under their type names: the server object's
// DICoreServerInstaller (its settings from the server settings assets; fields "GeoIpEngine" and
// "BindUserModel"), WebCallJsonEngine, GenericDownloader and CallGeoIp ("serviceHost"); the account's
// UserController ("InitialView"), UserView and DIUserControllerInstaller ("userController"); and the tasks
// TaskStopWebCallEngine, TaskLoginOrRegister and TaskAuthenticate.
void RegisterServerComponents(platform::ComponentRegistry& registry);

}  // namespace data::server
