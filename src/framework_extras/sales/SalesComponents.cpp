/*
 * Enters the sales installer in the component registry that the caller passes in.
 */
#include "framework_extras/sales/SalesComponents.h"

#include "framework_extras/sales/DISalesInstaller.h"
#include "platform/scenes/ComponentRegistry.h"

namespace framework_extras::sales {

void RegisterSalesComponents(platform::ComponentRegistry& registry) { registry.Register<DISalesInstaller>(); }

}  // namespace framework_extras::sales
