/*
 * Binds a single shared dialog service, built by a lambda holding its own copy of the popup
 * reference, independent of the installer's lifetime.
 */
#include "salon/ui/dialog/DialogGameInstaller.h"

#include "platform/di/DiContainer.h"
#include "salon/ui/dialog/DialogService.h"

namespace salon::ui::dialog {

void DialogGameInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<game::IDialogService>()
        .FromMethod(
            [popup = popup_](platform::DiContainer&) { return std::make_shared<DialogService>(popup); })
        .AsSingle();
}

}  // namespace salon::ui::dialog
