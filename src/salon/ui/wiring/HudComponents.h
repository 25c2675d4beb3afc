#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::ui {

// The top bar's counters and managers badge.
void RegisterHudComponents(platform::ComponentRegistry& registry);

}  // namespace salon::ui
