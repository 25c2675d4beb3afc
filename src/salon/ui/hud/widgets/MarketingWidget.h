#pragma once

#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

namespace salon::ui::hud {

// The marketing button: its icon tells whether a campaign runs, and while one does its label counts down.
// A tap opens the marketing menu (the HUD handles it).
class MarketingWidget : public platform::Cloneable<MarketingWidget, core::ui::ButtonBase> {
  public:
    static constexpr std::string_view kTypeName = "MarketingWidget";

    platform::Ref<platform::GameObject> inactiveCampaignIcon;
    platform::Ref<platform::GameObject> activeCampaignIcon;
    platform::Ref<platform::ui::Text> timerLabel;

    template <class V>
    void Describe(V& v) {
        ButtonBase::Describe(v);
        v("_inactiveCampaignIcon", inactiveCampaignIcon);
        v("_activeCampaignIcon", activeCampaignIcon);
        v("_timerLabel", timerLabel);
    }

    MarketingWidget() = default;
    MarketingWidget(const MarketingWidget& other)
        : Cloneable(other),
          inactiveCampaignIcon(other.inactiveCampaignIcon),
          activeCampaignIcon(other.activeCampaignIcon),
          timerLabel(other.timerLabel) {}

    void SetCampaignActivation(bool isActive);
    // Hours to minutes, only while a campaign runs.
    void SetTimer(int seconds);
    [[nodiscard]] bool CampaignActive() const { return campaignActive_; }

  private:
    bool campaignActive_ = false;
};

}  // namespace salon::ui::hud
