/*
 * Declares the sales system together with the collaborators it works on and the error state it
 * leaves behind. Callers start a purchase or refresh and learn the outcome through one of two
 * callbacks, after which the two public Last fields give the details. The private methods are the
 * later steps of a purchase and expect the checks made by the earlier ones. Instances need shared
 * ownership, because answers are matched to a living system through weak_from_this.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/gamedata/IWarehouse.h"
#include "data/records/sales/ISale.h"
#include "data/records/sales/Sale.h"
#include "platform/di/Lifecycle.h"
#include "platform/objects/Ref.h"
#include "services/purchases/ISalesSystem.h"

namespace core::analytics_events {
class IAnalyticsProvider;
struct AnalyticsSettings;
}  // namespace core::analytics_events
namespace core::kernel {
class RestartManager;
}
namespace data::account {
class UserModel;
}
namespace data::calls {
class CallPurchaseSale;
}
namespace data::gamedata {
class IGameDynamicModel;
}
namespace data::server {
class CallFactory;
}
namespace platform {
class DiContainer;
class IDeviceIdentity;
class IPreferences;
class Localization;
}  // namespace platform
namespace services::analytics {
class IFunnelSystem;
}

namespace services::purchases {

class INativeInAppSystem;

// Server sales: time-limited offers the server assigns to the player, paid through an in-app definition.
class SalesSystem : public ISalesSystem,
                    public platform::IInitializable,
                    public std::enable_shared_from_this<SalesSystem> {
  public:
    // Tells at which stage a purchase stopped: the NATIVE values at the store, SERVER_ERROR at
    // redeeming, INVALID_TOKEN at the check that follows it.
    enum class EError : int {
        NONE = 0,
        INVALID_TOKEN = 1,
        NATIVE_CANCELED = 2,
        NATIVE_ERROR = 3,
        SERVER_ERROR = 4
    };
    // Preference key holding the id of the sale last reported as assigned; it keeps rebuilds from
    // reporting that same sale again.
    static constexpr const char* CURRENT_SALE = "CURRENT_SALE";

    // Can be passed in whole through the constructor or filled by Inject. Members may be null, and
    // what is lost then depends on the method that uses them.
    struct Collaborators {
        std::shared_ptr<data::gamedata::IWarehouse<data::records::sales::ISale>> warehouse;
        std::shared_ptr<data::records::sales::SaleFactory> saleFactory;
        std::shared_ptr<data::server::CallFactory> callFactory;
        std::shared_ptr<data::gamedata::IGameDynamicModel> dynamicModel;
        platform::Ref<INativeInAppSystem> nativeStore;
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics;
        std::shared_ptr<const core::analytics_events::AnalyticsSettings> analyticsSettings;
        platform::Ref<core::kernel::RestartManager> restartManager;
        std::shared_ptr<const data::account::UserModel> user;
        std::shared_ptr<const analytics::IFunnelSystem> funnel;
        std::shared_ptr<platform::IPreferences> preferences;
        std::shared_ptr<const platform::IDeviceIdentity> device;
        std::shared_ptr<const platform::Localization> localization;
    };

    SalesSystem() = default;
    explicit SalesSystem(Collaborators collaborators) : c_(std::move(collaborators)) {}
    void Inject(platform::DiContainer& container);

    // Clears only the operation error; LastServerErrorCode stays until a purchase or a server
    // answer changes it.
    void Initialize() override { LastOperationError = EError::NONE; }

    // Either callback may be empty. onSuccess receives the redeeming call's reply, not that of the
    // token check.
    void Purchase(const std::string& id, std::function<void(data::calls::CallPurchaseSale&)> onSuccess,
                  std::function<void()> onFailure) override;
    void Refresh(std::function<void()> onSuccess, std::function<void()> onFailure) override;
    void RefreshWarehouses() override;

    // Set before the purchase callbacks run, except for an unknown sale id, which leaves it alone.
    // Refresh does not touch it.
    EError LastOperationError = EError::NONE;
    // Reset to 0 when a purchase of a known sale starts, then overwritten by failed server calls
    // and by every refresh answer. After a store failure it is therefore still 0, unless a refresh
    // was answered meanwhile.
    int LastServerErrorCode = 0;

    [[nodiscard]] static const char* ToString(EError error);

  private:
    using OnSuccess = std::function<void(data::calls::CallPurchaseSale&)>;
    using OnFailure = std::function<void()>;

    void RemoveAllSales();
    void Assign(const std::string& saleId);
    void RedeemAtServer(const std::string& saleId, std::shared_ptr<data::records::sales::ISale> sale,
                        OnSuccess onSuccess, OnFailure onFailure);
    // Needs a reply whose redeeming succeeded, since its tid is what gets checked.
    void Confirm(const std::string& saleId, std::shared_ptr<data::records::sales::ISale> sale,
                 std::shared_ptr<data::calls::CallPurchaseSale> reply, OnSuccess onSuccess,
                 OnFailure onFailure);
    void Fail(EError error, const std::string& saleId, const OnFailure& onFailure);
    void SendPurchaseAnalytics(const std::string& saleId, const data::records::sales::ISale& sale);
    void SendDesign(const std::string& name, std::vector<std::string> categories);

    Collaborators c_;
};

}  // namespace services::purchases
