#pragma once

// A long-lived server object for call tests: engine, container with the call layer's services, a
// scripted HTTP client, a capturing analytics sink and a record of every call event on the bus.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "core/kernel/GameSettings.h"
#include "core/kernel/KernelSettings.h"
#include "core/messaging/MessageBus.h"
#include "core/messaging/MessageBusController.h"
#include "data/server/CallBase.h"
#include "data/server/CallClientErrorEvent.h"
#include "data/server/CallCreator.h"
#include "data/server/CallFactory.h"
#include "data/server/CallProxyErrorEvent.h"
#include "data/server/CallServerErrorEvent.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallStartedEvent.h"
#include "data/server/CallSuccessEvent.h"
#include "data/server/CallWithReply.h"
#include "data/server/CoreServerSettings.h"
#include "data/server/ISecuritySigner.h"
#include "data/server/IWebCallScheduler.h"
#include "data/server/ServerTimeController.h"
#include "data/server/WebCallDefaultScheduler.h"
#include "data/server/WebCallJsonEngine.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/http/IHttpClient.h"

namespace calltest {

// Signs as "sig(" + text + ")" so tests can see what was signed; fails (none) or throws on demand.
class FakeSigner : public data::server::ISecuritySigner {
  public:
    std::optional<std::string> Sign(std::string_view text) override {
        if (throws) throw std::runtime_error("bad key padding");
        if (fail) return std::nullopt;
        return "sig(" + std::string(text) + ")";
    }
    bool Check(std::string_view text, std::string_view signature) override { return Sign(text) == signature; }
    std::string Md5(std::string_view) override { return std::string(32, '0'); }
    bool fail = false;
    bool throws = false;
};

class FixedDeviceClock : public data::server::IDeviceClock {
  public:
    platform::DateTime UtcNow() const override { return platform::DateTime::FromUnixSeconds(1'700'000'000); }
    platform::TimeSpan LocalUtcOffset() const override { return platform::TimeSpan::FromHours(-3.5); }
};

// A call with one reply member of its own.
class CallEcho : public data::server::CallWithReply<CallEcho> {
  public:
    std::string echo;
    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("echo", echo);
    }
    void OnInjected() { set_command("/Test/Echo"); }
    void SetPriority(ePriority p) { set_priority(p); }
    class Factory : public data::server::CallCreator<CallEcho> {};
};

class CallSessionEcho : public data::server::CallWithReply<CallSessionEcho, data::server::CallSessionBinded> {
  public:
    void OnInjected() { set_command("User/Sessioned"); }
    class Factory : public data::server::CallCreator<CallSessionEcho> {};
};

struct Rig {
    platform::Engine engine;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics =
        std::make_shared<core::analytics_events::CapturingAnalyticsProvider>();
    std::shared_ptr<core::messaging::MessageBusController> bus =
        std::make_shared<core::messaging::MessageBusController>(
            std::make_shared<core::messaging::MessageBus>());
    std::shared_ptr<data::server::CoreServerSettings> serverSettings =
        std::make_shared<data::server::CoreServerSettings>();
    std::shared_ptr<FakeSigner> signer = std::make_shared<FakeSigner>();
    std::shared_ptr<core::kernel::GameSettings> gameSettings = std::make_shared<core::kernel::GameSettings>();
    std::shared_ptr<core::kernel::KernelSettings> kernelSettings =
        std::make_shared<core::kernel::KernelSettings>();
    std::shared_ptr<core::json::JsonSystem> json = std::make_shared<core::json::JsonSystem>(nullptr);
    platform::Ref<data::server::WebCallJsonEngine> callEngine;
    std::shared_ptr<data::server::CallFactory> factory;
    std::vector<platform::Subscription> subscriptions;
    std::vector<std::string>
        events;  // "Started", "Success", "ServerError:<code>", "ClientError", "Proxy:<code>"

    struct Options {
        bool startEngine = true;
        std::shared_ptr<platform::IHttpClient> client;          // the fake `http` when none
        std::shared_ptr<data::server::ISecuritySigner> signer;  // the fake `signer` when none
        std::string serverBase = "http://game.test/";
    };

    Rig() : Rig(Options{}) {}
    explicit Rig(Options options) {
        serverSettings->serverList[data::server::eSelectedServer::local] = options.serverBase;
        serverSettings->selectedServer_ = data::server::eSelectedServer::local;
        serverSettings->productionServer_ = data::server::eSelectedServer::local;
        gameSettings->APP_VERSION = 1.1f;
        auto server = engine.world().CreateGameObject("Server");
        callEngine = server->AddComponent<data::server::WebCallJsonEngine>();

        auto& c = *container;
        c.Bind<platform::IHttpClient>().FromInstance(
            options.client ? options.client : std::static_pointer_cast<platform::IHttpClient>(http));
        c.Bind<core::analytics_events::IAnalyticsProvider>().FromInstance(analytics);
        c.Bind<core::messaging::IMessageBusGlobalSubscriber>().FromInstance(bus);
        c.Bind<data::server::CoreServerSettings>().FromInstance(serverSettings);
        c.Bind<data::server::ISecuritySigner>().FromInstance(
            options.signer ? options.signer
                           : std::static_pointer_cast<data::server::ISecuritySigner>(signer));
        c.Bind<core::kernel::GameSettings>().FromInstance(gameSettings);
        c.Bind<core::kernel::KernelSettings>().FromInstance(kernelSettings);
        c.Bind<core::json::IJsonSystem>().FromInstance(json);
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
        c.Inject(callEngine.Get());
        factory = c.Resolve<data::server::CallFactory>();
        engine.AddTickable(container);

        using namespace data::server;
        subscriptions.push_back(
            bus->SubscribeToGlobalBus<CallStartedEvent>(core::messaging::MessageHandler<CallStartedEvent>(
                [this](const CallStartedEvent&) { events.push_back("Started"); })));
        subscriptions.push_back(
            bus->SubscribeToGlobalBus<CallSuccessEvent>(core::messaging::MessageHandler<CallSuccessEvent>(
                [this](const CallSuccessEvent&) { events.push_back("Success"); })));
        subscriptions.push_back(bus->SubscribeToGlobalBus<CallServerErrorEvent>(
            core::messaging::MessageHandler<CallServerErrorEvent>(
                [this](const CallServerErrorEvent& e) { events.push_back("ServerError:" + e.ErrorId); })));
        subscriptions.push_back(bus->SubscribeToGlobalBus<CallClientErrorEvent>(
            core::messaging::MessageHandler<CallClientErrorEvent>(
                [this](const CallClientErrorEvent&) { events.push_back("ClientError"); })));
        subscriptions.push_back(bus->SubscribeToGlobalBus<CallProxyErrorEvent>(
            core::messaging::MessageHandler<CallProxyErrorEvent>([this](const CallProxyErrorEvent& e) {
                events.push_back("Proxy:" + std::to_string(e.ErrorCode));
            })));
        if (options.startEngine) Frame();  // Start runs InitEngine
    }

    ~Rig() { container->Dispose(); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
    }

    // Runs frames until the predicate holds (at most `limit` frames); the number of frames run.
    template <class P>
    int FramesUntil(P predicate, int limit = 50) {
        int n = 0;
        while (!predicate() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }

    std::shared_ptr<CallEcho> Echo() { return factory->Create<CallEcho>(); }
};

}  // namespace calltest
