/*
 * Binds the colour library; when none is set, an empty one is stored in the field first, so a
 * repeated install binds the same object and does not log again.
 */
#include "core/wiring/DIColorLibraryInstaller.h"

#include "core/colors/ColorLibrary.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core {

void DIColorLibraryInstaller::InstallBindings(platform::DiContainer& container) {
    if (!colorLibrary) {
        platform::Log::Error("#UI# DIColorLibraryInstaller has no colour library; every colour reads white");
        colorLibrary = std::make_shared<ColorLibrary>();
    }
    container.Bind<IColorLibrary, ColorLibrary>().FromInstance(colorLibrary);
}

}  // namespace core
