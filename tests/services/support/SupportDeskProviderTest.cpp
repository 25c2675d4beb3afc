/*
 * Tests the support desk provider, its settings and the installer that binds them, using an SDK
 * double that records its calls in order. Making a provider configures the SDK and logs the player
 * in, and showing a screen repeats that configuration before opening it. Push tokens and messages
 * reach the provider through handlers that live as long as it does. The settings tests cover how
 * options are read from JSON and written out for the SDK, and the last tests cover the container
 * bindings and the dummy provider that throws.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "data/account/UserModel.h"
#include "platform/di/DiContainer.h"
#include "platform/outside/RecordingSupportDeskSdk.h"
#include "platform/outside/ScriptedPushMessagingSdk.h"
#include "platform/prefs/MemoryPreferences.h"
#include "services/support/DummyProviderService.h"
#include "services/support/IHelpSystem.h"
#include "services/support/SupportDeskProvider.h"
#include "services/wiring/SupportDeskInstaller.h"

using nlohmann::ordered_json;
using platform::outside::CallsNamed;
using platform::outside::RecordedSdkCall;
using services::support::SupportDeskProvider;
using services::support::SupportDeskSettings;

namespace {

// The rig keeps its own share of each collaborator, so calls and handler counts can still be read
// after the provider is gone.
struct DeskRig {
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    std::shared_ptr<platform::outside::RecordingSupportDeskSdk> desk =
        std::make_shared<platform::outside::RecordingSupportDeskSdk>();
    std::shared_ptr<platform::outside::ScriptedPushMessagingSdk> push =
        std::make_shared<platform::outside::ScriptedPushMessagingSdk>();
    std::shared_ptr<platform::MemoryPreferences> prefs = std::make_shared<platform::MemoryPreferences>();

    // The id is set before any provider exists, because making one already logs this user in.
    DeskRig() { user->id_user = "u-42"; }

    // Each call makes a separate provider over the same doubles, so the calls of two providers
    // would land in one list.
    std::unique_ptr<SupportDeskProvider> Make(SupportDeskSettings settings = {}) {
        return std::make_unique<SupportDeskProvider>(user, desk, push, prefs, std::move(settings));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& call : desk->calls) names.push_back(call.name);
        return names;
    }
};

// Compared as dumped text, so the order of the keys counts as well as their values.
const ordered_json kDefaultDisplayOptions = ordered_json::parse(R"({
    "enableContactUs": "after_viewing_faqs", "gotoConversationAfterContactUs": "no", "requireEmail": "no",
    "hideNameAndEmail": "no", "enableFullPrivacy": "no", "showSearchOnNewConversation": "no",
    "showConversationResolutionQuestion": "yes", "enableTypingIndicator": "yes", "showConversationInfoScreen": "yes"
})");

}  // namespace

TEST(SupportDeskProvider, MakingItInstallsTheSdkAndLogsThePlayerInWithoutATokenWhenNoneIsStored) {
    DeskRig r;
    SupportDeskSettings settings;
    settings.ApiKey = "key";
    settings.DomainName = "desk.example";
    settings.AppIdAndroid = "app-android";
    settings.AppIdIos = "app-ios";
    auto provider = r.Make(settings);

    // No RegisterDeviceToken appears because the preferences hold no token yet.
    EXPECT_EQ(r.Names(), (std::vector<std::string>{"Install", "BuildUser", "Login"}));
    const auto& install = r.desk->calls[0];
    // Three arguments from four settings: the Android app id is passed on and the iOS one is left
    // out.
    EXPECT_EQ(install.args, (std::vector<std::string>{"key", "desk.example", "app-android"}));
    EXPECT_EQ(install.options.dump(), ordered_json::parse(R"({
        "enableInAppNotification": "yes", "enableDefaultFallbackLanguage": "yes",
        "disableEntryExitAnimations": "no", "enableInboxPolling": "no", "enableLogging": "yes",
        "enableAutomaticThemeSwitching": "yes", "disableErrorReporting": "no", "screenOrientation": 1,
        "supportedFileFormats": ["token"]
    })")
                                          .dump());
    EXPECT_EQ(r.desk->calls[1].args, (std::vector<std::string>{"u-42", "<none>", "u-42"}));
    ASSERT_EQ(r.desk->loggedIn.size(), 1u);
    EXPECT_EQ(r.desk->loggedIn[0], (platform::outside::SupportDeskUser{"u-42", std::nullopt, "u-42"}));
}

TEST(SupportDeskProvider, EveryShowConfiguresTheUserAgainWithTheStoredTokenFirst) {
    DeskRig r;
    auto provider = r.Make();
    // Stored after the provider was made, so only a provider that reads the preference again at
    // each show can register it.
    r.prefs->SetString("last_token", "tok-1");
    r.user->id_user = "u-43";  // a new account since the provider was made
    // Drops the calls recorded while the provider was made, leaving those of the three shows.
    r.desk->calls.clear();

    provider->ShowConversation();
    provider->ShowFAQS();
    provider->ShowFAQS("billing");
    const std::vector<std::string> configure{"Install", "BuildUser", "Login", "RegisterDeviceToken"};
    // Each show adds four configuring calls and then its own, so the full list has 15 entries; a
    // show placed before its login would break the comparison.
    std::vector<std::string> expected;
    for (const char* show : {"ShowConversation", "ShowAllFaqs", "ShowFaqSection"}) {
        expected.insert(expected.end(), configure.begin(), configure.end());
        expected.push_back(show);
    }
    EXPECT_EQ(r.Names(), expected);
    for (const auto& call : CallsNamed(r.desk->calls, "RegisterDeviceToken"))
        EXPECT_EQ(call.args[0], "tok-1");
    // The provider must read the id from the user model at each show; a copy kept from its making
    // would give "u-42" here.
    for (const auto& call : CallsNamed(r.desk->calls, "Login")) EXPECT_EQ(call.args[0], "u-43");
    EXPECT_EQ(CallsNamed(r.desk->calls, "ShowFaqSection")[0].args, (std::vector<std::string>{"billing"}));
    for (const char* show : {"ShowConversation", "ShowAllFaqs", "ShowFaqSection"})
        EXPECT_EQ(CallsNamed(r.desk->calls, show)[0].options.dump(), kDefaultDisplayOptions.dump()) << show;
}

TEST(SupportDeskProvider, RegistersNewPushTokensAndPassesOnOnlyTheSupportDesksMessages) {
    DeskRig r;
    auto provider = r.Make();
    // A fresh token goes to the desk straight away, without waiting for a show. Nothing was
    // registered when the provider was made, so this is the single registration.
    r.push->DeliverToken("tok-2");
    EXPECT_EQ(CallsNamed(r.desk->calls, "RegisterDeviceToken"),
              (std::vector<RecordedSdkCall>{{"RegisterDeviceToken", {"tok-2"}}}));

    struct Row {
        std::map<std::string, std::string> data;
        bool handed;
    };
    // The origin must match exactly: other capitals, a trailing space, a missing key or an empty
    // message all keep the message from the desk.
    const Row rows[] = {
        {{{"origin", "helpshift"}, {"issue", "7"}, {"alert", "New reply"}}, true},
        {{{"origin", "HelpShift"}, {"issue", "7"}}, false},
        {{{"origin", "helpshift "}}, false},
        {{{"issue", "7"}}, false},
        {{}, false},
    };
    for (const auto& row : rows) {
        // Cleared for each row, or the message handed over in the first row would make the later
        // ones fail.
        r.desk->pushNotifications.clear();
        r.push->DeliverMessage({"sender-1", row.data});
        if (row.handed) {
            ASSERT_EQ(r.desk->pushNotifications.size(), 1u);
            // The whole map is handed on unchanged, with the origin entry still in it.
            EXPECT_EQ(r.desk->pushNotifications[0], row.data);
        } else {
            EXPECT_TRUE(r.desk->pushNotifications.empty())
                << (row.data.empty() ? "" : row.data.begin()->second);
        }
    }

    provider.reset();  // its handlers go with it
    EXPECT_EQ(r.push->TokenHandlerCount(), 0);
    EXPECT_EQ(r.push->MessageHandlerCount(), 0);
}

TEST(SupportDeskSettings, TheAuthoredAssetHoldsTheDefaultOptions) {
    const core::json::JsonSystem json(nullptr);
    const auto loaded = SupportDeskSettings::Load(json);
    const SupportDeskSettings defaults;
    // Only the two option sets are compared, so differing keys, domain or app ids would not fail
    // this test.
    EXPECT_EQ(loaded.InstallOptions(), defaults.InstallOptions());
    EXPECT_EQ(loaded.DisplayOptions(), defaults.DisplayOptions());
}

TEST(SupportDeskSettings, OptionsReadByNameOrNumber) {
    const core::json::JsonSystem json(nullptr);
    SupportDeskSettings settings;
    // Mixes both forms on purpose: "yes" and "landscape" are names, while enableLogging 1 and
    // enableContactUs 0 are numbers.
    ASSERT_TRUE(json.PopulateObject(
        R"({"ApiKey":"k","requireEmail":"yes","enableLogging":1,"screenOrientation":"landscape",)"
        R"("enableContactUs":0,"supportedFileFormats":["png","pdf"]})",
        settings));
    EXPECT_EQ(settings.ApiKey, "k");
    EXPECT_EQ(settings.DisplayOptions()["requireEmail"], "yes");
    EXPECT_EQ(settings.DisplayOptions()["enableContactUs"], "always");
    // The number is a position in the option's own list, not a truth value: 1 reads as "no" here,
    // although the default is "yes".
    EXPECT_EQ(settings.InstallOptions()["enableLogging"], "no");
    // The orientation goes the other way from the rest: it is read from a name but written out as
    // a number, here 0 in place of the default 1.
    EXPECT_EQ(settings.InstallOptions()["screenOrientation"], 0);
    // The list given in the JSON replaces the default ["token"]; it is not appended to it.
    EXPECT_EQ(settings.InstallOptions()["supportedFileFormats"], ordered_json::parse(R"(["png","pdf"])"));
}

TEST(SupportDeskInstaller, BindsTheSystemOverTheProviderMadeWhenFirstAskedFor) {
    DeskRig r;
    platform::DiContainer container;
    container.Bind<data::account::UserModel>().FromInstance(r.user);
    container.Bind<platform::outside::ISupportDeskSdk>().FromInstance(r.desk);
    container.Bind<platform::outside::IPushMessagingSdk>().FromInstance(r.push);
    container.Bind<platform::IPreferences>().FromInstance(r.prefs);
    container.Bind<core::json::IJsonSystem>().FromInstance(std::make_shared<core::json::JsonSystem>(nullptr));
    services::wiring::SupportDeskInstaller installer;
    container.Install(installer);
    container.Finalize();
    // Installing and finalizing the container must not touch the SDK, because making the provider
    // would already log the player in.
    EXPECT_TRUE(r.desk->calls.empty());

    const auto help = container.Resolve<services::support::IHelpSystem>();
    ASSERT_NE(help, nullptr);
    // Resolving twice has to give one shared provider; a second one would install the SDK again
    // and upset the count below.
    EXPECT_EQ(container.Resolve<services::support::IHelpProviderService>(),
              container.Resolve<services::support::IHelpProviderService>());
    help->ShowFAQS();
    help->ShowConversation();
    EXPECT_EQ(CallsNamed(r.desk->calls, "ShowAllFaqs").size(), 1u);
    EXPECT_EQ(CallsNamed(r.desk->calls, "ShowConversation").size(), 1u);
    // One Install from making the provider plus one for each of the two shows gives 3.
    EXPECT_EQ(CallsNamed(r.desk->calls, "Install").size(), 3u);  // once made, once per show
    container.Dispose();
}

// Both operations must throw, so a call that reaches the dummy is noticed instead of being
// silently ignored.
TEST(DummyProviderService, BothOperationsThrow) {
    services::support::DummyProviderService dummy;
    EXPECT_THROW(dummy.ShowConversation(), std::logic_error);
    EXPECT_THROW(dummy.ShowFAQS(), std::logic_error);
}
