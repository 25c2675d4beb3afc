/*
 * Hands two debug settings objects to the container, creating a default for either one that is
 * unset.
 */
#include "data/server/DebugSettings.h"

#include "platform/di/DiContainer.h"

namespace data::server {

void DebugSettings::InstallBindings(platform::DiContainer& container) {
    // Runs before the binding so that no null instance is bound; the default stays in the field,
    // and a second install reuses it.
    if (!webCallEngineSettings) webCallEngineSettings = std::make_shared<WebCallJsonEngineSettings>();
    if (!assertionSystemSettings) assertionSystemSettings = std::make_shared<core::AssertionSystemSettings>();
    container.Bind<WebCallJsonEngineSettings>().FromInstance(webCallEngineSettings);
    container.Bind<core::AssertionSystemSettings>().FromInstance(assertionSystemSettings);
}

}  // namespace data::server
