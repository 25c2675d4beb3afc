/*
 * Declares a cloneable widget whose state falls into two groups: the ids and button references
 * exposed through Describe, and the runtime state made by injection, initialization and
 * subscription. Copying carries over only the first group. A clone therefore has to be injected,
 * initialized and subscribed on its own before its buttons work.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "salon/ui/framework/buttons/BuyButton.h"
#include "salon/ui/framework/buttons/BuyDiscountButton.h"

namespace data::records::templates {
// Forward declarations are enough here, since the header only names these types in references and
// shared_ptrs; the source file includes the full definitions.
class GachaSpinStaticModel;
}
namespace modules::tutorials::Primary {
class ITutorialsService;
}
namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::ui::menus::shop {

class IShopMenuEventsListener;

// The card-pack spins of the shop: one spin and a multiple spin for gems, and a free spin offered alone
// while a tutorial runs. The multiple spin shows what five single spins would cost.
class ShopSpinWidget : public platform::Cloneable<ShopSpinWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "ShopSpinWidget";
    // Used only to work out the comparison price; the spin actually thrown is the one named by
    // spinMultipleId.
    static constexpr int kMultipleSpins = 5;

    // Pairs each field with its external name for a visitor. The names must match the described
    // data, so renaming a C++ field should leave its string alone.
    template <class V>
    void Describe(V& v) {
        v("_spinId", spinId);
        v("_spinMultipleId", spinMultipleId);
        v("_freeSpinId", freeSpinId);
        v("_buyButton", buyButton);
        v("_freeButton", freeButton);
        v("_buyMultipleButton", buyMultipleButton);
    }

    // Keys into the game data's spin table. One left empty gives no model, and its button then
    // does nothing when clicked.
    std::string spinId;
    std::string spinMultipleId;
    std::string freeSpinId;
    platform::Ref<framework::BuyButton> buyButton;
    platform::Ref<core::ui::ButtonBase> freeButton;
    platform::Ref<framework::BuyDiscountButton> buyMultipleButton;

    ShopSpinWidget() = default;
    // Written by hand so that services, resolved models and click subscriptions start empty in the
    // copy instead of being shared with the source. A new described field must be added here too,
    // or clones lose it.
    ShopSpinWidget(const ShopSpinWidget& other)
        : Cloneable(other),
          spinId(other.spinId),
          spinMultipleId(other.spinMultipleId),
          freeSpinId(other.freeSpinId),
          buyButton(other.buyButton),
          freeButton(other.freeButton),
          buyMultipleButton(other.buyMultipleButton) {}

    void Inject(platform::DiContainer& container) override;
    // Any of these may be null; the methods that use them check first.
    struct Services {
        std::shared_ptr<IShopMenuEventsListener> listener;
        std::shared_ptr<game::VeskoGameStaticModel> gameStaticModel;
        std::shared_ptr<modules::tutorials::Primary::ITutorialsService> tutorialsService;
    };
    void InjectServices(Services services) { services_ = std::move(services); }

    // While a tutorial runs only the free button shows; otherwise only the two buy buttons.
    void RefreshFreeSpin();
    // The buy buttons follow the gems owned.
    void RefreshButtons();

    // Null before initialization, and afterwards too if the id is empty or unknown.
    [[nodiscard]] const std::shared_ptr<data::records::templates::GachaSpinStaticModel>& SpinModel() const {
        return spinModel_;
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    [[nodiscard]] std::shared_ptr<data::records::templates::GachaSpinStaticModel> Find(
        const std::string& id) const;
    void Purchase(const std::shared_ptr<data::records::templates::GachaSpinStaticModel>& spin) const;

    Services services_;
    std::shared_ptr<data::records::templates::GachaSpinStaticModel> spinModel_;
    std::shared_ptr<data::records::templates::GachaSpinStaticModel> spinMultipleModel_;
    std::shared_ptr<data::records::templates::GachaSpinStaticModel> freeSpinModel_;
    // One slot for each button, so that every click can be unsubscribed independently of the
    // button's lifetime.
    platform::SubscriptionSlot buyClick_;
    platform::SubscriptionSlot multipleClick_;
    platform::SubscriptionSlot freeClick_;
};

}  // namespace salon::ui::menus::shop
