/*
 * Hands the shared page instances to the live overlay in a fixed order and stops at the first one
 * it refuses. Pages accepted before a refusal are not withdrawn here, so a false result does not
 * mean that none was registered.
 */
#include "devtools/pages/GameEditorRegister.h"

#include <memory>
#include <vector>

#include "devtools/overlay/GameEditor.h"
#include "devtools/pages/CheatsGameEditorMenu.h"
#include "devtools/pages/CoreServerGameEditorMenu.h"
#include "devtools/pages/InAppGameEditorMenu.h"
#include "devtools/pages/PlayerInfoGameEditorMenu.h"
#include "devtools/pages/TestUIGameEditorMenu.h"
#include "platform/log/Log.h"

namespace devtools::pages {

bool GameEditorRegister::RegisterPages() {
    const auto editor = overlay::GameEditor::instance();
    if (!editor) {
        platform::Log::Error("#GameEditor# No overlay to register the debug pages on");
        return false;
    }
    // TestUI2 has to be registered as well, because TestUI pushes it by name.
    const std::vector<std::shared_ptr<overlay::IGameEditorMenu>> pages{
        TestUIGameEditorMenu::instance(),     TestUIGameEditorMenu2::instance(),
        CoreServerGameEditorMenu::instance(), InAppGameEditorMenu::instance(),
        PlayerInfoGameEditorMenu::instance(), CheatsGameEditorMenu::instance()};
    for (const auto& page : pages) {
        if (!editor->RegisterMenu(page)) return false;
    }
    return true;
}

}  // namespace devtools::pages
