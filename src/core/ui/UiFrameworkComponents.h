#pragma once

namespace platform {
class ComponentRegistry;
}

namespace core::ui {

// Registers the interface framework's scene component types: FilteredInputModule (the standalone
// module's fields, plus "clickableObject" (text or null) and "clickableWithoutCallbackObjects" (array of
// texts)) and DIEventSystemInstaller ("inputModule", a reference). The platform's interface types are
// registered by platform::ui::RegisterUiComponents.
void RegisterUiFrameworkComponents(platform::ComponentRegistry& registry);

}  // namespace core::ui
