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
    explicit ScriptedSignIn(std::shared_ptr<platform::IPreferences> preferences)
        : preferences_(std::move(preferences)) {}

    std::string SocialNetworkName() const override { return "GooglePlay"; }
    void Authenticate(OnSucceed onSucceed, OnError onError) override {
        ++authenticateRequests;
        onSucceed_ = std::move(onSucceed);
        onError_ = std::move(onError);
    }
    bool IsAuthenticated() const override { return authenticated; }
    std::optional<std::string> GetUserId() const override {
        return authenticated ? std::optional<std::string>(userId) : std::nullopt;
    }

    void Succeed() {
        authenticated = true;
        preferences_->SetInt("HasBeenAuthenticated", 1);
        if (onSucceed_) onSucceed_(userId);
    }
    void Fail() {
        authenticated = false;
        preferences_->SetInt("HasBeenAuthenticated", 0);
        if (onError_) onError_("sign-in cancelled");
    }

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
    platform::DateTime UtcNow() const override { return platform::DateTime::FromUnixSeconds(now); }
    platform::TimeSpan LocalUtcOffset() const override { return platform::TimeSpan::FromHours(2); }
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
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics =
        std::make_shared<core::analytics_events::CapturingAnalyticsProvider>();
    std::shared_ptr<core::messaging::MessageBusController> bus =
        std::make_shared<core::messaging::MessageBusController>(
            std::make_shared<core::messaging::MessageBus>());
    std::shared_ptr<platform::MemoryPreferences> preferences =
        std::make_shared<platform::MemoryPreferences>();
    std::shared_ptr<core::json::JsonSystem> json = datatest::MakeJsonSystem();
    std::shared_ptr<FixedDeviceClock> deviceClock = std::make_shared<FixedDeviceClock>();
    std::shared_ptr<platform::FixedDeviceIdentity> device = std::make_shared<platform::FixedDeviceIdentity>();
    std::shared_ptr<ScriptedSignIn> signIn = std::make_shared<ScriptedSignIn>(preferences);
    std::shared_ptr<data::server::CoreServerSettings> settings =
        std::make_shared<data::server::CoreServerSettings>();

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
    explicit ServerLayerRig(Options options) {
        engine.application().build().isDevelopmentBuild = options.developmentBuild;
        if (options.json) json = options.json;
        settings->serverList[data::server::eSelectedServer::local] = kServer;
        settings->serverList[data::server::eSelectedServer::development] = "http://dev.test/";
        settings->selectedServer_ = data::server::eSelectedServer::development;
        settings->productionServer_ = data::server::eSelectedServer::local;
        settings->_S3BucketURL = kBucket;

        server = engine.world().CreateGameObject("Server");
        callEngine = server->AddComponent<data::server::WebCallJsonEngine>();
        downloader = server->AddComponent<data::server::GenericDownloader>();
        geoIp = server->AddComponent<data::server::CallGeoIp>();
        geoIp->serviceHost = kGeoHost;
        installer = server->AddComponent<data::wiring::DICoreServerInstaller>();
        installer->settings = settings;
        installer->GeoIpEngine = geoIp;
        installer->BindUserModel = options.bindUserModel;

        auto account = engine.world().CreateGameObject("Account");
        userController = account->AddComponent<data::account::UserController>();
        userView =
            engine.world().CreateGameObject("UserView", account)->AddComponent<data::account::UserView>();
        userController->InitialView = userView;
        auto userInstaller = account->AddComponent<data::wiring::DIUserControllerInstaller>().Get();
        userInstaller->userController = userController;

        auto& c = *container;
        engine.BindSubsystems(c);
        c.Bind<platform::IHttpClient>().FromInstance(std::static_pointer_cast<platform::IHttpClient>(http));
        c.Bind<core::analytics_events::IAnalyticsProvider>().FromInstance(analytics);
        c.Bind<core::messaging::IMessageBusGlobalSubscriber>().FromInstance(bus);
        c.Bind<platform::IPreferences>().FromInstance(
            std::static_pointer_cast<platform::IPreferences>(preferences));
        c.Bind<core::json::IJsonSystem>().FromInstance(
            std::static_pointer_cast<core::json::IJsonSystem>(json));
        c.Bind<core::kernel::GameSettings>().FromInstance(std::make_shared<core::kernel::GameSettings>());
        c.Bind<core::kernel::KernelSettings>().FromInstance(std::make_shared<core::kernel::KernelSettings>());
        c.Bind<data::server::IDeviceClock>().FromInstance(
            std::static_pointer_cast<data::server::IDeviceClock>(deviceClock));
        c.Bind<platform::IDeviceIdentity>().FromInstance(
            std::static_pointer_cast<platform::IDeviceIdentity>(device));
        c.Bind<data::account::IPlatformSignIn>().FromInstance(
            std::static_pointer_cast<data::account::IPlatformSignIn>(signIn));
        c.Install(*installer);
        data::wiring::DIGameDataInstaller gameData;
        if (options.bindGameData) c.Install(gameData);
        c.Install(*userInstaller);
        if (options.bind) options.bind(c);
        // As a scene builds its container: installers, then every component's injection, then finalising.
        c.Inject(callEngine);
        c.Inject(downloader);
        c.Inject(geoIp);
        c.Inject(userController);
        c.Finalize();
        engine.AddTickable(container);

        http->SetResponder([this](const platform::HttpRequest& request) { return Answer(request); });
        subscriptions.push_back(bus->SubscribeToGlobalBus<core::messaging::LoginOkEvent>(
            core::messaging::MessageHandler<core::messaging::LoginOkEvent>(
                [this](const core::messaging::LoginOkEvent&) { busEvents.push_back("LoginOk"); })));
        subscriptions.push_back(bus->SubscribeToGlobalBus<core::messaging::LoginErrorEvent>(
            core::messaging::MessageHandler<core::messaging::LoginErrorEvent>(
                [this](const core::messaging::LoginErrorEvent& e) {
                    busEvents.push_back("LoginError:" + std::to_string(e.result) + ":" +
                                        std::to_string(e.errorCode));
                })));
    }

    ~ServerLayerRig() { container->Dispose(); }

    // The address a route of the game server is posted to (a leading "/" of the route is dropped).
    static std::string RouteUrl(const std::string& route) {
        return std::string(kServer) + "index.php/" + (route.rfind('/', 0) == 0 ? route.substr(1) : route);
    }

    void Reply(const std::string& routeOrUrl, std::string body) {
        answers[Key(routeOrUrl)].push_back(platform::HttpResponse{false, 200, std::move(body), {}});
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
    }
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
    [[nodiscard]] std::vector<platform::HttpRequest> SentTo(const std::string& routeOrUrl) const {
        std::vector<platform::HttpRequest> found;
        for (const auto& request : http->Sent()) {
            if (request.url == Key(routeOrUrl)) found.push_back(request);
        }
        return found;
    }
    // The parameters of the requests posted to a route, in order (defined in ServerLayerRigJson.h).
    [[nodiscard]] std::vector<core::json::Json> ParametersSentTo(const std::string& route) const;

    [[nodiscard]] std::shared_ptr<data::account::UserModel> User() const {
        return container->Resolve<data::account::UserModel>();
    }
    [[nodiscard]] std::shared_ptr<data::gamedata::TemplateGameStaticModel> StaticData() const {
        return container->Resolve<data::gamedata::TemplateGameStaticModel>();
    }
    [[nodiscard]] std::shared_ptr<data::gamedata::TemplateGameDynamicModel> DynamicData() const {
        return container->Resolve<data::gamedata::TemplateGameDynamicModel>();
    }
    [[nodiscard]] std::shared_ptr<data::server::CallFactory> Factory() const {
        return container->Resolve<data::server::CallFactory>();
    }

  private:
    static std::string Key(const std::string& routeOrUrl) {
        return routeOrUrl.rfind("http", 0) == 0 ? routeOrUrl : RouteUrl(routeOrUrl);
    }

    std::optional<platform::HttpResponse> Answer(const platform::HttpRequest& request) {
        auto it = answers.find(request.url);
        if (it == answers.end() || it->second.empty()) {
            return platform::HttpResponse{true, 0, {}, "Could not connect to server"};
        }
        auto response = std::move(it->second.front());
        it->second.pop_front();
        return response;
    }
};

}  // namespace servertest
