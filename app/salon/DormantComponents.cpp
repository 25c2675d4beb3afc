/*
 * Passes one registry through four registration calls, three for the framework extras and one for
 * the developer tools, so a caller needs a single call for the four groups.
 */
#include "app/salon/DormantComponents.h"

#include "devtools/wiring/DevToolsComponents.h"
#include "framework_extras/wiring/SalesComponents.h"
#include "framework_extras/wiring/TemplateSystemsComponents.h"
#include "framework_extras/wiring/TemplateUiComponents.h"

namespace app::salon {

void RegisterDormantComponents(platform::ComponentRegistry& registry) {
    framework_extras::wiring::RegisterSalesComponents(registry);
    framework_extras::wiring::RegisterTemplateSystemsComponents(registry);
    framework_extras::wiring::RegisterTemplateUiComponents(registry);
    devtools::RegisterDevToolsComponents(registry);
}

}  // namespace app::salon
