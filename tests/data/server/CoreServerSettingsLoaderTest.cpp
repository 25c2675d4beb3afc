/*
 * Checks how server settings come out of their JSON assets. Two tests load the committed files,
 * one passes hand-made documents straight to Apply, and one points the resource root at a
 * temporary folder. The captured log counts as part of the result: a bad member costs a warning, a
 * bad or absent file an error, and the defaults stay in place either way.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data/server/CoreServerSettingsLoader.h"
#include "platform/assets/Resources.h"
#include "platform/crypto/Digest.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/log/LogCapture.h"

namespace data::server {
namespace {

// SHA-256 of the signing key the committed asset must decipher to; the key itself is not kept in clear.
constexpr const char* kCommittedKeyDigest =
    "6e49721e170192d4073beb6170326113072a65246594f92f69fdf6dd2b1f3035";

TEST(CoreServerSettingsLoaderTest, CommittedAssetDeciphersOnceToTheConfiguredKey) {
    platform::LogCapture log;
    const auto settings = CoreServerSettingsLoader::Load();
    EXPECT_EQ(log.Count(platform::LogType::Error) + log.Count(platform::LogType::Warning), 0);
    // An empty stored hash would give an empty key rather than none, so this stops the test at the
    // real cause instead of at a digest mismatch.
    ASSERT_FALSE(settings->serverHash_.empty());
    EXPECT_EQ(settings->passPhrase_.size(), 20u);

    const auto key = settings->serverHash();
    ASSERT_TRUE(key.has_value());
    // Comparing digests lets the test confirm the exact key while its source holds just the hash.
    EXPECT_EQ(platform::Digest::ToLowerHex(platform::Digest::Sha256(platform::AsBytes(*key))),
              kCommittedKeyDigest);

    settings->serverHash_ = "replaced";
    EXPECT_EQ(settings->serverHash(), key);  // cached: not deciphered again
}

TEST(CoreServerSettingsLoaderTest, CommittedAssetNamesEveryServer) {
    const auto settings = CoreServerSettingsLoader::Load();
    for (const auto& [server, address] : settings->serverList) {
        EXPECT_FALSE(address.empty()) << ToString(server);
        EXPECT_EQ(address.back(), '/') << ToString(server);
    }
    EXPECT_FALSE(settings->S3URL().empty());
    EXPECT_EQ(settings->EntryPoint(), "index");
}

TEST(CoreServerSettingsLoaderTest, AppliesMembersAndKeepsDefaultsForBadOnes) {
    // Mixes good members with four bad ones: "staging" names no known server, "local" holds a
    // number, "nowhere" is no server, and the entry point is not text. A bad entry inside
    // `serverList` does not stop its neighbours from being applied.
    const auto document = nlohmann::ordered_json::parse(R"({
        "serverList": {"development": "https://dev.example.test/", "staging": "https://x/", "local": 5},
        "_selectedServer": "development",
        "_productionServer": "nowhere",
        "_S3BucketURL": "https://bucket.example.test/",
        "_entryPoint": 3,
        "_isCoreDebug": true,
        "_userId": "U-1"
    })");
    const auto security = nlohmann::ordered_json::parse(R"({"KEY": "Phrase"})");
    CoreServerSettings settings;
    platform::LogCapture log;
    CoreServerSettingsLoader::Apply(document, security, settings);

    EXPECT_EQ(settings.serverList[eSelectedServer::development], "https://dev.example.test/");
    EXPECT_EQ(settings.serverList[eSelectedServer::local], "");
    EXPECT_EQ(settings.selectedServer_, eSelectedServer::development);
    // The unknown name leaves the default, `local`, rather than following the selected server.
    EXPECT_EQ(settings.productionServer_, eSelectedServer::local);
    EXPECT_EQ(settings.S3URL(), "https://bucket.example.test/");
    EXPECT_EQ(settings.EntryPoint(), "index");
    EXPECT_TRUE(settings.isCoreDebug());
    EXPECT_EQ(settings.UserId(), "U-1");
    EXPECT_EQ(settings.passPhrase_, "Phrase");
    EXPECT_EQ(log.Count(platform::LogType::Warning), 4);  // staging, local, productionServer_, entryPoint_
}

TEST(CoreServerSettingsLoaderTest, MissingOrMalformedAssetsGiveDefaults) {
    // The folder holds a settings file that does not parse and no security file, which accounts
    // for the two errors below.
    const platform::testing::TempFolder root("salon-serverbase-loader");
    root.Write("settings/server/CoreServerSettings.json", "{ not json");
    const auto previousRoot = platform::Resources::Root();
    platform::Resources::SetRoot(root.Path());
    platform::LogCapture log;
    const auto settings = CoreServerSettingsLoader::Load();
    // The root is shared by the whole process, so it is put back before the checks and later tests
    // find the committed assets again.
    platform::Resources::SetRoot(previousRoot);

    EXPECT_EQ(log.Count(platform::LogType::Error), 2);  // one malformed, one missing
    EXPECT_EQ(settings->EntryPoint(), "index");
    // Empty, not none: with no stored hash there is nothing to decipher, so this does not count as
    // a failure.
    EXPECT_EQ(settings->serverHash(), "");
}

}  // namespace
}  // namespace data::server
