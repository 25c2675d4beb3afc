#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/effects/StarsParticleUIEffect.h"
#include "salon/ui/menus/shop/ShopBaseWidget.h"

namespace modules::managers::Primary {
class IManagerService;
}
namespace salon::rules {
class VeskoConfigurationStaticModel;
}

namespace salon::ui::menus::shop {

// A store product that hires managers (the no-ads manager too): its description tells the managers'
// bonus, and it shows as hired once its first manager works for the salon. Every manager item but the
// no-ads one is on sale only while "advanced_pack" is.
class ShopManagerWidget : public platform::Cloneable<ShopManagerWidget, ShopBaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "ShopManagerWidget";
    static constexpr const char* ADVANCED_PACK = "advanced_pack";
    static constexpr const char* NO_ADS_MANAGER = "NO_ADS";

    template <class V>
    void Describe(V& v) {
        ShopBaseWidget::Describe(v);
        v("_localizeDesc", localizeDesc);
        v("_descLabel", descLabel);
        v("_hiredContent", hiredContent);
        v("_noHiredContent", noHiredContent);
        v("_starsFX", starsFX);
        v("_showBonusInPercent", showBonusInPercent);
    }

    // The description's localisation key (sheet "UI"); the label's authored text without one.
    std::string localizeDesc;
    platform::Ref<platform::ui::Text> descLabel;
    platform::Ref<platform::GameObject> hiredContent;
    platform::Ref<platform::GameObject> noHiredContent;
    platform::Ref<framework::StarsParticleUIEffect> starsFX;
    bool showBonusInPercent = false;

    ShopManagerWidget() = default;
    ShopManagerWidget(const ShopManagerWidget& other)
        : Cloneable(other),
          localizeDesc(other.localizeDesc),
          descLabel(other.descLabel),
          hiredContent(other.hiredContent),
          noHiredContent(other.noHiredContent),
          starsFX(other.starsFX),
          showBonusInPercent(other.showBonusInPercent) {}

    void Inject(platform::DiContainer& container) override;
    void InjectManagers(std::shared_ptr<modules::managers::Primary::IManagerService> managerService) {
        managerService_ = std::move(managerService);
    }

    void Refresh() override;
    void PreShow() override;
    void PostShow() override;
    void PostHide() override;

    [[nodiscard]] const std::string& ManagerId() const { return managerId_; }
    // The description's text now.
    [[nodiscard]] std::string Description() const;
    // "{0}%" of value x 100 with `showBonusInPercent`, else "x{0}" of value + 1.
    [[nodiscard]] std::string BonusText(float value) const;

  protected:
    void InitializeInternal() override;
    void TickInternal(float deltaTime) override;

  private:
    [[nodiscard]] float ManagerValue(const std::string& managerId) const;
    [[nodiscard]] float BaseAwayHours() const;

    std::shared_ptr<modules::managers::Primary::IManagerService> managerService_;
    std::string managerId_;
    std::shared_ptr<rules::VeskoConfigurationStaticModel> configStaticModel_;
};

}  // namespace salon::ui::menus::shop
