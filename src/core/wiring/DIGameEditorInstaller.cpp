/*
 * Binds the given settings, or a newly made default that is not written back to the field.
 */
#include "core/wiring/DIGameEditorInstaller.h"

#include "platform/di/DiContainer.h"

namespace core {

void DIGameEditorInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<gameeditor::GameEditorSettings>().FromInstance(
        settings ? settings : std::make_shared<gameeditor::GameEditorSettings>());
}

}  // namespace core
