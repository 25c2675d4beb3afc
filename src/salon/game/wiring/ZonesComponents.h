#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game::zones {

void RegisterZonesComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::zones
