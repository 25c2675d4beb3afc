#pragma once

#include <memory>
#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/framework/effects/StarsParticleUIEffect.h"
#include "salon/ui/menus/gacha/GachaCardInfoWidget.h"
#include "salon/ui/menus/gacha/GachaCardPortraitWidget.h"
#include "salon/ui/menus/gacha/IGachaMenuEventsListener.h"

namespace modules::cards {
class CardModel;
}
namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::ui::menus::gacha {

// The card-pack result screen: one prized card at a time, as the employee it is, with its portrait popping
// in under twinkling stars and its level climbing from before the pack to after it. Continue goes on to the
// next card.
class GachaMenu : public platform::Cloneable<GachaMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "GachaMenu";
    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_gachaCardPortraitWidget", gachaCardPortraitWidget);
        v("_gachaCardInfoWidget", gachaCardInfoWidget);
        v("_continueButton", continueButton);
        v("_starParticles", starParticles);
    }

    platform::Ref<GachaCardPortraitWidget> gachaCardPortraitWidget;
    platform::Ref<GachaCardInfoWidget> gachaCardInfoWidget;
    platform::Ref<core::ui::ButtonBase> continueButton;
    platform::Ref<framework::StarsParticleUIEffect> starParticles;

    GachaMenu() = default;
    GachaMenu(const GachaMenu& other)
        : Cloneable(other),
          gachaCardPortraitWidget(other.gachaCardPortraitWidget),
          gachaCardInfoWidget(other.gachaCardInfoWidget),
          continueButton(other.continueButton),
          starParticles(other.starParticles) {}

    void Inject(platform::DiContainer& container) override;
    struct Services {
        std::shared_ptr<IGachaMenuEventsListener> listener;
        std::shared_ptr<game::VeskoGameStaticModel> gameData;
    };
    void InjectServices(Services services) { services_ = std::move(services); }

    // Keeps the card and what the pack gave it, with the card's sound.
    void ShowCharacter(std::shared_ptr<const modules::cards::CardModel> nextPrize, int totalFragments);
    // Shows the kept card from the start: the portrait appears and the level climbs by the pack's fragments.
    void Refresh();

    [[nodiscard]] const std::shared_ptr<const modules::cards::CardModel>& CardModel() const {
        return cardModel_;
    }
    [[nodiscard]] int TotalFragmentsObtainedInGacha() const { return totalFragmentsObtainedInGacha_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PostHide() override;
    void TickInternal(float deltaTime) override;

  private:
    Services services_;
    std::shared_ptr<const modules::cards::CardModel> cardModel_;
    int totalFragmentsObtainedInGacha_ = 0;
    platform::SubscriptionSlot continueClick_;
};

}  // namespace salon::ui::menus::gacha
