/*
 * Adds the user interface's component types to the given registry, from rectangles and canvases
 * through controls and layout to event handling. It is one flat run of Register calls that keeps
 * no state outside the registry.
 */
#include "platform/wiring/UiComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace platform::wiring {

// Each call passes only the type, with no reader callback such as MachineComponent has. A new
// component needs both its header above and a line here; including the header alone registers
// nothing.
void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<ui::RectTransform>();
    registry.Register<ui::Canvas>();
    registry.Register<ui::CanvasScaler>();
    registry.Register<ui::CanvasGroup>();
    registry.Register<ui::GraphicRaycaster>();
    registry.Register<ui::Image>();
    registry.Register<ui::Text>();
    registry.Register<ui::Button>();
    registry.Register<ui::Toggle>();
    registry.Register<ui::Slider>();
    registry.Register<ui::LayoutElement>();
    registry.Register<ui::LayoutGroup>();
    registry.Register<ui::ListView>();
    registry.Register<ui::Dropdown>();
    registry.Register<ui::ParticleEffect>();
    registry.Register<ui::StandaloneInputModule>();
    registry.Register<ui::ScrollRect>();
    registry.Register<ui::EventSystem>();
}

}  // namespace platform::wiring
