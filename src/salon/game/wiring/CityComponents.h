#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game::city {

void RegisterCityComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::city
