#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game::time {

void RegisterTimeComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::time
