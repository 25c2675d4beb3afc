/*
 * Builds the object graph that call tests run against and turns bus traffic into a list of short
 * strings. The constructor fills the settings, creates the engine component, binds the services,
 * finalizes the container and injects the component, then attaches the event recorder. The
 * optional first frame comes last, so what it raises is recorded too. After that the test moves
 * time itself through Frame, in fixed steps of 1/60 s. The signer and the device clock give
 * constant results, so tests can write out exact signatures and times.
 */
#include "data/server/CallTestRig.h"

namespace calltest {

// `throws` is tested before `fail`, so the exception wins when both are set. With neither set,
// "ab" gives "sig(ab)".
std::optional<std::string> FakeSigner::Sign(std::string_view text) {
    if (throws) throw std::runtime_error("bad key padding");
    if (fail) return std::nullopt;
    return "sig(" + std::string(text) + ")";
}

// Compares an optional with a plain text: an empty optional equals no signature, so with `fail`
// set the answer is false even for a correct one. With `throws` set the exception leaves Check as
// well.
bool FakeSigner::Check(std::string_view text, std::string_view signature) { return Sign(text) == signature; }

std::string FakeSigner::Md5(std::string_view) { return std::string(32, '0'); }

platform::DateTime FixedDeviceClock::UtcNow() const {
    return platform::DateTime::FromUnixSeconds(1'700'000'000);
}

// Negative and not a whole hour, so code that cuts the offset to hours gets -3 and loses the half.
platform::TimeSpan FixedDeviceClock::LocalUtcOffset() const { return platform::TimeSpan::FromHours(-3.5); }

Rig::Rig(Options options)
    : container(std::make_shared<platform::DiContainer>()),
      http(std::make_shared<platform::FakeHttpClient>()),
      analytics(std::make_shared<core::analytics_events::CapturingAnalyticsProvider>()),
      bus(std::make_shared<core::messaging::MessageBusController>(
          std::make_shared<core::messaging::MessageBus>())),
      serverSettings(std::make_shared<data::server::CoreServerSettings>()),
      signer(std::make_shared<FakeSigner>()),
      gameSettings(std::make_shared<core::kernel::GameSettings>()),
      kernelSettings(std::make_shared<core::kernel::KernelSettings>()),
      json(std::make_shared<core::json::JsonSystem>(nullptr)) {
    // The selected and the production server are both `local`, so the same base is used in debug
    // and release builds.
    serverSettings->serverList[data::server::eSelectedServer::local] = options.serverBase;
    serverSettings->selectedServer_ = data::server::eSelectedServer::local;
    serverSettings->productionServer_ = data::server::eSelectedServer::local;
    gameSettings->APP_VERSION = 1.1f;
    auto server = engine.world().CreateGameObject("Server");
    callEngine = server->AddComponent<data::server::WebCallJsonEngine>();

    auto& c = *container;
    // An override replaces the binding, not the `http` member, which then sees no requests. The
    // cast gives both branches of the conditional one type.
    c.Bind<platform::IHttpClient>().FromInstance(
        options.client ? options.client : std::static_pointer_cast<platform::IHttpClient>(http));
    c.Bind<core::analytics_events::IAnalyticsProvider>().FromInstance(analytics);
    c.Bind<core::messaging::IMessageBusGlobalSubscriber>().FromInstance(bus);
    c.Bind<data::server::CoreServerSettings>().FromInstance(serverSettings);
    c.Bind<data::server::ISecuritySigner>().FromInstance(
        options.signer ? options.signer : std::static_pointer_cast<data::server::ISecuritySigner>(signer));
    c.Bind<core::kernel::GameSettings>().FromInstance(gameSettings);
    c.Bind<core::kernel::KernelSettings>().FromInstance(kernelSettings);
    c.Bind<core::json::IJsonSystem>().FromInstance(json);
    // The delta handed over here equals the step in Frame, so the controller gathers time at the
    // engine's pace while its device clock stands still.
    c.Bind<data::server::ServerTimeController>().FromInstance(
        std::make_shared<data::server::ServerTimeController>(bus, std::make_shared<FixedDeviceClock>(),
                                                             [] { return 1.0f / 60.0f; }));
    c.Bind<data::server::IWebCallScheduler>().To<data::server::WebCallDefaultScheduler>().AsSingle();
    c.Bind<data::server::IWebCallEngine>().FromInstance(
        platform::Ref<data::server::IWebCallEngine>(callEngine));
    c.Bind<data::server::CallFactory>().AsSingle().NonLazy();
    c.Bind<CallEcho::Factory>().AsSingle().NonLazy();
    c.Bind<CallSessionEcho::Factory>().AsSingle().NonLazy();
    c.Finalize();
    // The component was created outside the container, so it gets its services here, once all
    // bindings are in place and before any frame runs.
    c.Inject(callEngine.Get());
    factory = c.Resolve<data::server::CallFactory>();
    engine.AddTickable(container);

    using namespace data::server;
    // The handlers capture `this` and so depend on the rig's address; the rig cannot be copied.
    subscriptions.push_back(
        bus->SubscribeToGlobalBus<CallStartedEvent>(core::messaging::MessageHandler<CallStartedEvent>(
            [this](const CallStartedEvent&) { events.push_back("Started"); })));
    subscriptions.push_back(
        bus->SubscribeToGlobalBus<CallSuccessEvent>(core::messaging::MessageHandler<CallSuccessEvent>(
            [this](const CallSuccessEvent&) { events.push_back("Success"); })));
    subscriptions.push_back(
        bus->SubscribeToGlobalBus<CallServerErrorEvent>(core::messaging::MessageHandler<CallServerErrorEvent>(
            [this](const CallServerErrorEvent& e) { events.push_back("ServerError:" + e.ErrorId); })));
    subscriptions.push_back(
        bus->SubscribeToGlobalBus<CallClientErrorEvent>(core::messaging::MessageHandler<CallClientErrorEvent>(
            [this](const CallClientErrorEvent&) { events.push_back("ClientError"); })));
    subscriptions.push_back(bus->SubscribeToGlobalBus<CallProxyErrorEvent>(
        core::messaging::MessageHandler<CallProxyErrorEvent>([this](const CallProxyErrorEvent& e) {
            events.push_back("Proxy:" + std::to_string(e.ErrorCode));
        })));
    if (options.startEngine) Frame();  // Start runs InitEngine
}

Rig::Options Rig::Idle() {
    Options options;
    options.startEngine = false;
    return options;
}

// The body runs before any member is destroyed, so the container is disposed while the engine, bus
// and services still exist.
Rig::~Rig() { container->Dispose(); }

void Rig::Frame(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
}

std::shared_ptr<CallEcho> Rig::Echo() { return factory->Create<CallEcho>(); }

}  // namespace calltest
