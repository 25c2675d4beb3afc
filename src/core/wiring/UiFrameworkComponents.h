#pragma once

namespace platform {
class ComponentRegistry;
}

namespace core::wiring {

// Registers the interface framework's scene component types: FilteredInputModule (the standalone
// module's fields, plus "clickableObject" (text or null) and "clickableWithoutCallbackObjects" (array of
// texts)) and DIEventSystemInstaller ("inputModule", a reference); UISystem, TaskInitializeUi,
// DIUIInstaller, TextLocalize, iPadCanvasScaler, SceneCamera, the buttons (their fields by name) and the
// audio components (core::audio::RegisterAudioComponents). The platform's interface types are registered
// by platform::ui::RegisterUiComponents.
void RegisterUiFrameworkComponents(platform::ComponentRegistry& registry);

}  // namespace core::wiring
