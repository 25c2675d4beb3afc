#pragma once

#include <memory>
#include <string_view>

#include "core/ui/ButtonRepeatable.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace platform {
class Localization;
}

namespace salon::ui::framework {

// The upgrade button: clicks again and again while held (the framework's repeating button), shows the
// price of the next level, or only the max-level text once there is none.
class UpgradeButton : public platform::Cloneable<UpgradeButton, core::ui::ButtonRepeatable> {
  public:
    static constexpr const char* kSheet = "UI";
    static constexpr const char* kUpgradeKey = "UI_UPGRADE";
    static constexpr const char* kMaxLevelKey = "UI_UPGRADE_MAX";

    float Value() const { return value_; }
    // Shows the price group with the localised upgrade text and the price, whole and grouped.
    void SetValue(float value);
    // Hides the price group and shows the localised max-level text.
    void SetMaxLevel();

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "UpgradeButton";
    template <class V>
    void Describe(V& v) {
        core::ui::ButtonRepeatable::Describe(v);
        v("_resourceGroup", resourceGroup_);
        v("_upgradeLabel", upgradeLabel_);
        v("_valueLabel", valueLabel_);
    }

  private:
    void ShowResourceGroup(bool shown);
    std::string Localized(const char* key) const;

    platform::Ref<platform::ui::CanvasGroup> resourceGroup_;
    platform::Ref<platform::ui::Text> upgradeLabel_;
    platform::Ref<platform::ui::Text> valueLabel_;
    std::shared_ptr<platform::Localization> localization_;
    float value_ = 0;
};

}  // namespace salon::ui::framework
