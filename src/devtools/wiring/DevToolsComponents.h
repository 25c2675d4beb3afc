#pragma once

namespace platform {
class ComponentRegistry;
}

namespace devtools {

// The developer tools' scene components: the debug overlay, its page register and the cheats.
void RegisterDevToolsComponents(platform::ComponentRegistry& registry);

}  // namespace devtools
