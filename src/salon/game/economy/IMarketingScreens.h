#pragma once

namespace salon::game::economy {

// What the marketing glue reaches of the interface; the game's screens implement it.
class IMarketingScreens {
  public:
    virtual ~IMarketingScreens() = default;
    // The HUD's marketing button shows whether a campaign runs.
    virtual void SetCampaignActivation(bool isActive) = 0;
    // The marketing menu's minus, plus and watch-an-ad buttons follow the campaign.
    virtual void RefreshMarketingMenuButtons() = 0;
};

}  // namespace salon::game::economy
