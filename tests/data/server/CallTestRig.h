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
    std::optional<std::string> Sign(std::string_view text) override;
    bool Check(std::string_view text, std::string_view signature) override;
    std::string Md5(std::string_view) override;
    bool fail = false;
    bool throws = false;
};

class FixedDeviceClock : public data::server::IDeviceClock {
  public:
    platform::DateTime UtcNow() const override;
    platform::TimeSpan LocalUtcOffset() const override;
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
    std::shared_ptr<platform::DiContainer> container;
    std::shared_ptr<platform::FakeHttpClient> http;
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics;
    std::shared_ptr<core::messaging::MessageBusController> bus;
    std::shared_ptr<data::server::CoreServerSettings> serverSettings;
    std::shared_ptr<FakeSigner> signer;
    std::shared_ptr<core::kernel::GameSettings> gameSettings;
    std::shared_ptr<core::kernel::KernelSettings> kernelSettings;
    std::shared_ptr<core::json::JsonSystem> json;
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

    // The engine not started: calls stay queued, and the test drives their results itself.
    static Options Idle();

    Rig() : Rig(Options{}) {}
    explicit Rig(Options options);
    ~Rig();
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    void Frame(int count = 1);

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

    std::shared_ptr<CallEcho> Echo();
};

}  // namespace calltest
