/*
 * Registers the sale button and the example sales menu with the component registry, which must be
 * given both before it can supply them by type.
 */
#include "framework_extras/template_ui/TemplateUiComponents.h"

#include "framework_extras/template_ui/ExampleSalesMenu.h"
#include "framework_extras/template_ui/SaleButton.h"
#include "platform/scenes/ComponentRegistry.h"

namespace framework_extras::template_ui {

void RegisterTemplateUiComponents(platform::ComponentRegistry& registry) {
    registry.Register<SaleButton>();
    registry.Register<ExampleSalesMenu>();
}

}  // namespace framework_extras::template_ui
