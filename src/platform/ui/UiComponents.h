#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class ComponentRegistry;
class SceneFields;
}  // namespace platform

namespace platform::ui {

class StandaloneInputModule;

// Registers the interface component types for scene and template files under their type names:
// RectTransform, Canvas, CanvasScaler, CanvasGroup, GraphicRaycaster, Image, Text, Button, Toggle,
// Slider, ScrollRect, LayoutElement, ParticleEffect, EventSystem, StandaloneInputModule. Their fields are
// their members' names; ScrollRect's "content" and "viewport" and EventSystem's "firstSelectedGameObject"
// are references.
void RegisterUiComponents(ComponentRegistry& registry);

// The standalone module's fields, for modules that derive from it.
void ConfigureStandaloneInputModule(StandaloneInputModule& module, const SceneFields& fields);

}  // namespace platform::ui
