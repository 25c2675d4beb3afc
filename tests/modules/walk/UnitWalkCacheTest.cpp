/*
 * Checks how a cache of walk rings, keyed by a pair of names, is stored in preferences as JSON
 * text and read back. One cache saves to the shared preferences and a second, fresh one loads
 * them, so what is compared has passed through the stored text. The other test puts bad text, or
 * none, under the same preferences entry and looks at what Load leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/json/JsonSystem.h"
#include "modules/walk/UnitWalkCache.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/MemoryPreferences.h"

namespace modules::walk {
namespace {

struct UnitWalkCacheTest : ::testing::Test {
    std::shared_ptr<platform::MemoryPreferences> preferences =
        std::make_shared<platform::MemoryPreferences>();
    std::shared_ptr<core::json::JsonSystem> json = std::make_shared<core::json::JsonSystem>(nullptr);
};

TEST_F(UnitWalkCacheTest, KeepsTheFirstRingPerKeyAndSurvivesSaveAndLoad) {
    UnitWalkCache cache(preferences, json);
    UnitWalkModel ring(true);
    ring.Segments[0].inUse = 1;
    ring.Segments[0].End = {3, 0, 4};
    ring.Segments[0].MaxTimeToReachEnd = 2.5;
    ring.CurrentWriterSegment = 1;
    cache.AddToCache("door", "chair", ring);
    UnitWalkModel other;
    cache.AddToCache("door", "chair", other);  // the key holds one already
    ASSERT_NE(cache.GetFromCache("door", "chair"), nullptr);
    EXPECT_EQ(cache.GetFromCache("door", "chair")->Segments[0].End, (platform::Vector3{3, 0, 4}));
    EXPECT_EQ(cache.GetFromCache("door", "sofa"), nullptr);
    cache.Save();
    ASSERT_TRUE(preferences->HasKey("cache"));

    UnitWalkCache loaded(preferences, json);
    loaded.Load();
    const UnitWalkModel* read = loaded.GetFromCache("door", "chair");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->useCurves);
    EXPECT_EQ(read->CurrentWriterSegment, 1);
    EXPECT_EQ(read->Segments.size(), static_cast<std::size_t>(UnitWalkModel::MAX_SEGMENTS));
    EXPECT_EQ(read->Segments[0].End, (platform::Vector3{3, 0, 4}));
    EXPECT_EQ(read->Segments[0].MaxTimeToReachEnd, 2.5);
}

TEST_F(UnitWalkCacheTest, StoredTextThatCannotBeWalkedGivesASafeCache) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t entries;
    };
    // The stored key "a-b" is the one GetFromCache("a", "b") looks up. Its ring has one segment
    // and the indexes 7000 and -3; Load must fill the ring up to MAX_SEGMENTS and put both indexes
    // at 0.
    const Case cases[] = {
        {"not JSON", "{not json", 0},
        {"a short ring with indexes outside it",
         R"({"a-b": {"CurrentReadSegment": 7000, "CurrentWriterSegment": -3, "Segments": [{"inUse": 1}]}})",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preferences->SetString("cache", c.text);
        UnitWalkCache cache(preferences, json);
        // This entry is there to be dropped: were it still held after Load, the sizes would be 1
        // and 2 instead of 0 and 1.
        cache.AddToCache("x", "y", UnitWalkModel());
        platform::LogCapture log;
        cache.Load();
        EXPECT_EQ(cache.size(), c.entries);
        if (const UnitWalkModel* read = cache.GetFromCache("a", "b")) {
            EXPECT_EQ(read->Segments.size(), static_cast<std::size_t>(UnitWalkModel::MAX_SEGMENTS));
            EXPECT_EQ(read->CurrentReadSegment, 0);
            EXPECT_EQ(read->CurrentWriterSegment, 0);
        } else {
            EXPECT_GT(log.Count(platform::LogType::Error), 0);
        }
    }
    // The loop's last text is still in the shared preferences. With the entry gone, Load must
    // still empty the cache.
    preferences->DeleteKey("cache");
    UnitWalkCache empty(preferences, json);
    empty.AddToCache("x", "y", UnitWalkModel());
    empty.Load();
    EXPECT_EQ(empty.size(), 0u);
}

}  // namespace
}  // namespace modules::walk
