/*
 * Tests the sign-in systems for Android, iOS and the editor against scripted SDKs, an in-memory
 * preference store and an analytics provider that keeps what it is sent. SignInRig owns the shared
 * collaborators and turns the success and error callbacks into an Outcome that can be compared
 * afterwards. A test scripts the SDK first, builds the system from the rig's members,
 * authenticates, then checks the callback, the reported events and the HasBeenAuthenticated
 * preference together. The order of the steps inside one success is checked separately, by an
 * analytics provider that reads the preference while an event is being sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/analytics_events/DesignEvent.h"
#include "platform/outside/ScriptedGamesServiceSdk.h"
#include "platform/outside/ScriptedSocialPlatformSdk.h"
#include "platform/prefs/MemoryPreferences.h"
#include "services/signin/AndroidAuthenticationSystem.h"
#include "services/signin/EditorAuthenticationSystem.h"
#include "services/signin/IOsAuthenticationSystem.h"

namespace services::signin {
namespace {

namespace ae = core::analytics_events;
using platform::outside::SignInStatus;

struct Outcome {
    std::vector<std::string> calls;
    std::optional<std::string> userId;
    std::optional<std::string> error;
};

struct SignInRig {
    std::shared_ptr<ae::CapturingAnalyticsProvider> analytics =
        std::make_shared<ae::CapturingAnalyticsProvider>();
    std::shared_ptr<platform::MemoryPreferences> preferences =
        std::make_shared<platform::MemoryPreferences>();
    Outcome outcome;

    // The callbacks capture the rig itself, so it must outlive any system that could still call
    // back.
    void Authenticate(IAuthenticationSystem& system) {
        system.Authenticate(
            [this](const std::optional<std::string>& id) { outcome.userId = id.value_or("<none>"); },
            [this](const std::string& message) { outcome.error = message; });
    }
    // Looks at design events only and turns a missing name into an empty string, so an unnamed
    // event still shows up in the list instead of vanishing.
    [[nodiscard]] std::vector<std::string> Results() const {
        std::vector<std::string> names;
        for (const auto* e : analytics->EventsOf<ae::DesignEvent>()) names.push_back(e->Name.value_or(""));
        return names;
    }
    // The -1 default separates a preference that was never written from one stored as 0.
    [[nodiscard]] int Preference() const { return preferences->GetInt("HasBeenAuthenticated", -1); }
};

TEST(AndroidAuthenticationSystem, SilentSuccessNeedsNoPrompt) {
    SignInRig rig;
    auto sdk = std::make_shared<platform::outside::ScriptedGamesServiceSdk>();
    auto system = std::make_shared<AndroidAuthenticationSystem>(sdk, rig.analytics, rig.preferences);
    rig.Authenticate(*system);
    // The scripted SDK's default silent status is a success, so a manualSignIn entry here would
    // mean that the player was prompted needlessly.
    EXPECT_THAT(sdk->log.Texts(), ::testing::ElementsAre("silentSignIn"));
    EXPECT_EQ(rig.outcome.userId, "player-0001");
    EXPECT_THAT(rig.Results(), ::testing::ElementsAre("Success"));
    const auto* event = rig.analytics->EventsOf<ae::DesignEvent>().at(0);
    EXPECT_THAT(*event->Categories,
                ::testing::ElementsAre("Social", "Google Play Game Services", "Authentication"));
    EXPECT_EQ(rig.Preference(), 1);
}

TEST(AndroidAuthenticationSystem, ACancelledPromptFailsOnceAndClearsThePreference) {
    SignInRig rig;
    // Starts from 1 so that the 0 expected at the end can only come from the failure path.
    rig.preferences->SetInt("HasBeenAuthenticated", 1);
    auto sdk = std::make_shared<platform::outside::ScriptedGamesServiceSdk>();
    // A refused silent attempt is not yet a failure: it leads on to the manual prompt, and the
    // status of that second attempt decides the outcome.
    sdk->silentStatus = SignInStatus::NotAuthenticated;
    sdk->manualStatus = SignInStatus::Canceled;
    auto system = std::make_shared<AndroidAuthenticationSystem>(sdk, rig.analytics, rig.preferences);
    rig.Authenticate(*system);
    EXPECT_THAT(sdk->log.Texts(), ::testing::ElementsAre("silentSignIn", "manualSignIn"));
    EXPECT_EQ(rig.outcome.error, "Canceled");
    // Two SDK attempts were made but one Fail is reported, so the silent refusal must not send an
    // event of its own.
    EXPECT_THAT(rig.Results(), ::testing::ElementsAre("Fail"));
    EXPECT_EQ(rig.Preference(), 0);
    EXPECT_FALSE(system->GetUserId().has_value());
}

TEST(AndroidAuthenticationSystem, SignOffOnlyForgetsThePreference) {
    SignInRig rig;
    auto sdk = std::make_shared<platform::outside::ScriptedGamesServiceSdk>();
    auto system = std::make_shared<AndroidAuthenticationSystem>(sdk, rig.analytics, rig.preferences);
    rig.Authenticate(*system);
    system->SignOff();
    // Signing off writes 0, yet the system still counts as authenticated: the preference and the
    // live session are separate states.
    EXPECT_EQ(rig.Preference(), 0);
    EXPECT_TRUE(system->IsAuthenticated());
}

TEST(IOsAuthenticationSystem, AFailureReportsThePlatformMessageAndKeepsThePreference) {
    SignInRig rig;
    rig.preferences->SetInt("HasBeenAuthenticated", 1);
    auto sdk = std::make_shared<platform::outside::ScriptedSocialPlatformSdk>();
    sdk->succeed = false;
    auto system = std::make_shared<IOsAuthenticationSystem>(sdk, rig.analytics, rig.preferences);
    rig.Authenticate(*system);
    EXPECT_EQ(rig.outcome.error, "The user canceled the sign-in.");
    EXPECT_THAT(rig.Results(), ::testing::ElementsAre("Fail"));
    // Differs from Android, where a failed sign-in writes 0; here the stored 1 has to survive the
    // failure.
    EXPECT_EQ(rig.Preference(), 1);
}

// Notes, at each analytics event, the preference as it stands then.
class PreferenceWatchingAnalytics final : public ae::CapturingAnalyticsProvider {
  public:
    explicit PreferenceWatchingAnalytics(std::shared_ptr<platform::MemoryPreferences> preferences)
        : preferences_(std::move(preferences)) {}
    bool SendEvent(const ae::IEvent& event) override {
        // Read before the base class records the event, so the entry shows what was stored at the
        // moment of sending; -1 would mean nothing had been written yet.
        seen.push_back(preferences_->GetInt("HasBeenAuthenticated", -1));
        return CapturingAnalyticsProvider::SendEvent(event);
    }
    std::vector<int> seen;

  private:
    std::shared_ptr<platform::MemoryPreferences> preferences_;
};

TEST(AuthenticationSystems, ASuccessStoresThePreferenceThenReportsThenCallsBack) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<IAuthenticationSystem>(SignInRig&)> make;
    };
    const std::vector<Case> cases = {
        {"Android",
         [](SignInRig& rig) {
             return std::make_shared<AndroidAuthenticationSystem>(
                 std::make_shared<platform::outside::ScriptedGamesServiceSdk>(), rig.analytics,
                 rig.preferences);
         }},
        {"iOS",
         [](SignInRig& rig) {
             return std::make_shared<IOsAuthenticationSystem>(
                 std::make_shared<platform::outside::ScriptedSocialPlatformSdk>(), rig.analytics,
                 rig.preferences);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignInRig rig;
        const auto watching = std::make_shared<PreferenceWatchingAnalytics>(rig.preferences);
        // Must come before the system is made, because the factories hand over whatever
        // rig.analytics points to at that time.
        rig.analytics = watching;
        const auto system = c.make(rig);
        std::vector<std::string> order;
        system->Authenticate(
            [&](const std::optional<std::string>&) {
                // The event count is read when the callback runs, so the text itself proves the
                // order: reporting after the callback would give "callback after 0 event".
                order.push_back("callback after " + std::to_string(watching->events.size()) + " event");
            },
            [&](const std::string&) { order.push_back("error"); });
        // One element equal to 1 checks two things: a single event was sent, and the preference
        // already held 1 by then.
        EXPECT_EQ(watching->seen, std::vector<int>{1}) << "the preference is stored before the report";
        EXPECT_EQ(order, std::vector<std::string>{"callback after 1 event"});
    }
}

TEST(EditorAuthenticationSystem, SucceedsOnlyWhenForced) {
    for (const bool forced : {true, false}) {
        SignInRig rig;
        auto system = std::make_shared<EditorAuthenticationSystem>(rig.preferences);
        // Has to be set before Authenticate, since it decides between success and error.
        system->forceEditorSocial_ = forced;
        rig.Authenticate(*system);
        if (forced) {
            EXPECT_EQ(rig.outcome.userId, "forcedSocialUserId000001");
            EXPECT_EQ(rig.Preference(), 1);
        } else {
            EXPECT_EQ(rig.outcome.error, "Force user social is false, so authentication error");
            // Still -1, so a refusal in the editor writes nothing at all, not even a 0.
            EXPECT_EQ(rig.Preference(), -1);
        }
        EXPECT_EQ(system->IsAuthenticated(), forced);
        // The editor system is built without an analytics provider, so neither outcome may leave a
        // design event.
        EXPECT_TRUE(rig.Results().empty());
        system->Authenticate(nullptr, nullptr);  // callbacks are optional here
    }
}

}  // namespace
}  // namespace services::signin
