#include "devtools/wiring/DevToolsComponents.h"

#include "devtools/overlay/GameEditor.h"
#include "devtools/pages/GameEditorRegister.h"
#include "platform/scenes/ComponentRegistry.h"

namespace devtools {

void RegisterDevToolsComponents(platform::ComponentRegistry& registry) {
    registry.Register<overlay::GameEditor>();
    registry.Register<pages::GameEditorRegister>();
}

}  // namespace devtools
