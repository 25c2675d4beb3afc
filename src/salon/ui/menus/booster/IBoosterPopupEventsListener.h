#pragma once

namespace salon::ui::menus::booster {

// What the booster popup and its no-ads offer tell their controller.
class IBoosterPopupEventsListener {
  public:
    virtual ~IBoosterPopupEventsListener() = default;
    virtual void OnVideoWatched() = 0;
    virtual void OnVideoCanceled() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnCancelButtonClicked() = 0;
    virtual void OnNoAdsButtonClicked() = 0;
};

}  // namespace salon::ui::menus::booster
