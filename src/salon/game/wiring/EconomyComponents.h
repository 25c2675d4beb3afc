#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game::economy {

void RegisterEconomyComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::economy
