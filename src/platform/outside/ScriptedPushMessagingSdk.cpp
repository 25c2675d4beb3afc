/*
 * Holds dependency checks until they are answered and delivers tokens and messages to handlers
 * kept in two tables. Both kinds of handler are registered through Add, which first gives the
 * scripted failure its chance to throw. Analytics calls go to a list of their own and have no
 * effect on the handlers or checks.
 */
#include "platform/outside/ScriptedPushMessagingSdk.h"

#include <stdexcept>
#include <utility>

namespace platform::outside {

void ScriptedPushMessagingSdk::CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onChecked) {
    ++checkCount;
    waitingChecks_.push_back(std::move(onChecked));
}

void ScriptedPushMessagingSdk::AnswerDependencyChecks(PushDependencyStatus status) {
    // Taking the list first means a check requested from inside a callback waits for the next
    // answer rather than getting this one.
    auto waiting = std::exchange(waitingChecks_, {});
    for (auto& answer : waiting) {
        if (answer) answer(status);
    }
}

void ScriptedPushMessagingSdk::FailIfScripted() {
    // Counts down one per attempted add of either kind: with 2, the next two adds throw and the
    // third succeeds.
    if (failingHandlerAdds <= 0) return;
    --failingHandlerAdds;
    throw std::runtime_error(failureMessage);
}

template <class Handler>
Subscription ScriptedPushMessagingSdk::Add(const Table<Handler>& table, Handler handler) {
    // Must come before the id is taken and the handler stored, so a failed add leaves both tables
    // and the counter unchanged.
    FailIfScripted();
    // One counter serves both tables, so ids within a table may have gaps but still rise in the
    // order of adding.
    const std::uint64_t id = nextId_++;
    table->emplace(id, std::move(handler));
    // Holding the table weakly keeps a subscription from extending its life, and makes ending one
    // after this object is gone a no-op.
    return Subscription([weak = std::weak_ptr(table), id] {
        if (const auto handlers = weak.lock()) handlers->erase(id);
    });
}

Subscription ScriptedPushMessagingSdk::AddTokenReceivedHandler(TokenHandler handler) {
    return Add(tokenHandlers_, std::move(handler));
}

Subscription ScriptedPushMessagingSdk::AddMessageReceivedHandler(MessageHandler handler) {
    return Add(messageHandlers_, std::move(handler));
}

// Handlers run on a copy, so one that adds or removes handlers does not disturb the delivery.
void ScriptedPushMessagingSdk::DeliverToken(const std::string& token) {
    // A handler removed during the delivery still hears this token, and one added during it hears
    // only the next.
    const auto handlers = *tokenHandlers_;
    for (const auto& [id, handler] : handlers) {
        if (handler) handler(token);
    }
}

void ScriptedPushMessagingSdk::DeliverMessage(const PushMessage& message) {
    const auto handlers = *messageHandlers_;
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
