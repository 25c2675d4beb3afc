/*
 * Reads sprites, atlases and object templates through AssetLoader, from JSON files under a test
 * folder and from JSON text, and checks both the assets and the log lines for bad input. Loading
 * through the scene manager adds a cache of templates, which lasts until unused assets are
 * released. The last two tests need no engine or files: they cover what remains of a bundle's
 * assets after unloading, and when the in-memory bundle loader answers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/MemoryAssetBundleLoader.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/AssetLoader.h"
#include "platform/scenes/SceneManager.h"

namespace platform {
namespace {

// Points the process-wide resource root at the test assets for the length of one test.
struct AssetLoaderTest : ::testing::Test {
    // Initialised before the constructor body changes the root, so it holds the value to put back.
    std::filesystem::path previous = Resources::Root();
    Engine engine;
    // Refers into engine, so it has to be declared after it.
    const ComponentRegistry& registry = engine.scenes().componentRegistry();
    AssetLoaderTest() {
        Resources::SetRoot(std::filesystem::path(SALON_ASSETS_DIR).parent_path() / "tests" / "platform" /
                           "fixtures");
    }
    ~AssetLoaderTest() override { Resources::SetRoot(previous); }
};

TEST_F(AssetLoaderTest, ReadsSpritesAtlasesAndTemplatesByTheirForm) {
    const auto sprite = AssetCast<Sprite>(AssetLoader::Load(registry, "assets/gold"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "gold");  // named after the file

    const auto atlas = AssetLoader::LoadSpriteAtlas("assets/icons");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name(), "ui");
    EXPECT_NE(atlas->GetSprite("gem"), nullptr);
    // The file exists but holds a sprite; asking for the wrong kind gives null.
    EXPECT_EQ(AssetLoader::LoadSpriteAtlas("assets/gold"), nullptr);

    const auto chair = AssetLoader::LoadTemplate(registry, "assets/Chair");
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->name(), "Chair");
    EXPECT_FALSE(chair->isLive());  // a template, not a scene object
    EXPECT_NE(chair->FindChild("Seat"), nullptr);

    // Capturing starts only here, so the empty-log check covers just the missing file. A missing
    // asset is silent, while one that exists but cannot be parsed logs a message; both give null.
    LogCapture log;
    EXPECT_EQ(AssetLoader::Load(registry, "assets/missing"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(AssetLoader::Load(registry, "assets/broken"), nullptr);
    EXPECT_TRUE(log.Contains("#Resources# assets/broken is not valid JSON"));
}

// Spawning copies the same templates over and over: the engine reads each once and keeps it.
TEST_F(AssetLoaderTest, TheEngineKeepsATemplateUntilUnusedAssetsAreReleased) {
    auto& scenes = engine.scenes();
    const auto first = scenes.LoadTemplate("assets/Chair");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(scenes.LoadTemplate("assets/Chair"), first);
    // Instantiating makes a live copy and leaves the kept template detached, so it can be copied
    // again.
    const auto copy = engine.world().Instantiate(*first);
    EXPECT_TRUE(copy->isLive());
    EXPECT_FALSE(first->isLive()) << "the kept template stays detached";
    EXPECT_EQ(scenes.LoadTemplate("assets/missing"), nullptr);

    scenes.ReleaseUnusedAssets();
    const auto again = scenes.LoadTemplate("assets/Chair");
    ASSERT_NE(again, nullptr);
    // The release drops the kept template although the test still has first in hand, so the next
    // load reads a new object.
    EXPECT_NE(again, first);
}

TEST_F(AssetLoaderTest, SpritesCarryTheirPictureRegionAndBorderAndBadOnesAreLoggedAndIgnored) {
    LogCapture log;
    // Every document read here is named "s", the name the expected log lines carry.
    const auto read = [&](const char* text) {
        return AssetCast<Sprite>(
            AssetLoader::FromDocument(registry, nlohmann::ordered_json::parse(text), "s"));
    };
    const auto full = read(R"({"sprite": {"texture": "sprites/ui.png", "rect": {"x": 4, "y": 2, "width": 10,
        "height": 6}, "border": {"left": 1, "bottom": 2, "right": 3, "top": 4}}})");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->texture, "sprites/ui.png");
    EXPECT_EQ(full->region, (SpriteRegion{4, 2, 10, 6}));
    // The order is left, bottom, right, top; four different numbers make any swapped pair show.
    EXPECT_EQ(full->border, (SpriteBorder{1, 2, 3, 4}));

    // A width of 0 is enough to reject the rect despite the height of 5, and one negative side
    // rejects the whole border. The sprite itself is still returned.
    const auto bad = read(R"({"sprite": {"rect": {"x": 0, "y": 0, "width": 0, "height": 5},
        "border": {"left": -1}}})");
    ASSERT_NE(bad, nullptr);
    EXPECT_FALSE(bad->region.has_value());
    EXPECT_FALSE(bad->border.any());
    EXPECT_TRUE(log.Contains("#Resources# The sprite s has an empty rect; using its whole picture"));
    EXPECT_TRUE(log.Contains("#Resources# The sprite s has a negative border; not sliced"));

    // An atlas names its picture once for all its entries; plain names stay as they were.
    const auto atlas = AssetCast<SpriteAtlas>(AssetLoader::FromDocument(
        registry, nlohmann::ordered_json::parse(R"({"spriteAtlas": {"texture": "sprites/atlas.png", "sprites":
            ["plain", {"name": "cut", "rect": {"x": 0, "y": 0, "width": 2, "height": 2}}]}})"),
        "atlas"));
    ASSERT_NE(atlas, nullptr);
    // The "cut" entry names no texture and takes the atlas's; "plain" is a bare name and gets
    // neither texture nor region.
    EXPECT_EQ(atlas->GetSprite("cut")->texture, "sprites/atlas.png");
    EXPECT_TRUE(atlas->GetSprite("cut")->region.has_value());
    EXPECT_TRUE(atlas->GetSprite("plain")->texture.empty());
}

TEST(AssetBundleTest, UnloadingWithItsAssetsMakesHandedOutAssetsReadNone) {
    for (const bool withAssets : {false, true}) {
        AssetBundle bundle("heroes");
        bundle.Add("hero", std::make_shared<Sprite>("hero"));
        const auto hero = bundle.LoadAsset<Sprite>("hero");
        const Ref<Sprite> held = hero;
        bundle.Unload(withAssets);
        // Either way the bundle serves nothing after unloading. The flag only decides whether a
        // reference handed out earlier still reads its asset: with false it does, with true it
        // reads as none.
        EXPECT_EQ(bundle.LoadAsset("hero"), nullptr);
        EXPECT_EQ(static_cast<bool>(held), !withAssets);
    }
}

TEST(MemoryAssetBundleLoaderTest, ServesOnlyTheMatchingVersionWithinTheTimeOut) {
    MemoryAssetBundleLoader loader;
    const AssetBundleAddress address{"https://cdn/a", "v2", 99};
    // The 50 ms is how long this bundle is set to take. A time-out of exactly 50 still succeeds,
    // while 10 gives null.
    loader.Add(
        address, [] { return std::make_shared<AssetBundle>("a"); }, std::chrono::milliseconds(50));
    EXPECT_NE(loader.Load(address, std::chrono::milliseconds(50)), nullptr);
    EXPECT_EQ(loader.Load(address, std::chrono::milliseconds(10)), nullptr);
    // The place is the same in both calls, but one differs in the version and the other in the
    // last number; either difference alone gives null.
    EXPECT_EQ(loader.Load({"https://cdn/a", "v1", 99}, std::chrono::milliseconds(50)), nullptr);
    EXPECT_EQ(loader.Load({"https://cdn/a", "v2", 98}, std::chrono::milliseconds(50)), nullptr);
}

}  // namespace
}  // namespace platform
