#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::ui {

// Registers the scene component types of the salon's screen framework and top bar: VeskoUISystem,
// VeskoUIInstaller, ShowUpMenuAnimation, SlideBottomMenuAnimation, VeskoHeaderWidget.
void RegisterUiComponents(platform::ComponentRegistry& registry);

}  // namespace salon::ui
