#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/outside/IPushMessagingSdk.h"
#include "platform/outside/RecordedSdkCall.h"

namespace platform::outside {

// A stand-in push messaging SDK driven by the test: dependency checks wait until answered, tokens and
// messages arrive when delivered, handler adds fail on demand, and analytics calls are recorded.
class ScriptedPushMessagingSdk : public IPushMessagingSdk {
  public:
    void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onChecked) override;
    [[nodiscard]] std::shared_ptr<const App> DefaultApp() override { return app_; }

    Subscription AddTokenReceivedHandler(TokenHandler handler) override;
    Subscription AddMessageReceivedHandler(MessageHandler handler) override;

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void LogEvent(const std::string& name) override;

    // --- script ---
    // Answers every check still waiting, in the order they were asked.
    void AnswerDependencyChecks(PushDependencyStatus status);
    [[nodiscard]] int WaitingChecks() const { return static_cast<int>(waitingChecks_.size()); }
    // Every token handler hears the token, in the order they were added.
    void DeliverToken(const std::string& token);
    void DeliverMessage(const PushMessage& message);
    [[nodiscard]] int TokenHandlerCount() const { return static_cast<int>(tokenHandlers_->size()); }
    [[nodiscard]] int MessageHandlerCount() const { return static_cast<int>(messageHandlers_->size()); }

    // The next this-many handler adds throw with failureMessage.
    int failingHandlerAdds = 0;
    std::string failureMessage = "push messaging is not set up on this device";

    int checkCount = 0;
    std::vector<RecordedSdkCall> analyticsCalls;

  private:
    void FailIfScripted();
    // The handlers by the order they were added, shared with the subscriptions that end them.
    template <class Handler>
    using Table = std::shared_ptr<std::map<std::uint64_t, Handler>>;
    template <class Handler>
    Subscription Add(const Table<Handler>& table, Handler handler);

    std::shared_ptr<const App> app_ = std::make_shared<const App>(App{"[DEFAULT]"});
    std::vector<std::function<void(PushDependencyStatus)>> waitingChecks_;
    std::uint64_t nextId_ = 1;
    Table<TokenHandler> tokenHandlers_ = std::make_shared<std::map<std::uint64_t, TokenHandler>>();
    Table<MessageHandler> messageHandlers_ = std::make_shared<std::map<std::uint64_t, MessageHandler>>();
};

}  // namespace platform::outside
