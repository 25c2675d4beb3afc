#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::ui {

// The salon's buttons and tabs (the video buttons among them), the screens' star effect and the boot scene's
// splash, by their scene type names.
void RegisterUiButtonComponents(platform::ComponentRegistry& registry);

}  // namespace salon::ui
