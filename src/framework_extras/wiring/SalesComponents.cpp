/*
 * Adds the sales installer to the component registry in one call, so callers need not include the
 * installer's own header.
 */
#include "framework_extras/wiring/SalesComponents.h"

#include "framework_extras/wiring/DISalesInstaller.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace framework_extras::wiring {

void RegisterSalesComponents(platform::ComponentRegistry& registry) { registry.Register<DISalesInstaller>(); }

}  // namespace framework_extras::wiring
