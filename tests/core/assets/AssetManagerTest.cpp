/*
 * Checks how AssetManager finds a resource by trying its sources in turn (downloaded bundle,
 * sprite atlas, legacy atlas, built-in resources) and how it releases what came from bundles. The
 * fixture writes resource files and offers a bundle in memory, giving some names to several
 * sources so that the returned sprite's name tells which one answered. Preferences assign a
 * resource to a bundle id, the catalog turns the id into an address, and the loader creates the
 * bundle. Releases come from UnloadResource, from the exit scene event on the bus or from Dispose.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/assets/AssetManager.h"
#include "core/assets/Atlas.h"
#include "core/assets/CustomAtlasSettings.h"
#include "core/assets/FromBundleProvider.h"
#include "core/assets/IBundleCatalog.h"
#include "core/kernel/SceneFixture.h"
#include "core/messaging/ExitSceneEvent.h"
#include "core/messaging/MessageBus.h"
#include "core/wiring/AssetComponents.h"
#include "core/wiring/DIBundleInstaller.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/MemoryAssetBundleLoader.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/scenes/AssetLoader.h"
#include "platform/scenes/SceneManager.h"

namespace core::assets {
namespace {

using Json = nlohmann::ordered_json;
using platform::GameObject;
using platform::LogCapture;
using platform::Sprite;

// An id without a row gives no address, which the tests use for a bundle unknown to the game data.
struct Catalog : IBundleCatalog {
    std::map<std::string, platform::AssetBundleAddress> rows;
    std::optional<platform::AssetBundleAddress> FindBundle(const std::string& id) const override {
        const auto it = rows.find(id);
        return it == rows.end() ? std::nullopt : std::optional(it->second);
    }
};

// Links the two halves of the setup: the catalog returns this address for "heroes", and the loader
// finds the bundle's factory by it.
const platform::AssetBundleAddress kHeroes{"https://cdn/heroes", "h1", 7};

struct AssetManagerTest : ::testing::Test {
    kernel::testing::SceneFixture files;
    platform::Engine engine;
    std::shared_ptr<messaging::MessageBus> bus = std::make_shared<messaging::MessageBus>();
    std::shared_ptr<Catalog> catalog = std::make_shared<Catalog>();
    std::shared_ptr<platform::MemoryPreferences> preferences =
        std::make_shared<platform::MemoryPreferences>();
    std::shared_ptr<platform::MemoryAssetBundleLoader> bundles =
        std::make_shared<platform::MemoryAssetBundleLoader>();
    std::shared_ptr<CustomAtlasSettings> settings = std::make_shared<CustomAtlasSettings>();

    AssetManagerTest() {
        // The files below name the component type "Atlas", so it has to be registered before such
        // a file is loaded.
        wiring::RegisterAssetComponents(engine.scenes().componentRegistry());
        // Both "gold" and "coin" also appear in an atlas. The longer sprite names here show when
        // an answer came from the resources instead.
        files.Write("gold.json", Json::parse(R"({"sprite": {"name": "gold from resources"}})"));
        files.Write("coin.json", Json::parse(R"({"sprite": {"name": "coin from resources"}})"));
        files.Write("star.json", Json::parse(R"({"components": []})"));
        files.Write("props/Chair.json", Json::parse(R"({"components": [{"type": "Atlas"}]})"));
        files.Write("atlases/ui.json", Json::parse(R"({"spriteAtlas": {"sprites": ["gold", "star"]}})"));
        // The legacy atlas. Its two "gem" entries differ in their sprite, so the test can tell
        // that the first one is used.
        files.Write("SpriteAtlas.json",
                    Json::parse(R"({"components": [{"type": "Atlas", "fields": {"spritesData": [
            {"name": "gem"}, {"name": "gem", "sprite": "second gem"}, {"name": "coin"}]}}]})"));
        // Has to follow the writing of atlases/ui.json, from which this atlas is loaded.
        settings->Atlases.BuildAtlases.push_back(platform::AssetLoader::LoadSpriteAtlas("atlases/ui"));
        catalog->rows["heroes"] = kHeroes;
        // Builds new objects for each load, so a bundle that was unloaded can be opened again with
        // live sprites.
        bundles->Add(kHeroes, [] {
            auto bundle = std::make_shared<platform::AssetBundle>("heroes");
            bundle->Add("hero", std::make_shared<Sprite>("hero"));
            bundle->Add("villain", std::make_shared<Sprite>("villain"));
            return bundle;
        });
    }

    // The manager gets a raw pointer to settings, so the fixture must outlive it. Building it
    // already looks for the legacy atlas, so changes to SpriteAtlas.json have to come before this
    // call.
    std::unique_ptr<AssetManager> Make(std::chrono::milliseconds timeout = std::chrono::milliseconds(1000)) {
        return std::make_unique<AssetManager>(bus, catalog, settings.get(),
                                              AssetSources{&engine.scenes(), preferences, bundles, timeout});
    }

    // By default the bundle stays open and the resource is released when the scene is left. Tests
    // that release by hand pass MANUAL.
    template <class T>
    std::shared_ptr<T> Get(AssetManager& manager, const std::string& name, bool closeBundle = false,
                           CleanType clean = CleanType::ON_EXIT_SCENE) {
        return manager.ProvideResourceByName<T>(name, closeBundle, clean);
    }
};

TEST_F(AssetManagerTest, LinksAnswerInChainOrderAndTheFirstHitWins) {
    auto manager = Make();
    EXPECT_EQ(Get<Sprite>(*manager, "gold")->name(),
              "gold");  // the sprite atlas before the built-in resources
    EXPECT_EQ(Get<Sprite>(*manager, "coin")->name(),
              "coin");                                       // the legacy atlas before the built-in resources
    EXPECT_EQ(Get<Sprite>(*manager, "gem")->name(), "gem");  // of two legacy entries of a name, the first
    EXPECT_NE(Get<GameObject>(*manager, "props/Chair"),
              nullptr);  // objects and their components from resources
    EXPECT_NE(Get<Atlas>(*manager, "props/Chair"), nullptr);
    // Starts capturing only here, to show that a name found nowhere gives null without any log
    // entry.
    LogCapture log;
    EXPECT_EQ(Get<Sprite>(*manager, "nowhere"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AssetManagerTest, ObjectRequestForASpriteNameOfAnAtlasEndsWithNone) {
    auto manager = Make();
    // An atlas that lists the name ends the search even when the request is for another type. Here
    // that is the sprite atlas, for "coin" the legacy one.
    EXPECT_EQ(Get<GameObject>(*manager, "star"), nullptr);  // "star.json" in the resources is never reached
    EXPECT_EQ(Get<GameObject>(*manager, "coin"), nullptr);
}

TEST_F(AssetManagerTest, WithoutALegacyAtlasTheChainSkipsThatLink) {
    // Removed before Make, as the missing atlas is noticed and logged while the manager is being
    // built.
    std::filesystem::remove(std::filesystem::path(platform::Resources::Root()) / "SpriteAtlas.json");
    LogCapture log;
    auto manager = Make();
    EXPECT_TRUE(log.Contains("#AssetManager# Atlas is not created!"));
    EXPECT_EQ(Get<Sprite>(*manager, "coin")->name(), "coin from resources");
    EXPECT_EQ(Get<Sprite>(*manager, "gold")->name(), "gold");
    // The direct lookup does not fall back to coin.json when there is no legacy atlas. It logs the
    // message again, which makes two with the one from Make; the ordinary requests in between add
    // none.
    EXPECT_EQ(manager->ProvideSpriteFromAtlasByName("coin"), nullptr);
    EXPECT_EQ(log.Count("#AssetManager# Atlas is not created!"), 2);
}

TEST_F(AssetManagerTest, LegacyAtlasLookupHandsOnToTheResources) {
    auto manager = Make();
    // This lookup starts at the legacy atlas. It holds "gem" but not "gold", so the second request
    // goes on to the resources.
    EXPECT_EQ(manager->ProvideSpriteFromAtlasByName("gem")->name(), "gem");
    EXPECT_EQ(manager->ProvideSpriteFromAtlasByName("gold")->name(),
              "gold from resources");  // atlases skipped
}

TEST_F(AssetManagerTest, BundledResourceNeedsOneReleasePerRequestInAnyCaseOfItsCloneName) {
    // The key is the resource name in lower case and the value is the bundle id; the request for
    // "Hero" below still matches it.
    preferences->SetString("hero", "heroes");
    auto manager = Make();
    const auto first = Get<Sprite>(*manager, "Hero", false, CleanType::MANUAL);
    const auto second = Get<Sprite>(*manager, "hero", false, CleanType::MANUAL);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(bundles->loadCount(), 1);
    // Counts requests, not distinct assets: one sprite asked for twice gives 2. The first release
    // lowers it to 1 and the sprite lives on; the second reaches 0 and unloads the bundle with the
    // sprite.
    EXPECT_EQ(manager->BundleProvider()->openedBundles().at("heroes").assetsCount, 2);

    EXPECT_TRUE(manager->UnloadResource("Hero(Clone)"));
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_TRUE(manager->UnloadResource("HERO(CLONE)"));
    EXPECT_TRUE(first->IsDestroyed());  // unloaded with its bundle
    EXPECT_TRUE(manager->BundleProvider()->openedBundles().empty());
    // With nothing left to release, the call reports false.
    EXPECT_FALSE(manager->UnloadResource("hero"));
}

TEST_F(AssetManagerTest, ClosedBundleKeepsTheAssetButNotTheBundle) {
    preferences->SetString("hero", "heroes");
    auto manager = Make();
    // The third argument closes the bundle straight after loading; the sprite has to survive that.
    const auto hero = Get<Sprite>(*manager, "hero", true, CleanType::MANUAL);
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->IsDestroyed());
    EXPECT_TRUE(manager->BundleProvider()->openedBundles().empty());
}

TEST_F(AssetManagerTest, BundleWithoutTheAssetIsClosedAndTheRequestGoesDownTheChain) {
    std::vector<std::shared_ptr<platform::AssetBundle>> made;
    // Replaces the fixture's factory for this address and keeps each bundle it makes, so the test
    // can inspect one that the manager has already dropped.
    bundles->Add(kHeroes, [&made] {
        made.push_back(std::make_shared<platform::AssetBundle>("heroes"));
        made.back()->Add("villain", std::make_shared<Sprite>("villain"));
        return made.back();
    });
    // Points "gold" at a bundle that does not contain it, while "villain" really is inside.
    preferences->SetString("gold", "heroes");
    preferences->SetString("villain", "heroes");
    auto manager = Make();
    EXPECT_EQ(Get<Sprite>(*manager, "gold", false, CleanType::MANUAL)->name(), "gold");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->isUnloaded());  // not left open and untracked
    EXPECT_TRUE(manager->BundleProvider()->openedBundles().empty());
    EXPECT_NE(Get<Sprite>(*manager, "villain", false, CleanType::MANUAL), nullptr);  // the bundle opens again
    // Only the request for "villain" counts; the failed one for "gold" left nothing behind.
    EXPECT_EQ(manager->BundleProvider()->openedBundles().at("heroes").assetsCount, 1);
}

TEST_F(AssetManagerTest, SlowOrFailedDownloadCountsAsNotInABundle) {
    preferences->SetString("gold", "heroes");
    preferences->SetString("coin", "missing");
    // With a wait of 0 ms and a download that takes 5 ms, the bundle cannot arrive in time.
    auto manager = Make(std::chrono::milliseconds(0));
    bundles->Add(
        kHeroes, [] { return std::make_shared<platform::AssetBundle>("heroes"); },
        std::chrono::milliseconds(5));
    LogCapture log;
    // Both requests still succeed through the atlases, and the log tells the two causes apart: a
    // late download for "gold", an id without a catalog row for "coin".
    EXPECT_EQ(Get<Sprite>(*manager, "gold")->name(), "gold");
    EXPECT_EQ(Get<Sprite>(*manager, "coin")->name(), "coin");
    EXPECT_TRUE(log.Contains("#AssetManager# Bundle heroes could not be downloaded in time for gold"));
    EXPECT_TRUE(log.Contains("#AssetManager# No bundle missing in the game data for coin"));
}

TEST_F(AssetManagerTest, LeavingTheSceneReleasesItsResourcesOnce) {
    preferences->SetString("hero", "heroes");
    auto manager = Make();
    const auto hero = Get<Sprite>(*manager, "hero");
    Get<Sprite>(*manager, "gold");  // handed down the chain: not listed
    EXPECT_EQ(manager->BundleProvider()->toCleanOnExitSceneBundles(), (std::vector<std::string>{"hero"}));
    bus->Notify(messaging::ExitSceneEvent{});
    // The scene held the only request on this bundle, so releasing it unloads the bundle and
    // destroys the sprite.
    EXPECT_TRUE(hero->IsDestroyed());
    EXPECT_TRUE(manager->BundleProvider()->toCleanOnExitSceneBundles().empty());

    // Asks for the same name again, so a leftover "hero" entry in the scene's list would wrongly
    // release this sprite at the second exit.
    const auto again = Get<Sprite>(*manager, "hero", false, CleanType::MANUAL);
    bus->Notify(messaging::ExitSceneEvent{});
    EXPECT_FALSE(again->IsDestroyed());  // a manual resource is not the scene's to release
}

TEST_F(AssetManagerTest, DisposeUnloadsOpenBundlesAndStopsListening) {
    preferences->SetString("hero", "heroes");
    auto manager = Make();
    const auto hero = Get<Sprite>(*manager, "hero");
    // Unloads the bundle even though the request for "hero" was never released.
    manager->Dispose();
    EXPECT_TRUE(hero->IsDestroyed());
    manager.reset();
    bus->Notify(messaging::ExitSceneEvent{});  // reaches no provider that is gone (ASan would tell)
}

TEST_F(AssetManagerTest, InstallerBindsOneManagerFromTheContainersServices) {
    // The installer is a component, so it needs a game object to live on.
    auto object = engine.world().CreateGameObject("Assets");
    auto installer = object->AddComponent<wiring::DIBundleInstaller>();
    platform::DiContainer container;
    engine.BindSubsystems(container);
    container.Bind<messaging::IMessageBus>().FromInstance(
        std::static_pointer_cast<messaging::IMessageBus>(bus));
    container.Bind<platform::IPreferences>().FromInstance(
        std::static_pointer_cast<platform::IPreferences>(preferences));
    settings->InstallBindings(container);
    installer->InstallBindings(container);
    container.Finalize();
    const auto provider = container.Resolve<IAssetProvider>();
    ASSERT_NE(provider, nullptr);
    // No preference assigns "gold" to a bundle here, so the answer comes from the sprite atlas,
    // which shows that the bound settings reached the manager.
    EXPECT_EQ(provider->ProvideResourceByName<Sprite>("gold", false, CleanType::MANUAL)->name(), "gold");
}

}  // namespace
}  // namespace core::assets
