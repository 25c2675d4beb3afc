#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/menus/furniture/FurnitureStylesDisplayerWidget.h"
#include "salon/ui/menus/furniture/PremiumStyleBannerWidget.h"

namespace data::save {
class ISaveService;
}
namespace modules::camera::Primary {
class ICameraService;
}
namespace modules::zones::Primary {
class IZonesSystem;
}
namespace platform {
class Localization;
}
namespace salon::game::root {
class GameSystem;
}

namespace salon::ui::menus::furniture {

class IFurnitureStyleMenuEventsListener;

// The screen on which a zone is dressed in one of its furniture styles: tapping a style previews it on
// the zone (an owned one is applied at once), buying takes money or, for the premium style, gems, and the
// next and previous buttons step through the zones that have more than one style with the camera
// following. In a story moment it shows its own content, free of charge, with a select button. Hiding it
// puts the zone back into its owned style and, outside a story moment, saves the game.
class FurnitureStyleMenu : public platform::Cloneable<FurnitureStyleMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "FurnitureStyleMenu";
    static constexpr float ZOOM_DURATION = 0.3f;
    static constexpr float ZOOM_BACK_DURATION = 0.5f;
    static constexpr float CAMERA_VERTICAL_OFFSET = 0.45f;
    static constexpr float kDefaultZoneZoom = 0.85f;
    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_inGameContent", inGameContent);
        v("_inGameTitle", inGameTitle);
        v("_inGameStyles", inGameStyles);
        v("_nextButton", nextButton);
        v("_prevButton", prevButton);
        v("_premiumBanner", premiumBanner);
        v("_cutsceneContent", cutsceneContent);
        v("_cutsceneTitle", cutsceneTitle);
        v("_cutsceneStyles", cutsceneStyles);
        v("_selectButton", selectButton);
    }

    platform::Ref<platform::GameObject> inGameContent;
    platform::Ref<platform::ui::Text> inGameTitle;
    platform::Ref<FurnitureStylesDisplayerWidget> inGameStyles;
    platform::Ref<core::ui::ButtonBase> nextButton;
    platform::Ref<core::ui::ButtonBase> prevButton;
    platform::Ref<PremiumStyleBannerWidget> premiumBanner;
    platform::Ref<platform::GameObject> cutsceneContent;
    platform::Ref<platform::ui::Text> cutsceneTitle;
    platform::Ref<FurnitureStylesDisplayerWidget> cutsceneStyles;
    platform::Ref<core::ui::ButtonBase> selectButton;

    bool IsCutscene = false;
    bool IsCameraFollowActive = true;
    bool IsCameraZoomActive = true;
    int AcquiredStyleIndex = -1;

    FurnitureStyleMenu() = default;
    FurnitureStyleMenu(const FurnitureStyleMenu& other);

    struct Services {
        std::shared_ptr<IFurnitureStyleMenuEventsListener> listener;
        platform::Ref<modules::camera::Primary::ICameraService> camera;
        std::shared_ptr<modules::zones::Primary::IZonesSystem> zones;
        std::shared_ptr<data::save::ISaveService> save;
        platform::Ref<game::root::GameSystem> gameSystem;
        std::shared_ptr<const platform::Localization> localization;
    };
    void Inject(platform::DiContainer& container) override;
    void InjectServices(Services services) { services_ = std::move(services); }

    void SelectFurniture(std::shared_ptr<rules::VeskoZoneController> zone, bool showBannerOffer);
    void Refresh(bool showBannerOffer);
    void RefreshBuyButtons();
    void SelectStyle(int index);
    void SelectNextFurniture();
    void SelectPrevFurniture();
    void OnAndroidBackButtonClicked() override;

    [[nodiscard]] const std::shared_ptr<rules::VeskoZoneController>& SelectedFurniture() const {
        return zone_;
    }
    [[nodiscard]] int CurrentStyleIndex() const { return currentStyleIndex_; }
    [[nodiscard]] const std::vector<std::shared_ptr<rules::VeskoZoneController>>& SelectableZones() const {
        return selectable_;
    }
    [[nodiscard]] FurnitureStylesDisplayerWidget* StylesInUse() const { return stylesInUse_.Get(); }
    // The title: the zone's name formatted with the number after its id's last "_", empty when none.
    [[nodiscard]] static std::string TitleNumber(const std::string& zoneId);

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PreHide() override;
    void TickInternal(float deltaTime) override;
    void GainFocusInternal() override;

  private:
    void ApplyContext();
    void ListSelectableZones();
    void FocusCamera();
    void SetTitle();
    void StepTo(int index);
    // The zone shown goes back to its owned style, or to no preview when it owns none.
    void LeaveZone();
    void HookParts();
    [[nodiscard]] float CameraZoomFactor() const;

    Services services_;
    std::shared_ptr<rules::VeskoZoneController> zone_;
    std::vector<std::shared_ptr<rules::VeskoZoneController>> selectable_;
    int currentZoneIndex_ = -1;
    int currentStyleIndex_ = 0;
    float savedZoomFactor_ = 0.5f;
    platform::Ref<FurnitureStylesDisplayerWidget> stylesInUse_;
    platform::Ref<platform::ui::Text> titleInUse_;
    platform::SubscriptionSlot nextClick_;
    platform::SubscriptionSlot prevClick_;
    platform::SubscriptionSlot selectClick_;
};

}  // namespace salon::ui::menus::furniture
