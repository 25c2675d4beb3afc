#pragma once

namespace platform {
class ComponentRegistry;
}

namespace devtools {

// The developer tools' scene components: the debug overlay, its page register, the cheats and the demos'
// components (the state-machine demo's actions register with its machine library: RegisterFsmDemoActions).
void RegisterDevToolsComponents(platform::ComponentRegistry& registry);

}  // namespace devtools
