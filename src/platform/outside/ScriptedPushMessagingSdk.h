#pragma once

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

    HandlerId AddTokenReceivedHandler(TokenHandler handler) override;
    void RemoveTokenReceivedHandler(HandlerId id) override { tokenHandlers_.erase(id); }
    HandlerId AddMessageReceivedHandler(MessageHandler handler) override;
    void RemoveMessageReceivedHandler(HandlerId id) override { messageHandlers_.erase(id); }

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
    [[nodiscard]] int TokenHandlerCount() const { return static_cast<int>(tokenHandlers_.size()); }
    [[nodiscard]] int MessageHandlerCount() const { return static_cast<int>(messageHandlers_.size()); }

    // The next this-many handler adds throw with failureMessage.
    int failingHandlerAdds = 0;
    std::string failureMessage = "push messaging is not set up on this device";

    int checkCount = 0;
    std::vector<RecordedSdkCall> analyticsCalls;

  private:
    void FailIfScripted();

    std::shared_ptr<const App> app_ = std::make_shared<const App>(App{"[DEFAULT]"});
    std::vector<std::function<void(PushDependencyStatus)>> waitingChecks_;
    HandlerId nextId_ = 1;
    std::map<HandlerId, TokenHandler> tokenHandlers_;
    std::map<HandlerId, MessageHandler> messageHandlers_;
};

}  // namespace platform::outside
