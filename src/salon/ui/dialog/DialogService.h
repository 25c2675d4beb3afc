#pragma once

#include <functional>

#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "salon/game/dialog/IDialogService.h"
#include "salon/ui/dialog/DialogPopup.h"

namespace salon::ui::dialog {

// The dialog box as cut-scenes and tutorials drive it, over the one popup of the scene.
class DialogService final : public game::IDialogService {
  public:
    // Initialises the popup and listens for its dismissed lines.
    explicit DialogService(platform::Ref<DialogPopup> popup);
    ~DialogService() override { Dispose(); }

    [[nodiscard]] bool IsVisible() const override;
    void ShowDialog(const game::DialogData& data, std::function<void()> onLineDispatched) override;
    void HideDialog(std::function<void()> onFinished) override;
    void AllowSceneInteraction(bool allowSceneInteraction) override;
    void Dispose() override;

  private:
    platform::Ref<DialogPopup> dialogPopup_;
    std::function<void()> onDialogLineDismissed_;
    platform::SubscriptionSlot lineDismissed_;
    bool disposed_ = false;
};

}  // namespace salon::ui::dialog
