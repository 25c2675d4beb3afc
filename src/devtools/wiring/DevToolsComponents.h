#pragma once

namespace platform {
class ComponentRegistry;
}

namespace devtools {

// The developer tools' scene components: the debug overlay and its page register.
void RegisterDevToolsComponents(platform::ComponentRegistry& registry);

}  // namespace devtools
