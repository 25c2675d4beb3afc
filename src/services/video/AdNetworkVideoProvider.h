/*
 * Adapts one outside ad SDK to the provider interface that the video system walks through.
 * Everything it talks to sits in one struct, which SetCollaborators replaces as a whole. The
 * offer-wall half of the interface is answered with a fixed no, so only rewarded videos can come
 * from this provider. Events that it reports upward go through the callbacks inherited from
 * VideoAdProvider.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/outside/IAdNetworkSdk.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "services/video/VideoAdProvider.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace core::messaging {
class IMessageBus;
}
namespace data::account {
class UserModel;
}
namespace platform {
class IDeviceIdentity;
}
namespace platform::outside {
class IMessagingAnalyticsSdk;
}

namespace services::video {

// A declaration is enough, because the settings are held only through a shared_ptr.
struct AdNetworkSettings;

// The one ad-network adapter, over the outside ad SDK: it reports the SDK's events to the video system,
// to analytics and on its bus.
class AdNetworkVideoProvider : public platform::Cloneable<AdNetworkVideoProvider, VideoAdProvider> {
  public:
    static constexpr const char* kVideoType = "Rewarded Video";

    // Every pointer starts null and debugBuild starts false. Settings, user and device are
    // pointers to const, so the adapter can read them but not change them through these.
    struct Collaborators {
        std::shared_ptr<const AdNetworkSettings> settings;
        std::shared_ptr<const data::account::UserModel> user;
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics;
        std::shared_ptr<core::messaging::IMessageBus> bus;
        std::shared_ptr<platform::outside::IAdNetworkSdk> sdk;
        std::shared_ptr<platform::outside::IMessagingAnalyticsSdk> cloudAnalytics;
        std::shared_ptr<const platform::IDeviceIdentity> device;
        bool debugBuild = false;
    };

    void Inject(platform::DiContainer& container) override;
    // Replaces the whole bundle: a member left unset in the argument becomes null here, even if it
    // was set before.
    void SetCollaborators(Collaborators collaborators) { c_ = std::move(collaborators); }

    void SetUserId(const std::string& userId) override;
    [[nodiscard]] bool IsVideoAvailable() const override;
    void SetVideoAvailable(bool available) override { isVideoAvailable_ = available; }
    void Initialize() override;
    void Dispose() override;
    void PreloadVideo() override;
    bool ShowVideo() override;
    // False tells the system's walk over the providers to go on to the next one.
    bool ShowOfferWall() override { return false; }
    [[nodiscard]] bool IsOfferwallAvailable() const override { return false; }

    [[nodiscard]] bool wasInitialized() const { return wasInitialized_; }
    static constexpr std::string_view kTypeName = "AdNetworkVideoProvider";

  protected:
    void OnApplicationPause(bool paused) override;

  private:
    void OnAvailable();
    void OnOpened();
    void OnRewarded();
    void OnClosed();
    // Takes a plain int, as ErrorName does, so a code outside EError still fits.
    void ReportFailure(int code);
    void OnImpression(const platform::outside::AdImpressionData& impression);
    void SendDesign(const std::string& name, std::vector<std::string> categories);

    Collaborators c_;
    bool isVideoAvailable_ = false;
    bool isVideoRewarded_ = false;
    bool wasInitialized_ = false;
    platform::SubscriptionSlot handlers_;  // a clone subscribes on its own
};

}  // namespace services::video
