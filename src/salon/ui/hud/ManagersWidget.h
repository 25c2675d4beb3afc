#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace core {
class IColorLibrary;
}
namespace modules::managers::Primary {
class IManagerService;
}
namespace modules::managers::Secondary {
class IManagerStaticModelsService;
}
namespace platform {
class Localization;
}
namespace salon::rules {
class IShopItemAvailabilityService;
}

namespace salon::ui::hud {

// The top bar's badge of the hired managers' profit multiplier: hidden with no manager, a one-resource
// badge (money or reputation tab and icon) with managers of one kind, and a combined badge with managers
// of both kinds, whose background and text colour tell whether the manager pack is owned.
class ManagersWidget : public platform::Cloneable<ManagersWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "ManagersWidget";
    static constexpr const char* MONEY_MANAGER_PREFIX = "PROFITS_MANAGER_";
    static constexpr const char* REPUTATION_MANAGER_PREFIX = "REPUTATION_MANAGER_";
    static constexpr const char* TEXT_NO_PACK_COLOR = "managers_no_pack";
    static constexpr const char* TEXT_WITH_PACK_COLOR = "managers_with_pack";

    // Sprite names.
    std::string hasNoBonusBackgroundSprite;
    std::string hasBonusBackgroundSprite;
    std::string moneyTabSprite;
    std::string reputationTabSprite;
    std::string moneyIconSprite;
    std::string reputationIconSprite;
    platform::Ref<platform::ui::CanvasGroup> oneManagerGroup;
    platform::Ref<platform::ui::CanvasGroup> bothManagerGroup;
    platform::Ref<platform::ui::Image> oneResourceTabImage;
    platform::Ref<platform::ui::Image> oneResourceIconImage;
    platform::Ref<platform::ui::Image> bothBackgroundImage;
    platform::Ref<platform::ui::Text> oneValueLabel;
    platform::Ref<platform::ui::Text> bothValueLabel;
    // The record's value x 100 instead of value + 1.
    bool showAsPercentage = false;

    template <class V>
    void Describe(V& v) {
        v("_hasNoBonusBackgroundSprite", hasNoBonusBackgroundSprite);
        v("_hasBonusBackgroundSprite", hasBonusBackgroundSprite);
        v("_moneyTabSprite", moneyTabSprite);
        v("_reputationTabSprite", reputationTabSprite);
        v("_moneyIconSprite", moneyIconSprite);
        v("_reputationIconSprite", reputationIconSprite);
        v("_oneManagerGroup", oneManagerGroup);
        v("_bothManagerGroup", bothManagerGroup);
        v("_oneResourceTabImage", oneResourceTabImage);
        v("_oneResourceIconImage", oneResourceIconImage);
        v("_bothBackgroundImage", bothBackgroundImage);
        v("_oneValueLabel", oneValueLabel);
        v("_bothValueLabel", bothValueLabel);
        v("showAsPercentage", showAsPercentage);
    }

    ManagersWidget() = default;
    // Settings only: a copy has no services and no state.
    ManagersWidget(const ManagersWidget& other);

    void Inject(platform::DiContainer& container) override;

    void Refresh();
    // The state of the last refresh.
    [[nodiscard]] bool MoneyManager() const { return moneyManager_; }
    [[nodiscard]] bool ReputationManager() const { return reputationManager_; }
    [[nodiscard]] bool HasPack() const { return hasPack_; }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    [[nodiscard]] bool HasManager(const std::string& id) const;
    // "x" and the multiplier of that manager record.
    [[nodiscard]] std::string Figure(const std::string& managerId) const;

    std::shared_ptr<modules::managers::Primary::IManagerService> managerService_;
    std::shared_ptr<modules::managers::Secondary::IManagerStaticModelsService> managerStaticModels_;
    std::shared_ptr<rules::IShopItemAvailabilityService> shopItemAvailability_;
    std::shared_ptr<core::IColorLibrary> colorLibrary_;
    std::shared_ptr<const platform::Localization> localization_;
    bool moneyManager_ = false;
    bool reputationManager_ = false;
    bool hasPack_ = false;
};

}  // namespace salon::ui::hud
