/*
 * Checks the country lookup against scripted HTTP replies and a preference store that keeps the
 * last good answer under "geoip_data". A test queues the reply, calls Localize and then advances
 * frames, because a reply is handled in a later frame. Without a readable stored copy, the reply
 * decides which callback runs. With one, the copy answers at once and the request serves only to
 * refresh the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworkUtilityRig.h"
#include "core/analytics_events/ErrorEvent.h"
#include "data/server/CallGeoIp.h"
#include "platform/log/LogCapture.h"

using namespace calltest;
using data::server::CallGeoIp;
using data::server::GeoIpResult;

namespace {

// The member named extra does not stop the reply from being accepted, and it is stored with the
// rest, since the reply text is saved unchanged.
constexpr const char* kSpain = R"({"geoplugin_countryCode":"ES","geoplugin_countryName":"Spain","extra":1})";
constexpr const char* kFrance = R"({"geoplugin_countryCode":"FR","geoplugin_latitude":"48.8"})";

// The host has to be set before a lookup starts. It ends in a slash because the request appends
// "json.gp" directly to it.
struct GeoRig : NetworkUtilityRig<CallGeoIp> {
    GeoRig() { component->serviceHost = "http://geo.test/"; }
};

}  // namespace

TEST(CallGeoIp, WithoutCacheOrNetworkFailsAndKeepsTheUndeterminedCountry) {
    GeoRig rig;
    rig.http->EnqueueNetworkError();
    std::vector<std::string> heard;
    rig.component->Localize([&](const GeoIpResult&) { heard.push_back("ok"); },
                            [&] { heard.push_back("fail"); });
    EXPECT_TRUE(heard.empty());  // answered in a later frame
    // Frames advance only when the test asks for it, so without this line neither callback would
    // have run.
    rig.Frame(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"fail"}));
    // "ND" is the code that stays in place while no lookup has succeeded, so geoData() can be read
    // after a failure too.
    EXPECT_EQ(rig.component->geoData().geoplugin_countryCode, "ND");
    EXPECT_FALSE(rig.preferences->HasKey("geoip_data"));
    // A network failure is an expected outcome: it reaches the fail callback but sends no
    // analytics event.
    EXPECT_TRUE(rig.analytics->events.empty());
    ASSERT_EQ(rig.http->Sent().size(), 1u);
    EXPECT_EQ(rig.http->Sent()[0].method, platform::HttpMethod::Get);
    EXPECT_EQ(rig.http->Sent()[0].url, "http://geo.test/json.gp");
}

TEST(CallGeoIp, LiveAnswerIsStoredAndReported) {
    GeoRig rig;
    platform::LogCapture log;
    rig.http->EnqueueReply(kSpain);
    std::vector<std::string> heard;
    // The country code is optional, so reading it with * needs a reply that has one, as both
    // constants do.
    rig.component->Localize([&](const GeoIpResult& r) { heard.push_back(*r.geoplugin_countryCode); },
                            [&] { heard.push_back("fail"); });
    rig.Frame(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"ES"}));
    EXPECT_EQ(rig.preferences->GetString("geoip_data"), kSpain);
    EXPECT_EQ(rig.component->geoData().geoplugin_countryName, "Spain");
    EXPECT_TRUE(log.Contains("#networking# Calling geo ip..."));
    EXPECT_TRUE(log.Contains(std::string("#networking# Geo ip result: ") + kSpain));
}

// Tells two kinds of failure apart. Status 500 fails without a report even though its body is
// readable, while status 200 with a body that yields no result is reported as GEOIP_FAILED. In all
// three rows the fail callback runs once and nothing is stored.
TEST(CallGeoIp, FailedLookupsCallFailAndOnlyAnUnreadableReplyIsReported) {
    struct Case {
        const char* name;
        platform::HttpResponse response;
        bool reported;
    };
    const Case cases[] = {
        {"server error status", platform::HttpResponse{false, 500, kSpain, ""}, false},
        {"unreadable body", platform::HttpResponse{false, 200, "<html>nope</html>", ""}, true},
        {"null body", platform::HttpResponse{false, 200, "null", ""}, true},  // was stored and answered ok
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeoRig rig;
        rig.http->Enqueue(c.response);
        int fails = 0;
        // ADD_FAILURE marks the test as failed if the success callback runs at all.
        rig.component->Localize([](const GeoIpResult&) { ADD_FAILURE() << "no success expected"; },
                                [&] { ++fails; });
        rig.Frame(3);
        EXPECT_EQ(fails, 1);
        EXPECT_FALSE(rig.preferences->HasKey("geoip_data"));
        const auto errors = rig.analytics->EventsOf<core::analytics_events::ErrorEvent>();
        ASSERT_EQ(errors.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(*errors[0]->Name, "GEOIP_FAILED");
            EXPECT_EQ(errors[0]->Severity, core::analytics_events::ErrorEvent::ESeverity::Error);
            EXPECT_EQ(*errors[0]->Message, "Failed to get Geo IP");
        }
    }
}

TEST(CallGeoIp, CachedCopyAnswersAtOnceAndTheRefreshOnlyRewritesAReadableAnswer) {
    struct Case {
        const char* name;
        platform::HttpResponse refresh;
        // The store changes only for status 200 with a readable body. The 404 row carries the same
        // body as the first and still keeps kSpain, so the status counts as well as the content.
        const char* storedAfter;
    };
    const Case cases[] = {
        {"readable 200 rewrites", platform::HttpResponse{false, 200, kFrance, ""}, kFrance},
        {"404 keeps", platform::HttpResponse{false, 404, kFrance, ""}, kSpain},
        {"unreadable keeps", platform::HttpResponse{false, 200, "garbage", ""}, kSpain},
        {"network error keeps", platform::HttpResponse{true, 0, "", "down"}, kSpain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeoRig rig;
        platform::LogCapture log;
        // Must be stored before Localize, which looks for the copy as soon as it is called.
        rig.preferences->SetString("geoip_data", kSpain);
        rig.http->Enqueue(c.refresh);
        std::vector<std::string> heard;
        rig.component->Localize([&](const GeoIpResult& r) { heard.push_back(*r.geoplugin_countryCode); },
                                [&] { heard.push_back("fail"); });
        EXPECT_EQ(heard, (std::vector<std::string>{"ES"}));  // before Localize returned
        EXPECT_TRUE(log.Contains("GEO IP CACHED!"));
        rig.Frame(3);
        EXPECT_EQ(heard, (std::vector<std::string>{"ES"}));  // the refresh calls nobody back
        // The request is sent even though the stored copy has already answered; this is what keeps
        // the copy up to date.
        EXPECT_EQ(rig.http->Sent().size(), 1u);
        EXPECT_EQ(rig.preferences->GetString("geoip_data"), c.storedAfter);
        // An unreadable reply is reported when nothing is stored, as in the test above, but not
        // here, where the caller already has an answer.
        EXPECT_TRUE(rig.analytics->events.empty());
    }
}

TEST(CallGeoIp, UnreadableCacheFallsBackToTheLiveLookup) {
    GeoRig rig;
    // A copy that cannot be parsed counts as no copy: nothing is answered at once, the live reply
    // goes to the callback, and its text replaces the broken one in the store.
    rig.preferences->SetString("geoip_data", "{not json");
    rig.http->EnqueueReply(kFrance);
    std::vector<std::string> heard;
    rig.component->Localize([&](const GeoIpResult& r) { heard.push_back(*r.geoplugin_countryCode); },
                            [&] { heard.push_back("fail"); });
    EXPECT_TRUE(heard.empty());
    rig.Frame(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"FR"}));
    EXPECT_EQ(rig.preferences->GetString("geoip_data"), kFrance);
}
