// Where the static game data comes from: the packaged snapshot, the preferences cache, or a received
// document that is then cached.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/gamedata/GameDataSource.h"
#include "data/gamedata/StaticModelRig.h"
#include "platform/assets/Resources.h"
#include "platform/crypto/Digest.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/log/LogCapture.h"

namespace data::gamedata {
namespace {

// The two documents differ in their one product id, so the product list tells which of them was
// loaded.
const std::string kDocA = R"({"gameData":{"inApps":{"fromA":{"id":"fromA"}}}})";
const std::string kDocB = R"({"gameData":{"inApps":{"fromB":{"id":"fromB"}}}})";
// Computed from the exact text, so editing a document keeps its checksum in step.
const std::string kMd5A = platform::Digest::Md5Hex(kDocA);
const std::string kMd5B = platform::Digest::Md5Hex(kDocB);

// Text resources in a fresh folder for each test.
class GameDataCacheTest : public ::testing::Test {
  protected:
    // The resource root is shared by the whole process, so the old one is remembered before it is
    // replaced. Member initialisers run before this body, which means rig is built while the old
    // root is still set.
    GameDataCacheTest() : previousRoot_(platform::Resources::Root()) {
        std::filesystem::create_directories(root_.Path() / "data_bundles");
        platform::Resources::SetRoot(root_.Path());
    }
    // This body runs before root_ is destroyed, so the global root no longer points at the
    // temporary folder when that goes away.
    ~GameDataCacheTest() override { platform::Resources::SetRoot(previousRoot_); }

    void Package(const std::string& relativePath, const std::string& text) const {
        root_.Write(relativePath, text);
    }
    // Fills the same three preference keys that SetAndSave writes: name, checksum and text.
    // Nothing checks that they agree, which lets a test store a mismatched set.
    static void Cache(datatest::StaticModelRig<>& into, const std::string& name, const std::string& crc,
                      const std::string& content) {
        into.preferences->SetString("gdbn", name);
        into.preferences->SetString("gdc", crc);
        into.preferences->SetString("gdf", content);
    }
    // The product ids of the document that was used.
    static std::vector<std::string> Used(const datatest::StaticModelRig<>& of) {
        return of.model->InApps().ToVector();
    }

    datatest::StaticModelRig<> rig;

