#pragma once

namespace platform {
class ComponentRegistry;
}

namespace data::wiring {

// The splash screen, the login popups and the splash tasks, by their scene type names.
void RegisterSplashComponents(platform::ComponentRegistry& registry);

}  // namespace data::wiring
