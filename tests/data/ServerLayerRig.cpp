/*
 * Builds the server layer on in-memory fakes and answers its HTTP requests from queued replies.
 * The constructor makes the fakes and the scene components, binds them into one container, injects
 * and finalises, and then puts Answer behind the fake client. A test queues bodies with Reply,
 * advances time with Frame, and reads the outcome from SentTo, ParametersSentTo, busEvents and the
 * models resolved from the container. Reply, Answer and SentTo must agree on the address of a
 * route, so they all rely on the form that RouteUrl gives it.
 */
#include "data/ServerLayerRig.h"

#include "core/json/Json.h"

namespace servertest {

ScriptedSignIn::ScriptedSignIn(std::shared_ptr<platform::IPreferences> preferences)
    : preferences_(std::move(preferences)) {}

std::string ScriptedSignIn::SocialNetworkName() const { return "GooglePlay"; }

// Nothing is answered here: the callbacks wait until Succeed or Fail is called. A second request
// replaces the callbacks of the first.
void ScriptedSignIn::Authenticate(OnSucceed onSucceed, OnError onError) {
    ++authenticateRequests;
    onSucceed_ = std::move(onSucceed);
    onError_ = std::move(onError);
}

bool ScriptedSignIn::IsAuthenticated() const { return authenticated; }

std::optional<std::string> ScriptedSignIn::GetUserId() const {
    return authenticated ? std::optional<std::string>(userId) : std::nullopt;
}

// The flag and the preference are set before the callback runs, so a callback that asks
// IsAuthenticated or GetUserId already sees the signed-in state. Without an earlier Authenticate
// there is no callback, and only the state changes.
void ScriptedSignIn::Succeed() {
    authenticated = true;
    preferences_->SetInt("HasBeenAuthenticated", 1);
    if (onSucceed_) onSucceed_(userId);
}

// Mirrors Succeed: the stored preference goes back to 0 before the error callback is told.
// GetUserId returns nothing from then on, although userId keeps its text.
void ScriptedSignIn::Fail() {
    authenticated = false;
    preferences_->SetInt("HasBeenAuthenticated", 0);
    if (onError_) onError_("sign-in cancelled");
}

// Time stands still between frames; it moves only when a test changes `now`, which counts Unix
// seconds.
platform::DateTime FixedDeviceClock::UtcNow() const { return platform::DateTime::FromUnixSeconds(now); }

platform::TimeSpan FixedDeviceClock::LocalUtcOffset() const { return platform::TimeSpan::FromHours(2); }

// Members are initialised in the order the header declares them, so `preferences` must stay
// declared before `signIn`, which is built from it. Both then share one store, and what the
// sign-in writes can be read through the bound IPreferences.
ServerLayerRig::ServerLayerRig(Options options)
    : container(std::make_shared<platform::DiContainer>()),
      http(std::make_shared<platform::FakeHttpClient>()),
      analytics(std::make_shared<core::analytics_events::CapturingAnalyticsProvider>()),
      bus(std::make_shared<core::messaging::MessageBusController>(
          std::make_shared<core::messaging::MessageBus>())),
      preferences(std::make_shared<platform::MemoryPreferences>()),
      json(options.json ? options.json : datatest::MakeJsonSystem()),
      deviceClock(std::make_shared<FixedDeviceClock>()),
      device(std::make_shared<platform::FixedDeviceIdentity>()),
      signIn(std::make_shared<ScriptedSignIn>(preferences)),
      settings(std::make_shared<data::server::CoreServerSettings>()) {
    engine.application().build().isDevelopmentBuild = options.developmentBuild;
    // RouteUrl builds on kServer, which is filed under `local` and named as the production server.
    // The selected server has another address, so a request sent there would match no reply queued
    // by route name.
    settings->serverList[data::server::eSelectedServer::local] = kServer;
    settings->serverList[data::server::eSelectedServer::development] = "http://dev.test/";
    settings->selectedServer_ = data::server::eSelectedServer::development;
    settings->productionServer_ = data::server::eSelectedServer::local;
    settings->_S3BucketURL = kBucket;

    server = engine.world().CreateGameObject("Server");
    callEngine = server->AddComponent<data::server::WebCallJsonEngine>();
    downloader = server->AddComponent<data::server::GenericDownloader>();
    geoIp = server->AddComponent<data::server::CallGeoIp>();
    // Geo-IP requests go to a host of their own, so a test queues their answer by whole address,
    // not by route.
    geoIp->serviceHost = kGeoHost;
    installer = server->AddComponent<data::wiring::DICoreServerInstaller>();
    // The installer's fields have to be filled before c.Install(*installer) further down runs it.
    installer->settings = settings;
    installer->GeoIpEngine = geoIp;
    installer->BindUserModel = options.bindUserModel;

    auto account = engine.world().CreateGameObject("Account");
    userController = account->AddComponent<data::account::UserController>();
    userView = engine.world().CreateGameObject("UserView", account)->AddComponent<data::account::UserView>();
    userController->InitialView = userView;
    auto userInstaller = account->AddComponent<data::wiring::DIUserControllerInstaller>().Get();
    userInstaller->userController = userController;

    auto& c = *container;
    engine.BindSubsystems(c);
    // The container gets the interface, while the rig keeps the concrete pointer to the same
    // object. That is how a test can script or inspect what the layer is using.
    c.Bind<platform::IHttpClient>().FromInstance(std::static_pointer_cast<platform::IHttpClient>(http));
    c.Bind<core::analytics_events::IAnalyticsProvider>().FromInstance(analytics);
    c.Bind<core::messaging::IMessageBusGlobalSubscriber>().FromInstance(bus);
    c.Bind<platform::IPreferences>().FromInstance(
        std::static_pointer_cast<platform::IPreferences>(preferences));
    c.Bind<core::json::IJsonSystem>().FromInstance(std::static_pointer_cast<core::json::IJsonSystem>(json));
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
    // With this off, StaticData and DynamicData depend on what `options.bind` supplies.
    if (options.bindGameData) c.Install(gameData);
    c.Install(*userInstaller);
    // Runs after the installers but before the injections and Finalize, so a test's own bindings
    // are in place when the components receive their dependencies.
    if (options.bind) options.bind(c);
    // As a scene builds its container: installers, then every component's injection, then finalising.
    c.Inject(callEngine);
    c.Inject(downloader);
    c.Inject(geoIp);
    c.Inject(userController);
    c.Finalize();
    // From here engine.Step also ticks the container, so Frame drives the bound services together
    // with the scene.
    engine.AddTickable(container);

    // This lambda and the listeners below hold `this`, so the rig has to stay at one address; the
    // header deletes its copy operations.
    http->SetResponder([this](const platform::HttpRequest& request) { return Answer(request); });
    // Login events are noted as short texts in the order they arrive. A refusal with result 2 and
    // code 12 becomes "LoginError:2:12".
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

// The destructor body runs before any member is destroyed, so the services are disposed while the
// engine, the scene and the fakes still exist.
ServerLayerRig::~ServerLayerRig() { container->Dispose(); }

std::string ServerLayerRig::RouteUrl(const std::string& route) {
    return std::string(kServer) + "index.php/" + (route.rfind('/', 0) == 0 ? route.substr(1) : route);
}

// Replies for one address queue up and are used in the order they were added, each with status
// 200. A refusal by the game server is therefore scripted in the body.
void ServerLayerRig::Reply(const std::string& routeOrUrl, std::string body) {
    answers[Key(routeOrUrl)].push_back(platform::HttpResponse{false, 200, std::move(body), {}});
}

// Each step advances the engine by a sixtieth of a second, so 60 frames make about one second of
// engine time.
void ServerLayerRig::Frame(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
}

std::vector<platform::HttpRequest> ServerLayerRig::SentTo(const std::string& routeOrUrl) const {
    std::vector<platform::HttpRequest> found;
    for (const auto& request : http->Sent()) {
        if (request.url == Key(routeOrUrl)) found.push_back(request);
    }
    return found;
}

// Picks the form field named "data" out of each request. A request without that field adds
// nothing, so this list can be shorter than the one from SentTo.
std::vector<core::json::Json> ServerLayerRig::ParametersSentTo(const std::string& route) const {
    std::vector<core::json::Json> found;
    for (const auto& request : SentTo(route)) {
        for (const auto& [name, value] : request.form) {
            if (name == "data") found.push_back(core::json::Json::parse(value));
        }
    }
    return found;
}

std::shared_ptr<data::account::UserModel> ServerLayerRig::User() const {
    return container->Resolve<data::account::UserModel>();
}

std::shared_ptr<data::gamedata::TemplateGameStaticModel> ServerLayerRig::StaticData() const {
    return container->Resolve<data::gamedata::TemplateGameStaticModel>();
}

std::shared_ptr<data::gamedata::TemplateGameDynamicModel> ServerLayerRig::DynamicData() const {
    return container->Resolve<data::gamedata::TemplateGameDynamicModel>();
}

std::shared_ptr<data::server::CallFactory> ServerLayerRig::Factory() const {
    return container->Resolve<data::server::CallFactory>();
}

// Text that starts with "http" is taken as a whole address and left alone; anything else is
// treated as a route of the game server.
std::string ServerLayerRig::Key(const std::string& routeOrUrl) {
    return routeOrUrl.rfind("http", 0) == 0 ? routeOrUrl : RouteUrl(routeOrUrl);
}

// A used-up queue counts the same as an unknown address: both give a network error with status 0.
// One Reply serves one request, so a caller that asks twice needs two.
std::optional<platform::HttpResponse> ServerLayerRig::Answer(const platform::HttpRequest& request) {
    auto it = answers.find(request.url);
    if (it == answers.end() || it->second.empty()) {
        return platform::HttpResponse{true, 0, {}, "Could not connect to server"};
    }
    // The response is moved out before pop_front destroys the element it came from.
    auto response = std::move(it->second.front());
    it->second.pop_front();
    return response;
}

}  // namespace servertest
