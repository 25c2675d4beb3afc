/*
 * Switches the button between a price view and a max-level view. Both write the same upgrade
 * label, and the resource group is active only with a price. Texts come from the localization that
 * Inject resolves; without one the keys themselves are shown.
 */
#include "salon/ui/framework/buttons/UpgradeButton.h"

#include <cmath>
#include <string>

#include "core/formatting/FloatExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/TextForm.h"
#include "platform/objects/GameObject.h"

namespace salon::ui::framework {

void UpgradeButton::Inject(platform::DiContainer& container) {
    ButtonRepeatable::Inject(container);
    localization_ = container.TryResolve<platform::Localization>();
}

void UpgradeButton::SetValue(float value) {
    value_ = value;
    ShowResourceGroup(true);
    if (const auto label = upgradeLabel_.Get()) label->text = Localized(kUpgradeKey);
    if (const auto label = valueLabel_.Get()) {
        // Without a localization the price is rounded to the nearest whole number, halves away
        // from zero: 2.5 shows as 3.
        label->text = localization_ ? core::FloatExtensions::ToDotSeparated(*localization_, value_, "N0")
                                    : platform::ToText(static_cast<long long>(std::llround(value_)));
    }
}

// Leaves value_ alone, so Value() still returns the last price set.
void UpgradeButton::SetMaxLevel() {
    ShowResourceGroup(false);
    if (const auto label = upgradeLabel_.Get()) label->text = Localized(kMaxLevelKey);
}

void UpgradeButton::ShowResourceGroup(bool shown) {
    const auto group = resourceGroup_.Get();
    if (!group) return;
    if (const auto owner = group->gameObject()) owner->SetActive(shown);
}

std::string UpgradeButton::Localized(const char* key) const {
    return localization_ ? localization_->Get(key, kSheet) : std::string(key);
}

}  // namespace salon::ui::framework
