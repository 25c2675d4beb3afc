#pragma once

// The whole server layer as the long-lived container holds it, bound by DICoreServerInstaller on a server
// object with the call engine, the downloader and the geo-IP lookup, next to the template game data and the
// account controller. The game server, the bucket and the geo-IP service answer from a script.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/json/JsonFwd.h"
#include "core/kernel/GameSettings.h"
#include "core/kernel/KernelSettings.h"
#include "core/messaging/LoginErrorEvent.h"
#include "core/messaging/LoginOkEvent.h"
#include "core/messaging/MessageBus.h"
#include "core/messaging/MessageBusController.h"
#include "data/JsonServiceFixture.h"
#include "data/account/IPlatformSignIn.h"
#include "data/account/UserController.h"
#include "data/account/UserModel.h"
#include "data/account/UserView.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/server/CallFactory.h"
#include "data/server/CallGeoIp.h"
#include "data/server/CoreServerSettings.h"
#include "data/server/GenericDownloader.h"
#include "data/server/IDeviceClock.h"
#include "data/server/WebCallJsonEngine.h"
#include "data/wiring/DICoreServerInstaller.h"
#include "data/wiring/DIGameDataInstaller.h"
#include "data/wiring/DIUserControllerInstaller.h"
#include "platform/device/FixedDeviceIdentity.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/prefs/MemoryPreferences.h"

namespace servertest {

inline constexpr const char* kServer = "http://game.test/";
inline constexpr const char* kBucket = "http://bucket.test/";
inline constexpr const char* kGeoHost = "http://geo.test/";

// Platform sign-in that records each request and answers when the test says so, writing
// "HasBeenAuthenticated" as the real service does.
class ScriptedSignIn : public data::account::IPlatformSignIn {
  public:
    explicit ScriptedSignIn(std::shared_ptr<platform::IPreferences> preferences);

    std::string SocialNetworkName() const override;
    void Authenticate(OnSucceed onSucceed, OnError onError) override;
    bool IsAuthenticated() const override;
    std::optional<std::string> GetUserId() const override;

    void Succeed();
    void Fail();

    int authenticateRequests = 0;
    bool authenticated = false;
    std::string userId = "platform-42";

  private:
    std::shared_ptr<platform::IPreferences> preferences_;
    OnSucceed onSucceed_;
    OnError onError_;
};

class FixedDeviceClock : public data::server::IDeviceClock {
  public:
    platform::DateTime UtcNow() const override;
    platform::TimeSpan LocalUtcOffset() const override;
    std::int64_t now = 1'700'000'000;
};

struct ServerLayerRig {
    struct Options {
        bool bindUserModel = true;
        bool developmentBuild = false;
        // Extra bindings made before the container is finalised.
        std::function<void(platform::DiContainer&)> bind;
        // Off for a test that binds its own game data roots in `bind`.
        bool bindGameData = true;
        // The JSON service replies are read with; the data tests' own when none.
        std::shared_ptr<core::json::JsonSystem> json = nullptr;
    };

    platform::Engine engine;
    std::shared_ptr<platform::DiContainer> container;
    std::shared_ptr<platform::FakeHttpClient> http;
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics;
    std::shared_ptr<core::messaging::MessageBusController> bus;
    std::shared_ptr<platform::MemoryPreferences> preferences;
    std::shared_ptr<core::json::JsonSystem> json;
    std::shared_ptr<FixedDeviceClock> deviceClock;
    std::shared_ptr<platform::FixedDeviceIdentity> device;
    std::shared_ptr<ScriptedSignIn> signIn;
    std::shared_ptr<data::server::CoreServerSettings> settings;

    platform::Ref<platform::GameObject> server;
    platform::Ref<data::wiring::DICoreServerInstaller> installer;
    platform::Ref<data::server::WebCallJsonEngine> callEngine;
    platform::Ref<data::server::GenericDownloader> downloader;
    platform::Ref<data::server::CallGeoIp> geoIp;
    platform::Ref<data::account::UserController> userController;
    platform::Ref<data::account::UserView> userView;

    // Scripted answers by address: the game server's routes as "User/Login", every other address whole.
    // An address without an answer meets a network error.
    std::map<std::string, std::deque<platform::HttpResponse>> answers;
    std::vector<std::string> busEvents;
    std::vector<platform::Subscription>
        subscriptions;  // the tests' own listeners  // "LoginOk", "LoginError:<result>:<code>"

    ServerLayerRig() : ServerLayerRig(Options{}) {}
    explicit ServerLayerRig(Options options);

    ~ServerLayerRig();
    ServerLayerRig(const ServerLayerRig&) = delete;
    ServerLayerRig& operator=(const ServerLayerRig&) = delete;

    // The address a route of the game server is posted to (a leading "/" of the route is dropped).
    static std::string RouteUrl(const std::string& route);

    void Reply(const std::string& routeOrUrl, std::string body);

    void Frame(int count = 1);
    template <class P>
    int FramesUntil(P predicate, int limit = 200) {
        int n = 0;
        while (!predicate() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }

    // The requests sent to an address (a route of the game server, or a whole address).
    [[nodiscard]] std::vector<platform::HttpRequest> SentTo(const std::string& routeOrUrl) const;
    // The parameters of the requests posted to a route, in order, read as JSON.
    [[nodiscard]] std::vector<core::json::Json> ParametersSentTo(const std::string& route) const;

    [[nodiscard]] std::shared_ptr<data::account::UserModel> User() const;
    [[nodiscard]] std::shared_ptr<data::gamedata::TemplateGameStaticModel> StaticData() const;
    [[nodiscard]] std::shared_ptr<data::gamedata::TemplateGameDynamicModel> DynamicData() const;
    [[nodiscard]] std::shared_ptr<data::server::CallFactory> Factory() const;

  private:
    static std::string Key(const std::string& routeOrUrl);
    std::optional<platform::HttpResponse> Answer(const platform::HttpRequest& request);
};

}  // namespace servertest
