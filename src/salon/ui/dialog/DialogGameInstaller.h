#pragma once

#include "platform/di/Installer.h"
#include "platform/objects/Ref.h"
#include "salon/ui/dialog/DialogPopup.h"

namespace salon::ui::dialog {

// Binds IDialogService to a DialogService over the dialog box the UI installer hands over.
class DialogGameInstaller final : public platform::Installer {
  public:
    explicit DialogGameInstaller(platform::Ref<DialogPopup> popup) : popup_(std::move(popup)) {}

    void InstallBindings(platform::DiContainer& container) override;

  private:
    platform::Ref<DialogPopup> popup_;
};

}  // namespace salon::ui::dialog
