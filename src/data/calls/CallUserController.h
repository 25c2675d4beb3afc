#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/account/ICallUserController.h"

namespace platform {
class DiContainer;
class IDeviceIdentity;
class Localization;
}  // namespace platform
namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace core::messaging {
class IMessageBusGlobalSubscriber;
}
namespace data::gamedata {
class IGameStaticModel;
}
namespace data::server {
class CallBase;
class CallFactory;
class CoreServerSettings;
}  // namespace data::server
namespace data::account {
class IPlatformSignIn;
}  // namespace data::account

namespace data::calls {

class CallUserRegister;
class CallUserRegisterLoginBase;

// Sends the account calls: login and registration for the login task, and the account operations that
// no screen of the game offers (nick, avatar, warehouse fill, resource conversion).
class CallUserController : public account::ICallUserController,
                           public std::enable_shared_from_this<CallUserController> {
  public:
    using Done = std::function<void()>;
    using Fail = std::function<void(int errorCode)>;

    static constexpr const char* kSocialNetwork = "GooglePlay";

    void Inject(platform::DiContainer& container);

    void Register(Completed actionRegisterCompleted, Failed actionRegisterFailed,
                  const server::GeoIpResult& geoData) override;
    void Login(Completed actionLoginCompleted, Failed actionLoginFailed,
               const server::GeoIpResult& geoData) override;

    void ChangeNick(std::string newNick, Done actionOk, Fail actionFail);
    void ChangeAvatar(std::string newAvatar, Done actionOk, Fail actionFail);
    void FillWarehouse(std::string resource, Done onOk, Fail onFail);
    void ConvertResource(std::string resource, int amount, Done onOk, Fail onFail);
    [[nodiscard]] std::string GetSolcialNetwork() const { return kSocialNetwork; }

    // The interface language's code up to its first "_" ("AR_SA" gives "AR"); "N" without a language.
    [[nodiscard]] static std::string LanguageName(const platform::Localization* localization);

  private:
    // Sets what both account calls send: language, country, advertising id and device id.
    void SetCommonParameters(CallUserRegisterLoginBase& call, const server::GeoIpResult& geoData) const;
    // After a registration: one resource event per starting resource with a positive amount, in the
    // static data's order, then the registration event.
    void TrackRegister(const CallUserRegister& call) const;
    void DoCallAndSendActions(const std::shared_ptr<server::CallBase>& call, Done onOk, Fail onFail) const;
    void NotifyUserLoaded() const;

    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> dispatcher_;
    std::shared_ptr<server::CoreServerSettings> settings_;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider_;
    std::shared_ptr<server::CallFactory> callFactory_;
    std::shared_ptr<account::IPlatformSignIn> authenticationSystem_;
    std::shared_ptr<gamedata::IGameStaticModel> gameData_;
    std::shared_ptr<const platform::IDeviceIdentity> device_;
    std::shared_ptr<const platform::Localization> localization_;
};

}  // namespace data::calls
