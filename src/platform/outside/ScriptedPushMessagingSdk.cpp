#include "platform/outside/ScriptedPushMessagingSdk.h"

#include <stdexcept>
#include <utility>

namespace platform::outside {

void ScriptedPushMessagingSdk::CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onChecked) {
    ++checkCount;
    waitingChecks_.push_back(std::move(onChecked));
}

void ScriptedPushMessagingSdk::AnswerDependencyChecks(PushDependencyStatus status) {
    auto waiting = std::exchange(waitingChecks_, {});
    for (auto& answer : waiting) {
        if (answer) answer(status);
    }
}

void ScriptedPushMessagingSdk::FailIfScripted() {
    if (failingHandlerAdds <= 0) return;
    --failingHandlerAdds;
    throw std::runtime_error(failureMessage);
}

IPushMessagingSdk::HandlerId ScriptedPushMessagingSdk::AddTokenReceivedHandler(TokenHandler handler) {
    FailIfScripted();
    const HandlerId id = nextId_++;
    tokenHandlers_.emplace(id, std::move(handler));
    return id;
}

IPushMessagingSdk::HandlerId ScriptedPushMessagingSdk::AddMessageReceivedHandler(MessageHandler handler) {
    FailIfScripted();
    const HandlerId id = nextId_++;
    messageHandlers_.emplace(id, std::move(handler));
    return id;
}

// Handlers run on a copy, so one that adds or removes handlers does not disturb the delivery.
void ScriptedPushMessagingSdk::DeliverToken(const std::string& token) {
    const auto handlers = tokenHandlers_;
    for (const auto& [id, handler] : handlers) {
        if (handler) handler(token);
    }
}

void ScriptedPushMessagingSdk::DeliverMessage(const PushMessage& message) {
    const auto handlers = messageHandlers_;
    for (const auto& [id, handler] : handlers) {
        if (handler) handler(message);
    }
}

void ScriptedPushMessagingSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    analyticsCalls.emplace_back("SetAnalyticsCollectionEnabled",
                                std::vector<std::string>{enabled ? "true" : "false"});
}

void ScriptedPushMessagingSdk::SetUserProperty(const std::string& name, const std::string& value) {
    analyticsCalls.emplace_back("SetUserProperty", std::vector<std::string>{name, value});
}

void ScriptedPushMessagingSdk::SetUserId(const std::string& userId) {
    analyticsCalls.emplace_back("SetUserId", std::vector<std::string>{userId});
}

void ScriptedPushMessagingSdk::LogEvent(const std::string& name) {
    analyticsCalls.emplace_back("LogEvent", std::vector<std::string>{name});
}

}  // namespace platform::outside
