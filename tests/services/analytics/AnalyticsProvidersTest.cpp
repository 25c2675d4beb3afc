/*
 * Pins down what each of the four providers turns an event into, comparing the text of the
 * recorded service call with an expected string. Table tests feed one event per row straight to a
 * provider and check both its answer and its call; separate tests cover limits, rounding, consent,
 * culture and start-up order. The answer and the call are checked apart because a provider may
 * accept an event without sending anything. Every case gets a fresh rig, so a log holds only what
 * that case caused, including calls made by Initialize. The messaging provider must be initialised
 * before it accepts events, while the other three convert events without it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/analytics_events/AchievementUnlockedEvent.h"
#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/CheckoutInitiatedEvent.h"
#include "core/analytics_events/CompleteRegistrationEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/LoginEvent.h"
#include "core/analytics_events/OpenedFromPushNotificationEvent.h"
#include "core/analytics_events/RateEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/analytics_events/SocialInviteEvent.h"
#include "core/analytics_events/SocialShareEvent.h"
#include "core/analytics_events/TutorialCompletionEvent.h"
#include "core/analytics_events/VideoAdEvent.h"
#include "platform/localization/CultureInfo.h"
#include "platform/log/LogCapture.h"
#include "services/analytics/AnalyticsRig.h"

namespace services::analytics {
namespace {

namespace ae = core::analytics_events;
using testing::AnalyticsRig;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Action = ae::VideoAdEvent::VIDEO_AD_EVENT_ACTION;

using MakeEvent = std::function<std::unique_ptr<ae::IEvent>()>;

// Builds a purchase in which only the price and item id vary. The default id holds spaces and an
// ampersand so that name cleaning shows: the product and messaging services receive
// GemPackAndMore.
ae::BusinessEvent Purchase(float price, const char* itemId = "Gem Pack & More") {
    return ae::BusinessEvent("pack", itemId, price, "4,99 €", "EUR", "shop", "receipt-1", "sig-1");
}

// One row: an event in, the answer, and the one call the service recorded (empty: none).
struct ProviderCase {
    // Becomes the suffix of the generated test name, so it must be unique within its table and
    // hold only letters, digits or underscores.
    const char* name;
    MakeEvent make;
    bool answer;
    // Compared as a whole string, so the order of the arguments and the number format count as
    // well as the values.
    std::string call;
};

// Gives an empty string for an empty log, which matches rows that expect no call. The count check
// is not fatal: with two calls the test fails but still returns the last one, so the mismatch is
// printed too. Calls made during initialisation must be cleared beforehand or they would be
// counted.
std::string OnlyCall(const platform::outside::SdkCallLog& log) {
    if (log.Calls().empty()) return "";
    EXPECT_EQ(log.Calls().size(), 1u);
    return log.Calls().back().ToString();
}

// --- Product analytics -----------------------------------------------------------------------------

class MetricsProviderEvents : public ::testing::TestWithParam<ProviderCase> {};

// Runs without Initialize, so the log needs no clearing before the single call is read.
TEST_P(MetricsProviderEvents, ConvertsEachKindForTheService) {
    AnalyticsRig rig;
    const auto& c = GetParam();
    EXPECT_EQ(rig.metrics->SendEvent(*c.make()), c.answer);
    EXPECT_EQ(OnlyCall(rig.productSdk->log), c.call);
}

// Video names are built from the inside out: action, then network, then place, then VIDEO. The
// network appears for Saw but not for Printed, and MaxVideos puts Statistics where the place would
// be. Login is accepted with true although nothing is sent.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MetricsProviderEvents,
    ::testing::Values(
        ProviderCase{"DesignWithCategoriesAndValue",
                     [] {
                         // The categories come first and the event name last, joined by colons.
                         // The value 0 must arrive as 0 and not as none, which is kept for events
                         // without a value. The k/v parameter does not appear in the call.
                         return std::make_unique<ae::DesignEvent>(
                             "pack_1", std::map<std::string, std::string>{{"k", "v"}},
                             std::vector<std::string>{"InApps", "Server", "Started"}, 0.0f);
                     },
                     true, "design name=InApps:Server:Started:pack_1 value=0"},
        ProviderCase{"DesignWithoutValue", [] { return std::make_unique<ae::DesignEvent>("Opened"); }, true,
                     "design name=Opened value=none"},
        ProviderCase{"Business", [] { return std::make_unique<ae::BusinessEvent>(Purchase(4.999f)); }, true,
                     "business currency=EUR amount=499 itemType=pack itemId=GemPackAndMore cartType=shop "
                     "receipt=receipt-1 signature=sig-1"},
        ProviderCase{"FreeBusiness", [] { return std::make_unique<ae::BusinessEvent>(Purchase(0, "x")); },
                     true,
                     "business currency=EUR amount=0 itemType=pack itemId=x cartType=shop receipt=receipt-1 "
                     "signature=sig-1"},
        ProviderCase{"ResourceAddition",
                     [] {
                         // The currency loses its underscore and digit, so soft_cash2 becomes
                         // softcash, while the item id keeps its space and digit.
                         return std::make_unique<ae::ResourceEvent>(ae::ResourceEvent::EType::Addition,
                                                                    "Client", "cut 1", 5, "soft_cash2");
                     },
                     true, "resource flow=source currency=softcash amount=5 itemType=Client itemId=cut 1"},
        ProviderCase{"ResourceSubstraction",
                     [] {
                         // Spending is told apart by the sink flow alone; the amount stays a
                         // positive 3.
                         return std::make_unique<ae::ResourceEvent>(ae::ResourceEvent::EType::Substraction,
                                                                    "Shop", "chair", 3, "gems");
                     },
                     true, "resource flow=sink currency=gems amount=3 itemType=Shop itemId=chair"},
        ProviderCase{
            "Error",
            [] { return std::make_unique<ae::ErrorEvent>("E", ae::ErrorEvent::ESeverity::Critical, "boom"); },
            true, "error severity=Critical message=boom"},
        ProviderCase{"VideoSaw",
                     [] { return std::make_unique<ae::VideoAdEvent>(Action::Saw, "shop", "net"); }, true,
                     "design name=Saw:net:shop:VIDEO value=none"},
        ProviderCase{"VideoPrinted",
                     [] { return std::make_unique<ae::VideoAdEvent>(Action::Printed, "shop", "net"); }, true,
                     "design name=Printed:shop:VIDEO value=none"},
        ProviderCase{"VideoMax",
                     [] { return std::make_unique<ae::VideoAdEvent>(Action::MaxVideos, "shop", "net"); },
                     true, "design name=MaxVideos:Statistics:VIDEO value=none"},
        ProviderCase{"Login", [] { return std::make_unique<ae::LoginEvent>(); }, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is 8192, yet a longer message is cut to 8191, one below it. A message of exactly 8192
// passes whole, so one extra character costs two.
TEST(MetricsAnalyticsProvider, ErrorMessagesAreCutPastTheLimit) {
    for (const auto& [length, sent] : std::vector<std::pair<size_t, size_t>>{{8192, 8192}, {8193, 8191}}) {
        AnalyticsRig rig;
        rig.metrics->SendEvent(
            ae::ErrorEvent("E", ae::ErrorEvent::ESeverity::Error, std::string(length, 'x')));
        // The message is the second argument, after the severity. Using at() makes a missing call
        // throw instead of reading past the end.
        EXPECT_EQ(rig.productSdk->log.Calls().at(0).args.at(1).second.size(), sent) << length;
    }
}

// The limit counts characters, not bytes, and a cut must leave valid UTF-8.
TEST(MetricsAnalyticsProvider, ErrorMessagesAreCutByCharactersAtACharacterBoundary) {
    const std::string euro = "\u20AC";  // three bytes
    const auto repeat = [](const std::string& text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += text;
        return out;
    };
    struct Case {
        const char* name;
        std::string message;
        std::string sent;
    };
    // The first message is 24576 bytes long and still passes, which a byte limit would not allow.
    // The last has 8190 + 2 + 1 = 8193 characters, so 8191 are kept: the 8190 x and one euro sign,
    // 8193 bytes in all. Cutting at byte 8191 would leave just the first byte of that euro sign.
    const std::vector<Case> cases = {
        {"8192 three-byte characters stay whole", repeat(euro, 8192), repeat(euro, 8192)},
        {"8193 characters keep 8191", repeat(euro, 8193), repeat(euro, 8191)},
        {"the last kept character is not split", std::string(8190, 'x') + euro + euro + "y",
         std::string(8190, 'x') + euro},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnalyticsRig rig;
        // Sent through the controller, which was not initialised and so answers false; the answer
        // is ignored because the product service receives the event anyway.
        rig.controller->SendEvent(ae::ErrorEvent("E", ae::ErrorEvent::ESeverity::Error, c.message));
        EXPECT_EQ(rig.productSdk->log.Calls().at(0).args.at(1).second, c.sent);
    }
}

// Neither plain truncation nor plain rounding meets these rows. 19.99f is stored slightly below
// 19.99, so truncating its exact product with 100 gives 1998 instead of 1999, whereas rounding to
// the nearest cent would turn 4.999 into 500 instead of 499.
TEST(MetricsAnalyticsProvider, BusinessAmountsAreTheWholeCentsOfThePrice) {
    struct Case {
        float price;
        int amount;
    };
    for (const Case c : std::vector<Case>{{0.99f, 99},
                                          {1.99f, 199},
                                          {4.99f, 499},
                                          {9.99f, 999},
                                          {19.99f, 1999},
                                          {49.99f, 4999},
                                          {99.99f, 9999},
                                          {0.29f, 29},
                                          {4.999f, 499},
                                          {1200.0f, 120000},
                                          {0.0f, 0}}) {
        SCOPED_TRACE(c.price);
        AnalyticsRig rig;
        rig.metrics->SendEvent(Purchase(c.price));
        EXPECT_EQ(rig.productSdk->log.Calls().at(0).args.at(1).second, std::to_string(c.amount));
    }
    // Covers each whole-cent price below 100, since float error differs from price to price.
    // Mismatches are counted and asserted once, so a broken conversion gives one failure rather
    // than thousands.
    int wrong = 0;
    for (int cents = 1; cents <= 9999; ++cents) {
        // A new rig per price keeps the call under test at index 0.
        AnalyticsRig rig;
        rig.metrics->SendEvent(Purchase(static_cast<float>(cents) / 100.0f));
        wrong += rig.productSdk->log.Calls().at(0).args.at(1).second != std::to_string(cents);
    }
    EXPECT_EQ(wrong, 0) << "prices from 0.01 to 99.99";
}

// A name without letters is blanked in place, so the list keeps its length and the other entries
// their positions. gems_1 stays as it is here, digit and underscore included, because it does
// contain letters. Only the blanked entry causes a warning.
TEST(MetricsAnalyticsProvider, InitializeReplacesCurrencyNamesWithoutLetters) {
    AnalyticsRig rig;
    rig.productSdk->currencies = {"123", "gems_1", "money"};
    // Created before Initialize so that the warning is captured.
    platform::LogCapture log;
    rig.metrics->Initialize();
    EXPECT_THAT(rig.productSdk->currencies, ElementsAre("", "gems_1", "money"));
    EXPECT_EQ(log.Count(platform::LogType::Warning), 1);
}

// --- Messaging analytics ---------------------------------------------------------------------------

class CloudProviderEvents : public ::testing::TestWithParam<ProviderCase> {};

// Initialize has to come first, because this provider answers false until then. It also records
// the consent call, which must be cleared or OnlyCall would count two.
TEST_P(CloudProviderEvents, LogsBareNames) {
    AnalyticsRig rig;
    rig.cloud->Initialize();
    rig.messagingSdk->log.Clear();
    const auto& c = GetParam();
    EXPECT_EQ(rig.cloud->SendEvent(*c.make()), c.answer);
    EXPECT_EQ(OnlyCall(rig.messagingSdk->log), c.call);
}

// Design and Error are accepted without a call. Names are joined by underscores and carry no
// parameters, so the purchase shows only its type and cleaned item id. Printed maps to the fixed
// name AD_IMPRESSION and a finished tutorial to TUTORIAL_COMPLETE, dropping the place and the
// tutorial id, while NoVideos puts Stat where the place would be.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CloudProviderEvents,
    ::testing::Values(
        ProviderCase{"Design", [] { return std::make_unique<ae::DesignEvent>("Opened"); }, true, ""},
        ProviderCase{"Business", [] { return std::make_unique<ae::BusinessEvent>(Purchase(1)); }, true,
                     "event name=BUSSINESS_pack_GemPackAndMore"},
        ProviderCase{"VideoPrinted",
                     [] { return std::make_unique<ae::VideoAdEvent>(Action::Printed, "shop", "net"); }, true,
                     "event name=AD_IMPRESSION"},
        ProviderCase{"VideoCancelled",
                     [] { return std::make_unique<ae::VideoAdEvent>(Action::Cancelled, "shop", "net"); },
                     true, "event name=V_Cancelled_shop_VIDEO"},
        ProviderCase{"VideoSaw",
                     [] { return std::make_unique<ae::VideoAdEvent>(Action::Saw, "shop", "net"); }, true,
                     "event name=V_Saw_net_shop_VIDEO"},
        ProviderCase{"VideoNoVideos",
                     [] { return std::make_unique<ae::VideoAdEvent>(Action::NoVideos, "shop", "net"); }, true,
                     "event name=V_NoVideos_Stat_VIDEO"},
        ProviderCase{"Tutorial", [] { return std::make_unique<ae::TutorialCompletionEvent>("T1"); }, true,
                     "event name=TUTORIAL_COMPLETE"},
        ProviderCase{
            "Error",
            [] { return std::make_unique<ae::ErrorEvent>("E", ae::ErrorEvent::ESeverity::Error, "m"); }, true,
            ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Two separate reasons for false. Before Initialize even Design is refused, although it needs no
// call once the provider runs.
TEST(CloudAnalyticsProvider, AnswersFalseBeforeInitialisationAndWhenTheServiceFails) {
    AnalyticsRig rig;
    EXPECT_FALSE(rig.cloud->SendEvent(ae::DesignEvent("Opened")));
    EXPECT_FALSE(rig.cloud->SendEvent(ae::TutorialCompletionEvent("T1")));
    EXPECT_THAT(rig.messagingSdk->log.Calls(), IsEmpty());

    // Now the provider is ready and the failure comes from the service itself. It must show up
    // both in the answer and in a log message that names the event.
    rig.cloud->Initialize();
    rig.messagingSdk->failLogging = true;
    platform::LogCapture log;
    EXPECT_FALSE(rig.cloud->SendEvent(ae::TutorialCompletionEvent("T1")));
    EXPECT_TRUE(log.ContainsSubstring("TUTORIAL_COMPLETE"));
}

// NotRequired counts as denied, just like Unknown and Required. The four consent flags move
// together.
TEST(CloudAnalyticsProvider, GrantsConsentOnlyWhenObtained) {
    using platform::outside::ConsentStatus;
    for (const auto& [status, flag] :
         std::vector<std::pair<ConsentStatus, std::string>>{{ConsentStatus::Obtained, "granted"},
                                                            {ConsentStatus::Unknown, "denied"},
                                                            {ConsentStatus::NotRequired, "denied"},
                                                            {ConsentStatus::Required, "denied"}}) {
        AnalyticsRig rig;
        // Set before Initialize, which reads the status and reports it as its only service call.
        rig.consentSdk->status = status;
        rig.cloud->Initialize();
        EXPECT_THAT(rig.messagingSdk->log.Texts(),
                    ElementsAre("consent analyticsStorage=" + flag + " adStorage=" + flag +
                                " adUserData=" + flag + " adPersonalization=" + flag));
    }
}

// --- Social network --------------------------------------------------------------------------------

class SocialProviderEvents : public ::testing::TestWithParam<ProviderCase> {};

// The social library is not initialised here; events are passed on regardless, unlike activations.
TEST_P(SocialProviderEvents, SendsAppEvents) {
    AnalyticsRig rig;
    const auto& c = GetParam();
    EXPECT_EQ(rig.social->SendEvent(*c.make()), c.answer);
    EXPECT_EQ(OnlyCall(rig.socialSdk->log), c.call);
}

// Parameter values carry a type mark: s for text, i for whole numbers and f for the maximum
// rating. The item id is sent uncleaned, so "gems 1" keeps its space. The rating itself travels as
// the amount and only the maximum is a parameter. An empty call has two meanings: Design is
// refused with false, Share is accepted with true.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SocialProviderEvents,
    ::testing::Values(
        ProviderCase{"Business", [] { return std::make_unique<ae::BusinessEvent>(Purchase(1.5f, "gems 1")); },
                     true,
                     "purchase amount=1.5 currency=EUR fb_content_id=s:gems 1 fb_content_type=s:pack "
                     "fb_currency=s:EUR fb_num_items=i:1"},
        ProviderCase{"Design", [] { return std::make_unique<ae::DesignEvent>("Opened"); }, false, ""},
        ProviderCase{"Registration", [] { return std::make_unique<ae::CompleteRegistrationEvent>(); }, true,
                     "appEvent name=fb_mobile_complete_registration amount=none"},
        ProviderCase{
            "Tutorial", [] { return std::make_unique<ae::TutorialCompletionEvent>("T1"); }, true,
            "appEvent name=fb_mobile_tutorial_completion amount=none fb_content_id=s:T1 fb_success=i:1"},
        ProviderCase{
            "Checkout",
            [] { return std::make_unique<ae::CheckoutInitiatedEvent>("pack", "gems_1", 0.99f, "EUR"); }, true,
            "appEvent name=fb_mobile_initiated_checkout amount=0.99 fb_content_id=s:gems_1 "
            "fb_content_type=s:pack fb_currency=s:EUR fb_num_items=i:1 fb_payment_info_available=i:1"},
        ProviderCase{
            "Rate", [] { return std::make_unique<ae::RateEvent>(5.0f, 5.0f); }, true,
            "appEvent name=fb_mobile_rate amount=5 fb_content_id=s:APP_RATE fb_content_type=s:APP_RATE "
            "fb_max_rating_value=f:5"},
        ProviderCase{"Achievement",
                     [] { return std::make_unique<ae::AchievementUnlockedEvent>("first cut"); }, true,
                     "appEvent name=fb_mobile_achievement_unlocked amount=none fb_description=s:first cut"},
        ProviderCase{"Share", [] { return std::make_unique<ae::SocialShareEvent>("x"); }, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Initialisation can finish later than Initialize returns, and an activation reported before that
// must be dropped, not queued.
TEST(SocialAnalyticsProvider, ReportsAnActivationOnceTheLibraryIsReady) {
    AnalyticsRig rig;
    rig.socialSdk->initCompletesAtOnce = false;
    rig.social->Initialize();
    rig.social->Resume();  // not ready yet: nothing
    EXPECT_THAT(rig.socialSdk->log.Texts(), ElementsAre("init"));
    // Completion reports the first activation by itself; the Resume after it adds the second. The
    // earlier Resume leaves no trace, otherwise there would be three.
    rig.socialSdk->CompleteInit();
    rig.social->Resume();
    EXPECT_THAT(rig.socialSdk->log.Texts(), ElementsAre("init", "activateApp", "activateApp"));
}

// --- Attribution -----------------------------------------------------------------------------------

class AttributionProviderEvents : public ::testing::TestWithParam<ProviderCase> {};

// Works before Initialize and StartAnalytics, so the log holds no set-up calls that would disturb
// the comparison.
TEST_P(AttributionProviderEvents, SendsTextTables) {
    AnalyticsRig rig;
    const auto& c = GetParam();
    EXPECT_EQ(rig.attribution->SendEvent(*c.make()), c.answer);
    EXPECT_EQ(OnlyCall(rig.attributionSdk->log), c.call);
}

// Values are plain text without type marks, and the expected keys stand in alphabetical order.
// Unlike the social service, this one receives the rating and its maximum as two parameters.
// Design and Tutorial are refused with false, whereas Checkout is accepted with true but not sent.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AttributionProviderEvents,
    ::testing::Values(
        ProviderCase{"Business", [] { return std::make_unique<ae::BusinessEvent>(Purchase(1.5f, "gems_1")); },
                     true,
                     "event name=af_purchase af_content_id=gems_1 af_content_type=pack af_currency=EUR "
                     "af_quantity=1 af_revenue=1.5"},
        ProviderCase{"Design", [] { return std::make_unique<ae::DesignEvent>("Opened"); }, false, ""},
        ProviderCase{"Tutorial", [] { return std::make_unique<ae::TutorialCompletionEvent>("T1"); }, false,
                     ""},
        ProviderCase{"Registration", [] { return std::make_unique<ae::CompleteRegistrationEvent>(); }, true,
                     "event name=af_complete_registration"},
        ProviderCase{
            "Rate", [] { return std::make_unique<ae::RateEvent>(5.0f, 4.5f); }, true,
            "event name=af_rate af_content_id=APP_RATE af_content_type=APP_RATE af_max_rating_value=5 "
            "af_rating_value=4.5"},
        ProviderCase{"Share", [] { return std::make_unique<ae::SocialShareEvent>("look"); }, true,
                     "event name=af_share af_description=look"},
        ProviderCase{"Invite", [] { return std::make_unique<ae::SocialInviteEvent>("come"); }, true,
                     "event name=af_invite af_description=come"},
        ProviderCase{"Login", [] { return std::make_unique<ae::LoginEvent>(); }, true, "event name=af_login"},
        ProviderCase{"OpenedFromPush", [] { return std::make_unique<ae::OpenedFromPushNotificationEvent>(); },
                     true, "event name=af_opened_from_push_notification"},
        ProviderCase{
            "Checkout",
            [] { return std::make_unique<ae::CheckoutInitiatedEvent>("pack", "gems_1", 0.99f, "EUR"); }, true,
            ""}),
    [](const auto& info) { return std::string(info.param.name); });

// German formatting writes 4.5 as 4,5, which the rating follows. Revenue must keep its point
// whatever the culture, so 1.5 stays 1.5.
TEST(AttributionAnalyticsProvider, RevenueUsesAPointAndRatingsTheDeviceCulture) {
    AnalyticsRig rig;
    const auto* german = platform::CultureInfo::Find("de-DE");
    // Fatal, because the pointer is dereferenced on the next line.
    ASSERT_NE(german, nullptr);
    rig.attribution->SetCurrentCulture(*german);
    rig.attribution->SendEvent(Purchase(1.5f));
    rig.attribution->SendEvent(ae::RateEvent(5.0f, 4.5f));
    EXPECT_THAT(rig.attributionSdk->log.Calls().at(0).ToString(), ::testing::HasSubstr("af_revenue=1.5"));
    EXPECT_THAT(rig.attributionSdk->log.Calls().at(1).ToString(),
                ::testing::HasSubstr("af_rating_value=4,5"));
}

// Repeated calls must change nothing: the second Initialize and the second StartAnalytics leave no
// entry. The exact list also fixes the order, with data collection enabled after init and before
// start.
TEST(AttributionAnalyticsProvider, SetsUpAndStartsTheServiceOnceEach) {
    AnalyticsRig rig;
    rig.attribution->Initialize();
    rig.attribution->Initialize();
    rig.attribution->StartAnalytics();
    rig.attribution->StartAnalytics();
    EXPECT_THAT(rig.attributionSdk->log.Texts(), ElementsAre("init appKey=app-key-1 appId=com.example.salon",
                                                             "tcfDataCollection enabled=true", "start"));
    // The fake holds the callback object through a weak reference, so lock() gives the object only
    // while someone else, here the rig, keeps it alive.
    EXPECT_EQ(rig.attributionSdk->callbacks.lock(), rig.callbackObject);
}

}  // namespace
}  // namespace services::analytics
