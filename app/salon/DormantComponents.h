#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::app {

// The dormant features' scene components (the sales, the template systems and screens), which the game
// itself does not reach but the template scene file names.
void RegisterDormantComponents(platform::ComponentRegistry& registry);

}  // namespace salon::app
