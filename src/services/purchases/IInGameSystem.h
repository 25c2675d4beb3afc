#pragma once

#include <memory>
#include <string>

#include "data/gamedata/InGameStaticModel.h"
#include "services/purchases/PURCHASE_RESULT.h"

namespace services::purchases {

// Buys in-game offers (one resource paid with another) at the game server, one at a time.
class IInGameSystem {
  public:
    virtual ~IInGameSystem() = default;
    [[nodiscard]] virtual std::shared_ptr<data::gamedata::InGameStaticModel> InGame() const = 0;
    [[nodiscard]] virtual PURCHASE_RESULT LastPurchaseResult() const = 0;
    virtual void Purchase(std::shared_ptr<data::gamedata::InGameStaticModel> inGame,
                          const std::string& context, OnPurchase purchaseFinishedAction) = 0;
    // The same, ending with the finished call, whose `result` is the server's code (1 success).
    virtual void Purchase(std::shared_ptr<data::gamedata::InGameStaticModel> inGame,
                          const std::string& context, OnInGamePurchaseEnds onPurchaseEnds) = 0;
};

}  // namespace services::purchases
