#pragma once

#include "salon/game/purchases/PurchasesService.h"

namespace data::records::templates {
class GachaSpinStaticModel;
}

namespace salon::ui::menus::shop {

// What the shop's items ask of its controller.
class IShopMenuEventsListener {
  public:
    virtual ~IShopMenuEventsListener() = default;
    // Buys a store product.
    virtual void OnPurchaseInApp(const game::purchases::InAppData& inAppData) = 0;
    // Throws a card-pack spin.
    virtual void OnPurchaseSpin(const data::records::templates::GachaSpinStaticModel& spin) = 0;
};

}  // namespace salon::ui::menus::shop
