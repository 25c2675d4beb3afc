#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/objects/Ref.h"
#include "salon/game/root/IBlockingPopups.h"

namespace platform {
class Localization;
}

namespace salon::ui::framework {

class VeskoUISystem;

// The gameplay flows' blocking popups over the UI system's loading and error popup controllers. Without a
// loading popup the flow goes on at once.
class BlockingPopups final : public game::IBlockingPopups {
  public:
    BlockingPopups(platform::Ref<VeskoUISystem> uiSystem,
                   std::shared_ptr<const platform::Localization> localization)
        : uiSystem_(std::move(uiSystem)), localization_(std::move(localization)) {}

    void ShowLoading(std::function<void()> onShown) override;
    void HideLoading(std::function<void()> onHidden) override;
    void ShowError(const std::string& titleKey, const std::string& descriptionKey,
                   const std::string& buttonKey, const std::string& sheet) override;

  private:
    platform::Ref<VeskoUISystem> uiSystem_;
    std::shared_ptr<const platform::Localization> localization_;
};

}  // namespace salon::ui::framework
