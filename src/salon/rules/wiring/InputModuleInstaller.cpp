/*
 * Registers the input service through a factory function that looks up the UI input module and the
 * selection service.
 */
#include "salon/rules/wiring/InputModuleInstaller.h"

#include <memory>

#include "core/ui/FilteredInputModule.h"
#include "modules/select/Primary/ISelectService.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/input/InputService.h"

namespace salon::rules {

void InputModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<IInputService>()
        .FromMethod([](platform::DiContainer& c) {
            // Both lookups use TryResolve, which makes them optional: the service can be made
            // where either is not bound.
            return std::make_shared<InputService>(
                platform::Ref<core::ui::FilteredInputModule>(c.TryResolve<core::ui::FilteredInputModule>()),
                c.TryResolve<modules::select::Primary::ISelectService>());
        })
        .AsSingle();
}

}  // namespace salon::rules
