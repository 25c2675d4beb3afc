#pragma once

#include <functional>
#include <memory>
#include <string>

namespace data::gamedata {
class InGameStaticModel;
}
namespace services::purchases {
class IInAppSystem;
class IInGameSystem;
}  // namespace services::purchases

namespace salon::game {

class IBlockingPopups;
class VeskoGameStaticModel;

namespace purchases {

// A store product: the in-app record id (also the store product id) and the placement it is sold from.
struct InAppData {
    std::string id;
    std::string context;
};

// A gems product; its context is not sent: every gems purchase reports "SHOP".
struct InGameData {
    std::string id;
    std::string context;
};

// The one front the screens buy through: the loading popup covers the screen while the purchase runs;
// when it ends the popup hides and then at most one of the caller's callbacks runs.
class PurchasesService : public std::enable_shared_from_this<PurchasesService> {
  public:
    using Response = std::function<void()>;
    static constexpr const char* IN_GAME_CONTEXT = "SHOP";
    // The purchase systems' result codes.
    static constexpr int RESULT_SUCCESS = 1;
    static constexpr int RESULT_ERROR = 2;
    static constexpr int RESULT_CANCELLED = -1;

    struct Ports {
        // Looked up when a purchase starts; without popups the flow runs uncovered.
        std::function<std::shared_ptr<IBlockingPopups>()> popups;
        // The application's store, a scene component: asked for per purchase.
        std::function<services::purchases::IInAppSystem*()> inAppSystem;
        std::shared_ptr<services::purchases::IInGameSystem> inGameSystem;
        std::shared_ptr<VeskoGameStaticModel> gameStaticModel;
    };

    explicit PurchasesService(Ports ports) : ports_(std::move(ports)) {}

    // Each response may be empty.
    void PurchaseInApp(const InAppData& inAppData, Response successResponse, Response failResponse,
                       Response cancelResponse);
    void PurchaseInGame(const InGameData& inGameData, Response successResponse, Response failResponse,
                        Response cancelResponse);
    [[nodiscard]] std::shared_ptr<data::gamedata::InGameStaticModel> GetInGame(const std::string& id) const;

  private:
    struct Responses {
        Response success;
        Response fail;
        Response cancel;
    };

    void ShowLoading(std::function<void()> onShown) const;
    // Hides the popup, then runs the response the result picks (none for other codes).
    void Finish(int result, const Responses& responses) const;

    Ports ports_;
};

}  // namespace purchases
}  // namespace salon::game
