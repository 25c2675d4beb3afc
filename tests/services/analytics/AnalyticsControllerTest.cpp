/*
 * Checks how the controller hands one event to four services, joins their answers into a single
 * bool, and forwards lifecycle calls to the providers concerned. Each test builds its own rig,
 * drives the controller, and then reads what the service fakes recorded, so no state passes
 * between tests. Initialize writes to those same logs, which is why a test that examines later
 * calls clears them first. The per-service conversion of events is left to the provider tests;
 * here it is mostly call counts and answers that matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/analytics_events/AchievementUnlockedEvent.h"
#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/LevelAchievedEvent.h"
#include "core/analytics_events/LoginEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/analytics_events/TutorialCompletionEvent.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsRig.h"

namespace services::analytics {
namespace {

namespace ae = core::analytics_events;
using testing::AnalyticsRig;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One row of the fan-out table. The event comes from a factory because test parameters must be
// copyable and a unique_ptr is not.
struct FanOutCase {
    const char* name;
    std::function<std::unique_ptr<ae::IEvent>()> make;
    bool answer;
    size_t product, messaging, social, attribution;  // calls each service received
};

class AnalyticsControllerFanOut : public ::testing::TestWithParam<FanOutCase> {};

TEST_P(AnalyticsControllerFanOut, RoutesEachKindAndCombinesTheAnswers) {
    AnalyticsRig rig;
    rig.controller->Initialize();
    rig.ClearLogs();
    // The answer and the counts are independent. Tutorial reaches two services and still answers
    // false, while Design answers true although the social and attribution providers refuse that
    // kind.
    const auto& c = GetParam();
    EXPECT_EQ(rig.controller->SendEvent(*c.make()), c.answer);
    EXPECT_EQ(rig.productSdk->log.Calls().size(), c.product);
    EXPECT_EQ(rig.messagingSdk->log.Calls().size(), c.messaging);
    EXPECT_EQ(rig.socialSdk->log.Calls().size(), c.social);
    EXPECT_EQ(rig.attributionSdk->log.Calls().size(), c.attribution);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AnalyticsControllerFanOut,
    ::testing::Values(
        FanOutCase{"Design", [] { return std::make_unique<ae::DesignEvent>("Opened"); }, true, 1, 0, 0, 0},
        FanOutCase{"Resource",
                   [] {
                       return std::make_unique<ae::ResourceEvent>(ae::ResourceEvent::EType::Addition,
                                                                  "Client", "cut", 5, "money");
                   },
                   false, 1, 0, 0, 0},
        FanOutCase{"Business",
                   [] {
                       return std::make_unique<ae::BusinessEvent>("pack", "gems_1", 0.99f, "0.99", "EUR",
                                                                  "shop", "r", "s");
                   },
                   true, 1, 1, 1, 1},
        FanOutCase{"Tutorial", [] { return std::make_unique<ae::TutorialCompletionEvent>("T1"); }, false, 0,
                   1, 1, 0},
        FanOutCase{"Level", [] { return std::make_unique<ae::LevelAchievedEvent>(3, 10); }, false, 0, 0, 0,
                   0},
        FanOutCase{"Achievement", [] { return std::make_unique<ae::AchievementUnlockedEvent>("x"); }, false,
                   0, 0, 1, 0},
        FanOutCase{"Login", [] { return std::make_unique<ae::LoginEvent>(); }, true, 0, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The editor flag is set before Initialize so that it is in force when the controller starts. An
// enabled controller answers false to a Resource event, so true here shows that the disabled path
// does not take its answer from the providers.
TEST(AnalyticsController, DisabledAnalyticsAnswerTrueAndReachNoService) {
    AnalyticsRig rig;
    rig.settings->build.isEditor = true;
    rig.controller->Initialize();
    rig.ClearLogs();
    EXPECT_TRUE(
        rig.controller->SendEvent(ae::ResourceEvent(ae::ResourceEvent::EType::Addition, "a", "b", 1, "c")));
    EXPECT_TRUE(rig.controller->SendEvent(ae::BusinessEvent("t", "i", 1, "1", "EUR", "s", "r", "g")));
    EXPECT_THAT(rig.productSdk->log.Calls(), IsEmpty());
    EXPECT_THAT(rig.socialSdk->log.Calls(), IsEmpty());
    EXPECT_THAT(rig.attributionSdk->log.Calls(), IsEmpty());
}

// Initialize is left out on purpose. Design and Login both answer true in the table above, so the
// missing start alone turns them false.
TEST(AnalyticsController, BeforeTheCloudProviderStartsEveryEventAnswersFalseButIsStillHandedOn) {
    AnalyticsRig rig;
    EXPECT_FALSE(rig.controller->SendEvent(ae::DesignEvent("Opened")));
    EXPECT_FALSE(rig.controller->SendEvent(ae::LoginEvent()));
    // Still one call after two events, because Login is accepted by the product provider without a
    // call.
    EXPECT_EQ(rig.productSdk->log.Calls().size(), 1u);
    EXPECT_THAT(rig.attributionSdk->log.Texts(), ElementsAre("event name=af_login"));
}

TEST(AnalyticsController, LifecycleCallsReachOnlyTheirProviders) {
    AnalyticsRig rig;
    rig.controller->Initialize();
    EXPECT_THAT(rig.productSdk->log.Texts(), ElementsAre("initialize"));
    // The social fake finishes its initialisation at once by default, so the activation follows
    // within Initialize.
    EXPECT_THAT(rig.socialSdk->log.Texts(), ElementsAre("init", "activateApp"));
    EXPECT_THAT(rig.attributionSdk->log.Calls(), IsEmpty());  // set up by its own task
    rig.ClearLogs();

    rig.controller->Resume();
    rig.controller->SetUserId("u-7");
    rig.controller->SetCurrencyCode("EUR");
    EXPECT_THAT(rig.socialSdk->log.Texts(), ElementsAre("activateApp"));
    EXPECT_THAT(rig.attributionSdk->log.Texts(),
                ElementsAre("customerUserId id=u-7", "currencyCode code=EUR"));
    EXPECT_THAT(rig.productSdk->log.Calls(), IsEmpty());
    EXPECT_THAT(rig.messagingSdk->log.Calls(), IsEmpty());
}

TEST(AnalyticsController, ALongErrorMessageIsCutOnceForEveryProvider) {
    AnalyticsRig rig;
    rig.controller->Initialize();
    rig.ClearLogs();
    // One character over the 8192 limit, which leaves 8191.
    const std::string message(8193, 'x');
    EXPECT_TRUE(rig.controller->SendEvent(ae::ErrorEvent("E", ae::ErrorEvent::ESeverity::Error, message)));
    // Fatal on purpose, since the next line indexes the first call.
    ASSERT_EQ(rig.productSdk->log.Calls().size(), 1u);
    EXPECT_EQ(rig.productSdk->log.Calls()[0].args[1].second.size(), 8191u);
}

}  // namespace
}  // namespace services::analytics
