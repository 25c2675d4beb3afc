#pragma once

namespace platform {
class ComponentRegistry;
}

namespace framework_extras::wiring {

// The template's installers and its start-up task, by name for scene files.
void RegisterTemplateSystemsComponents(platform::ComponentRegistry& registry);

}  // namespace framework_extras::wiring
