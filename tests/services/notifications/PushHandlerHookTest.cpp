/*
 * Exercises the function that registers a token handler and a message handler on the push SDK and
 * returns one subscription for both. The scripted SDK delivers tokens and messages on demand and
 * counts its handlers, so the tests can see that both are hooked together and released together. A
 * failure must come back as an inactive subscription and a log line, not as an exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/outside/ScriptedPushMessagingSdk.h"
#include "services/notifications/PushHandlerHook.h"

using platform::outside::PushMessage;
using platform::outside::ScriptedPushMessagingSdk;
using services::notifications::HookPushHandlers;

namespace {

// Refuses the message handler with a value that is no standard exception.
class OddlyFailingSdk : public ScriptedPushMessagingSdk {
  public:
    // Throwing an int gets past any catch of std::exception, so the hook needs a catch for
    // everything. Token handlers still go through the inherited method.
    platform::Subscription AddMessageReceivedHandler(MessageHandler) override { throw 7; }
};

TEST(PushHandlerHook, BothHandlersHearUntilTheSubscriptionEnds) {
    const auto sdk = std::make_shared<ScriptedPushMessagingSdk>();
    // Declared outside the block because the handlers hold it by reference and must not outlive
    // it.
    std::vector<std::string> heard;
    {
        const auto hook = HookPushHandlers(
            sdk, [&](const std::string& token) { heard.push_back("token " + token); },
            [&](const PushMessage& message) { heard.push_back("from " + message.from); }, "#Tag# ");
        ASSERT_TRUE(hook.IsActive());
        sdk->DeliverToken("t1");
        PushMessage message;
        message.from = "sender";
        sdk->DeliverMessage(message);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"token t1", "from sender"}));
    // Leaving the block destroyed the subscription, and that alone must remove both handlers.
    EXPECT_EQ(sdk->TokenHandlerCount(), 0);
    EXPECT_EQ(sdk->MessageHandlerCount(), 0);
}

TEST(PushHandlerHook, AnyFailureIsLoggedAndLeavesNothingHooked) {
    platform::LogCapture log;
    const auto odd = std::make_shared<OddlyFailingSdk>();
    const auto refused = HookPushHandlers(
        odd, [](const std::string&) {}, [](const PushMessage&) {}, "#Tag# ");
    EXPECT_FALSE(refused.IsActive());
    EXPECT_EQ(odd->TokenHandlerCount(), 0);  // the half-made hook is taken back
    // A thrown int has no message text, so the log names its type after the tag, not its value 7.
    EXPECT_TRUE(log.Contains("#Tag# int"));

    // A null SDK takes the same way out: logged, and an inactive subscription returned.
    const auto none = HookPushHandlers(
        nullptr, [](const std::string&) {}, [](const PushMessage&) {}, "#Tag# ");
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(log.Contains("#Tag# No push messaging SDK to hook the token and message handlers on"));
}

}  // namespace
