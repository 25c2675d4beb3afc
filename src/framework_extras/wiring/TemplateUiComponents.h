#pragma once

namespace platform {
class ComponentRegistry;
}

namespace framework_extras::wiring {

// The template screens, their widgets and the example gameplay components.
void RegisterTemplateUiComponents(platform::ComponentRegistry& registry);

}  // namespace framework_extras::wiring
