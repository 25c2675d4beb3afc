#include "app/salon/DormantComponents.h"

#include "devtools/wiring/DevToolsComponents.h"
#include "framework_extras/wiring/SalesComponents.h"
#include "framework_extras/wiring/TemplateSystemsComponents.h"
#include "framework_extras/wiring/TemplateUiComponents.h"

namespace salon::app {

void RegisterDormantComponents(platform::ComponentRegistry& registry) {
    framework_extras::sales::RegisterSalesComponents(registry);
    framework_extras::systems::RegisterTemplateSystemsComponents(registry);
    framework_extras::template_ui::RegisterTemplateUiComponents(registry);
    devtools::RegisterDevToolsComponents(registry);
}

}  // namespace salon::app
