/*
 * Pins down what the settings object derives from its stored fields: the server URL, the debug
 * overrides and the deciphered key with its cache. Each test fills its own object in memory, so no
 * asset is read and nothing carries over between tests. The key tests encrypt their own values
 * with a test phrase and then change the stored text behind the cache to see which reads decipher
 * again.
 */
#include <gtest/gtest.h>

#include "data/server/CoreServerSettings.h"
#include "data/server/StringCipher.h"
#include "platform/log/LogCapture.h"

namespace data::server {
namespace {

constexpr const char* kSettingsPhrase = "SettingsPhrase000001";

// Every address differs, and so do the selected and the production server, so a resulting URL
// shows which entry was used.
CoreServerSettings WithServers() {
    CoreServerSettings settings;
    settings.serverList[eSelectedServer::local] = "https://local.example.test/";
    settings.serverList[eSelectedServer::development] = "https://dev.example.test/";
    settings.serverList[eSelectedServer::production] = "https://prod.example.test/";
    settings.serverList[eSelectedServer::localhost] = "http://127.0.0.1:9000/salon/";
    settings.selectedServer_ = eSelectedServer::development;
    settings.productionServer_ = eSelectedServer::production;
    return settings;
}

TEST(CoreServerSettingsTest, DefaultsAreThoseOfAnUneditedAsset) {
    const CoreServerSettings settings;
    // The list starts with one entry for each server, their addresses still empty.
    EXPECT_EQ(settings.serverList.size(), 4u);
    EXPECT_EQ(settings.selectedServer_, eSelectedServer::local);
    EXPECT_EQ(settings.productionServer_, eSelectedServer::local);
    EXPECT_EQ(settings.EntryPoint(), "index");
    EXPECT_EQ(settings.UserId(), "FAKE-ID");
    EXPECT_EQ(settings.session(), "");
    // With an empty address just the entry point part of the URL is left.
    EXPECT_EQ(settings.serverURL(), "index.php/");
}

TEST(CoreServerSettingsTest, ServerUrlFollowsTheBuildKind) {
    CoreServerSettings settings = WithServers();
    // A new object counts as a release build and takes the production server; after
    // SetDebugBuild(true) the selected one is used.
    EXPECT_EQ(settings.serverURL(), "https://prod.example.test/index.php/");
    settings.SetDebugBuild(true);
    EXPECT_EQ(settings.serverURL(), "https://dev.example.test/index.php/");
    settings.selectedServer_ = eSelectedServer::localhost;
    settings.entryPoint_ = "game";
    EXPECT_EQ(settings.serverURL(), "http://127.0.0.1:9000/salon/game.php/");
}

// Five overrides stay off even in a debug build with their fields set. Social linking differs: its
// field takes effect in a debug build and is ignored in a release one.
TEST(CoreServerSettingsTest, DebugOverridesStayOffWhateverTheAssetSays) {
    CoreServerSettings settings;
    settings.forceLoadFromLogin_ = settings.forceUserId_ = settings.forceRegister_ = true;
    settings._abtest_user_test_phase = true;
    settings._abtest_forcetestname = "T1";
    settings.avoidSocialLinking_ = true;
    settings.SetDebugBuild(true);
    EXPECT_FALSE(settings.forceLoadFromLogin());
    EXPECT_FALSE(settings.ForceUserId());
    EXPECT_FALSE(settings.ForceRegister());
    EXPECT_FALSE(settings.ABTest_Participate_Test_Phase());
    EXPECT_EQ(settings.ABTest_ForceTestName(), "");
    EXPECT_TRUE(settings.AvoidSocialLinking());
    settings.SetDebugBuild(false);
    EXPECT_FALSE(settings.AvoidSocialLinking());
}

TEST(CoreServerSettingsTest, ServerHashIsDecipheredOnceUntilCleared) {
    CoreServerSettings settings;
    settings.passPhrase_ = kSettingsPhrase;
    // Encrypt returns an optional; value() throws when it is empty, so a failed setup ends the
    // test here.
    settings.serverHash_ = StringCipher::Encrypt("the-key", kSettingsPhrase).value();
    EXPECT_EQ(settings.serverHash(), "the-key");

    // A second read uses the cache: a stored value that no longer deciphers goes unnoticed.
    settings.serverHash_ = "broken";
    EXPECT_EQ(settings.serverHash(), "the-key");

    settings.ClearDecryptedData();
    platform::LogCapture log;
    // With the cache cleared, the broken text is read at last: the result is none, with one error
    // logged.
    EXPECT_FALSE(settings.serverHash().has_value());
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
    EXPECT_FALSE(log.ContainsSubstring("the-key"));

    settings.serverHash_ = StringCipher::Encrypt("new-key", kSettingsPhrase).value();
    // The failed read left nothing in the cache, so the new value is picked up without another
    // clear.
    EXPECT_EQ(settings.serverHash(), "new-key");
}

TEST(CoreServerSettingsTest, EmptyStoredHashIsNotCached) {
    CoreServerSettings settings;
    settings.passPhrase_ = kSettingsPhrase;
    // An empty result must not fill the cache, or the key stored on the next line would go unseen
    // until a clear.
    EXPECT_EQ(settings.serverHash(), "");
    settings.serverHash_ = StringCipher::Encrypt("late-key", kSettingsPhrase).value();
    EXPECT_EQ(settings.serverHash(), "late-key");
}

TEST(CoreServerSettingsTest, ServerNamesRoundTripThroughTheirTextForm) {
    for (auto server : {eSelectedServer::local, eSelectedServer::development, eSelectedServer::production,
                        eSelectedServer::localhost}) {
        EXPECT_EQ(ParseSelectedServer(ToString(server)), server);
    }
    EXPECT_EQ(ToString(eSelectedServer::localhost), "localhost");
    // Names are matched with their case, so the capital letter makes this one unknown.
    EXPECT_FALSE(ParseSelectedServer("Production").has_value());
}

}  // namespace
}  // namespace data::server
