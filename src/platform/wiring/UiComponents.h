#pragma once

namespace platform {
class ComponentRegistry;
}  // namespace platform

namespace platform::wiring {

// Registers the interface component types for scene and template files under their type names:
// RectTransform, Canvas, CanvasScaler, CanvasGroup, GraphicRaycaster, Image, Text, Button, Toggle,
// Slider, ScrollRect, LayoutElement, ParticleEffect, EventSystem, StandaloneInputModule.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace platform::wiring
