#pragma once

namespace platform {
class ComponentRegistry;
}

namespace app::salon {

// The scene components the game itself does not reach but its scene files name: the dormant features'
// (the sales, the template systems and screens) and the developer tools' (the debug overlay).
void RegisterDormantComponents(platform::ComponentRegistry& registry);

}  // namespace app::salon
