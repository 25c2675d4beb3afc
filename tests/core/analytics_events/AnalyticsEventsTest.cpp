/*
 * Checks which values the analytics events fill in by themselves, which optional parts stay unset,
 * and how CapturingAnalyticsProvider records what it is sent. Other tests rely on that provider to
 * read reports back, so its copying and ordering matter beyond this suite.
 */
#include <gtest/gtest.h>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/analytics_events/CheckoutInitiatedEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/LoginEvent.h"
#include "core/analytics_events/RateEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/analytics_events/TutorialCompletionEvent.h"
#include "core/analytics_events/VideoAdEvent.h"

namespace core::analytics_events {
namespace {

TEST(AnalyticsEventsTest, ConstructorsFillTheirFieldsAndTheFixedValues) {
    // The maximum comes first, then the given rating: 4 out of 5.
    const RateEvent rate(5, 4);
    EXPECT_EQ(rate.maxRatingValue, 5);
    EXPECT_EQ(rate.ratingValue, 4);
    EXPECT_EQ(rate.contentId, "APP_RATE");
    EXPECT_EQ(rate.contentType, "APP_RATE");

    EXPECT_TRUE(TutorialCompletionEvent("intro").success);
    EXPECT_TRUE(CheckoutInitiatedEvent("pack", "gems_1", 0.99f, "EUR").isPaymentInfoAvailable);
    EXPECT_EQ(VideoAdEvent(VideoAdEvent::VIDEO_AD_EVENT_ACTION::Saw, "zone", "ads").Name, "VIDEO");

    const ResourceEvent resource(ResourceEvent::EType::Substraction, "shop", "chair", 30, "MONEY");
    // Pins the numeric value of the enumerator. The amount stays a positive 30; the direction is
    // carried by the operation type alone.
    EXPECT_EQ(static_cast<int>(resource.OperationType), 1);
    EXPECT_EQ(resource.ResourceAmount, 30);
}

TEST(AnalyticsEventsTest, ADesignEventWithoutExtrasKeepsThemAsNone) {
    const DesignEvent design("launch");
    EXPECT_FALSE(design.Parameters.has_value());
    EXPECT_FALSE(design.Categories.has_value());
    EXPECT_FALSE(design.Value.has_value());
    // An empty map still counts as given, which keeps it distinct from the unset map above.
    const DesignEvent full("x", std::map<std::string, std::string>{}, std::vector<std::string>{"a"}, 2.5f);
    EXPECT_TRUE(full.Parameters.has_value());
    EXPECT_EQ(full.Value, 2.5f);
}

TEST(AnalyticsEventsTest, TheCapturingProviderKeepsCopiesInOrder) {
    CapturingAnalyticsProvider provider;
    ErrorEvent error("RESULT 2 ON CALL User/Login", ErrorEvent::ESeverity::Warning, "{}");
    EXPECT_TRUE(provider.SendEvent(error));
    // Changes the caller's object after sending. The recorded event must still read "{}", which a
    // stored reference would not.
    error.Message = "changed later";
    // Changes only the returned value: the login event is still recorded, hence two events below.
    provider.sendEventAnswer = false;
    EXPECT_FALSE(provider.SendEvent(LoginEvent()));
    provider.SetUserId("u1");
    provider.Initialize();

    ASSERT_EQ(provider.events.size(), 2u);
    const auto errors = provider.EventsOf<ErrorEvent>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->Message, "{}");
    EXPECT_EQ(errors[0]->Severity, ErrorEvent::ESeverity::Warning);
    EXPECT_EQ(provider.EventsOf<LoginEvent>().size(), 1u);
    EXPECT_EQ(provider.userIds, std::vector<std::string>{"u1"});
    EXPECT_EQ(provider.initializeCount, 1);
}

}  // namespace
}  // namespace core::analytics_events