  private:
    std::filesystem::path previousRoot_;
    platform::testing::TempFolder root_{"salon-gamedata"};
};

TEST_F(GameDataCacheTest, UseBundleInCacheChoosesThePackagedCopyThenTheMatchingCache) {
    // One lookup of "game" with checksum kMd5A, against different packaged and cached content. The
    // lines are the exact log output, so an empty list means that the case must stay silent.
    struct Case {
        const char* what;
        std::optional<std::string> packaged;            // the text packaged as "data_bundles/game-" + kMd5A
        std::optional<std::vector<std::string>> cache;  // name, crc, content
        bool used;
        std::vector<std::string> products;
        std::vector<std::string> lines;
    };
    // Local is the checksum of the cached text, here kDocB, and Remote is the announced one.
    const std::string wrongCrc =
        "GameData cache file wrong CRC. Local=" + kMd5B + " Remote=" + kMd5A + " Requesting a new file.";
    // In the first case the cached text is kDocB, so "fromA" can come only from the packaged copy.
    // In the second it is the other way round: the package holds kDocB under kMd5A's file name,
    // and "fromA" must come from the cache.
    const Case cases[] = {
        {"a matching packaged copy wins over the cache",
         kDocA,
         std::vector<std::string>{"game", kMd5A, kDocB},
         true,
         {"fromA"},
         {"Using GameData from file cache! game"}},
        {"a packaged copy with another MD5 is passed over silently",
         kDocB,
         std::vector<std::string>{"game", kMd5A, kDocA},
         true,
         {"fromA"},
         {"Using GameData from cache! game"}},
        {"a cache of another name is refused silently",
         std::nullopt,
         std::vector<std::string>{"other", kMd5A, kDocA},
         false,
         {},
         {}},
        {"a cache announced with another crc is refused silently",
         std::nullopt,
         std::vector<std::string>{"game", kMd5B, kDocB},
         false,
         {},
         {}},
        {"a cache whose text does not match its crc is refused",
         std::nullopt,
         std::vector<std::string>{"game", kMd5A, kDocB},
         false,
         {},
         {wrongCrc}},
        {"nothing cached", std::nullopt, std::nullopt, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        datatest::StaticModelRig<> fresh;
        if (c.packaged) Package("data_bundles/game-" + kMd5A + ".json", *c.packaged);
        if (c.cache) Cache(fresh, (*c.cache)[0], (*c.cache)[1], (*c.cache)[2]);
        // Capturing starts after the setup, so only lines from the lookup itself are compared.
        platform::LogCapture log;
        EXPECT_EQ(fresh.model->UseBundleInCache(fresh.target, "game", kMd5A), c.used);
        EXPECT_EQ(Used(fresh), c.products);
        EXPECT_EQ(log.Messages(), c.lines);
        // All cases share one folder. A packaged copy left behind would be found by the next case
        // and hide what its cache does.
        std::error_code ignored;
        std::filesystem::remove(platform::Resources::Root() / ("data_bundles/game-" + kMd5A + ".json"),
                                ignored);
    }
}

TEST_F(GameDataCacheTest, SetAndSaveCachesTheChecksumOfWhatWasReceived) {
    platform::LogCapture log;
    // Announced as B but received A: used for this run, cached under A's checksum.
    ASSERT_TRUE(rig.model->SetAndSave(rig.target, "game", kMd5B, kDocA));
    EXPECT_EQ(Used(rig), std::vector<std::string>{"fromA"});
    EXPECT_EQ(rig.preferences->GetString("gdbn", ""), "game");
    // The checksum stored is that of the text received, not the announced kMd5B, so the cached
    // pair stays consistent.
    EXPECT_EQ(rig.preferences->GetString("gdc", ""), kMd5A);
    EXPECT_EQ(rig.preferences->GetString("gdf", ""), kDocA);
    EXPECT_TRUE(log.Contains("New game data used and saved for next boot ups game"));

    // The next start, announced as B again, turns the cache down and fetches anew.
    datatest::StaticModelRig<> next;
    // Both rigs now share one preferences object, and UseServices hands it to the second model,
    // which thereby reads what the first one saved.
    next.preferences = rig.preferences;
    next.model->UseServices({next.json, nullptr, nullptr, next.analytics, next.preferences});
    // The stored checksum is kMd5A, so a request for kMd5B is turned down and one for kMd5A
    // succeeds.
    EXPECT_FALSE(next.model->UseBundleInCache(next.target, "game", kMd5B));
    EXPECT_TRUE(next.model->UseBundleInCache(next.target, "game", kMd5A));

    // A document that does not read is not cached.
    EXPECT_FALSE(rig.model->SetAndSave(rig.target, "broken", kMd5A, "{\"gameData\":"));
    // The name is still "game" and not "broken". The truncated text is what stops it, since a mere
    // checksum mismatch was accepted above.
    EXPECT_EQ(rig.preferences->GetString("gdbn", ""), "game");
}

TEST_F(GameDataCacheTest, HostileNamesAndChecksumsAreRefused) {
    // Reachable through "data_bundles/../" if the name were taken as it is.
    Package("game-" + kMd5A + ".json", kDocA);
    // The cache entry matches "../game" and its checksum fully, so the refusal of the first case
    // rests on the name alone.
    Cache(rig, "../game", kMd5A, kDocA);
    struct Case {
        std::string name, crc;
    };
    // The first group varies the name: slashes, an empty name, a space, a double dot and a line
    // break. The second varies the checksum: a path prefix, one character too few, an upper-case
    // letter and one character too many.
    const Case cases[] = {
        {"../game", kMd5A},
        {"data/../../game", kMd5A},
        {"a/b", kMd5A},
        {"", kMd5A},
        {"ga me", kMd5A},
        {"x..y", kMd5A},
        {"game\n", kMd5A},
        {"game", "../" + kMd5A},
        {"game", kMd5A.substr(1)},
        {"game", "A" + kMd5A.substr(1)},
        {"game", kMd5A + "0"},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        EXPECT_FALSE(rig.model->UseBundleInCache(rig.target, c.name, c.crc)) << c.name << " " << c.crc;
        // A refused name or checksum warns once, unlike a cache that merely belongs to another
        // name or checksum, which is passed over silently.
        EXPECT_EQ(log.Count(platform::LogType::Warning), 1) << c.name << " " << c.crc;
    }
    EXPECT_TRUE(Used(rig).empty());

    // A received document under a refused name is used but not cached.
    platform::LogCapture log;
    EXPECT_TRUE(rig.model->SetAndSave(rig.target, "../evil", kMd5B, kDocB));
    EXPECT_EQ(Used(rig), std::vector<std::string>{"fromB"});
    // The stored name is still the "../game" written at the start of the test, so SetAndSave left
    // the cache as it was.
    EXPECT_EQ(rig.preferences->GetString("gdbn", ""), "../game");
    EXPECT_EQ(log.Count(platform::LogType::Warning), 1);

    // Single dots, hyphens, underscores, digits and capitals are allowed in a name; "x..y" above
    // fails for its double dot.
    for (const char* accepted : {"game", "game-data_v2.1", "A9"})
        EXPECT_TRUE(GameDataSource::IsAcceptedName(accepted));
}

}  // namespace
}  // namespace data::gamedata
