/*
 * Switches the marketing button between its two campaign icons and writes the countdown, with
 * campaignActive_ deciding whether SetTimer has any effect.
 */
#include "salon/ui/hud/widgets/MarketingWidget.h"

#include "core/formatting/IntExtensions.h"
#include "platform/objects/GameObject.h"

namespace salon::ui::hud {

void MarketingWidget::SetCampaignActivation(bool isActive) {
    campaignActive_ = isActive;
    if (auto* icon = activeCampaignIcon.Get()) icon->SetActive(isActive);
    if (auto* icon = inactiveCampaignIcon.Get()) icon->SetActive(!isActive);
}

void MarketingWidget::SetTimer(int seconds) {
    // Without a campaign the label keeps its last text, so SetCampaignActivation(true) must come
    // before the first SetTimer.
    if (!campaignActive_) return;
    if (auto* label = timerLabel.Get())
        label->text =
            core::IntExtensions::ToCronometer(seconds, core::TIME_UNIT::MINUTE, core::TIME_UNIT::HOUR);
}

}  // namespace salon::ui::hud
