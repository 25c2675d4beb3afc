#include "devtools/wiring/DevToolsComponents.h"

#include "devtools/cheats/SystemHacks.h"
#include "devtools/overlay/GameEditor.h"
#include "devtools/pages/GameEditorRegister.h"
#include "platform/scenes/ComponentRegistry.h"

namespace devtools {

void RegisterDevToolsComponents(platform::ComponentRegistry& registry) {
    registry.Register<overlay::GameEditor>();
    registry.Register<pages::GameEditorRegister>();
    registry.Register<cheats::SystemHacks>();
}

}  // namespace devtools
