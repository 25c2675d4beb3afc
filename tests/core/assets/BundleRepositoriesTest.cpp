/*
 * Checks a registry of named asset bundle repositories against an in-memory bundle store that
 * plays the part of the download server. Creating a repository registers it by name, running its
 * initialisation task starts the download, and engine frames move that download on. After that,
 * assets are looked up through the registry by repository name, asset name, type or component.
 * Registration, the initialised mark and the loaded bundle are separate states, and the tests
 * check how each changes on failure, freeing and unloading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/BundleRepositories.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Sprite.h"
#include "platform/bundles/MemoryBundleStore.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"

namespace core::assets {
namespace {

struct Chair : platform::Component {};

// Rethrowing is the way to reach the object behind an exception_ptr. The pointer must not be null,
// and an error not derived from std::exception leaves this function again.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

struct BundleRepositoriesTest : ::testing::Test {
    platform::Engine engine;
    // Members are built in the order they are declared: the store needs the engine, and the
    // repositories need the store. Keep this order.
    std::shared_ptr<platform::bundles::MemoryBundleStore> store =
        std::make_shared<platform::bundles::MemoryBundleStore>(engine);
    BundleRepositories repositories{store};
    // The component handed to each configuration as monoB. It sits on a world object outside the
    // bundle, so it does not appear among the chairs the bundle lookups return.
    platform::Ref<platform::Component> runner =
        engine.world().CreateGameObject("Runner")->AddComponent<Chair>();
    std::vector<std::string> errors;

    BundleRepositoriesTest() {
        // Three objects (two with a chair) and a sprite; the bundle keeps its assets in name order.
        store->Add(
            "https://cdn/furniture",
            [] {
                auto bundle = std::make_shared<platform::AssetBundle>("furniture");
                auto armchair = platform::GameObject::CreateDetached("armchair");
                armchair->AddComponent<Chair>();
                auto stool = platform::GameObject::CreateDetached("stool");
                stool->AddComponent<Chair>();
                bundle->Add("armchair", armchair);
                bundle->Add("lamp", platform::GameObject::CreateDetached("lamp"));
                bundle->Add("stool", stool);
                bundle->Add("icon", std::make_shared<platform::Sprite>("icon"));
                return bundle;
            },
            2, 77);
        // A request for this address fails with the given text, which later turns up inside the
        // reported error message.
        store->AddFailing("https://cdn/broken", "HTTP 404");
    }

    // The default checksum 0 is accepted for the furniture bundle, as the uniqueness test shows. A
    // value of 77 matches the store's copy, while 5 ends in a checksum mismatch.
    RepositoryConfig Config(std::string name, std::string url, std::uint32_t crc = 0) {
        RepositoryConfig config;
        config.monoB = runner;
        config.bundleName = std::move(name);
        config.url = std::move(url);
        config.hash = "00112233445566778899aabbccddeeff";
        config.version = 3;
        config.crc = crc;
        // The action captures the fixture, so a task made from this configuration must not report
        // after the fixture is gone.
        config.taskOnError = [this](const std::exception_ptr& error) { errors.push_back(MessageOf(error)); };
        return config;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.016f);
    }
};

TEST_F(BundleRepositoriesTest, ADownloadedRepositoryHandsOutItsAssetsByNameTypeAndComponent) {
    const auto repository =
        repositories.CreateNewBundleRepositoryWithConfig(Config("furniture", "https://cdn/furniture", 77));
    ASSERT_NE(repository, nullptr);
    // Creating the repository registers it but downloads nothing, so it is not initialised yet.
    EXPECT_FALSE(repositories.IsRepositoryInitializated("furniture"));
    EXPECT_EQ(repository->Version(), 3u);

    // With the cache held back, the task is started and waits, and no request reaches the store.
    // The request appears after the cache is released and frames have run.
    store->SetCacheReady(false);
    repository->InitializeRepositoryTask()->Run();
    Frames(2);
    EXPECT_TRUE(store->requests().empty()) << "the download waits for the cache";
    store->SetCacheReady(true);
    Frames(2);
    ASSERT_EQ(store->requests().size(), 1u);
    EXPECT_EQ(store->requests()[0].hash, "00112233445566778899aabbccddeeff");
    EXPECT_FLOAT_EQ(repositories.GetBundleProgress("furniture"), 0.5f);
    Frames(2);
    EXPECT_TRUE(repositories.IsRepositoryInitializated("furniture"));
    EXPECT_FLOAT_EQ(repositories.GetBundleProgress("furniture"), 0.0f) << "no download runs any more";
    EXPECT_TRUE(errors.empty());

    // The names come back sorted although "icon" was added last.
    EXPECT_EQ(repository->GetAssetNames(), (std::vector<std::string>{"armchair", "icon", "lamp", "stool"}));
    ASSERT_NE(repositories.GetResourceFromBundle("furniture", "lamp"), nullptr);
    EXPECT_EQ(repositories.GetResourceFromBundle("furniture", "icon"), nullptr)
        << "a sprite is no scene object";
    EXPECT_NE(repositories.GetResourceFromBundle<platform::Sprite>("furniture", "icon"), nullptr);
    EXPECT_NE(repositories.GetResourceFromBundle<Chair>("furniture", "stool"), nullptr);
    // The lamp exists but carries no chair, so a lookup by component answers null just as it would
    // for a missing asset.
    EXPECT_EQ(repositories.GetResourceFromBundle<Chair>("furniture", "lamp"), nullptr);
    // Four assets are in the bundle, and the sprite does not count as a GameObject, which leaves
    // three.
    EXPECT_EQ(repositories.GetResourcesFromBundle<platform::GameObject>("furniture")->size(), 3u);

    std::vector<std::string> withChairs;
    for (const auto& object : repositories.GetResourcesFromBundleWithComponent<Chair>("furniture")) {
        withChairs.push_back(object.Get()->name());
    }
    EXPECT_EQ(withChairs, (std::vector<std::string>{"armchair", "stool"}));

    // Lookups by unregistered names answer none.
    EXPECT_EQ(repositories.GetResourceFromBundle("nope", "lamp"), nullptr);
    // The two list lookups differ when there is nothing to search: this one answers no list at
    // all, so a caller must test the result before using it, while the component lookup answers an
    // empty list.
    EXPECT_FALSE(repositories.GetResourcesFromBundle<platform::Sprite>("nope"));
    EXPECT_TRUE(repositories.GetResourcesFromBundleWithComponent<Chair>("nope").empty());
    EXPECT_FALSE(repositories.IsRepositoryInitializated(""));
}

TEST_F(BundleRepositoriesTest, AFailedDownloadIsReportedOnceAndLeavesTheRepositoryUninitialised) {
    const auto broken =
        repositories.CreateNewBundleRepositoryWithConfig(Config("broken", "https://cdn/broken"));
    broken->InitializeRepositoryTask()->Run();
    // More frames than the failure needs, so a second report would show up as another entry in the
    // list.
    Frames(3);
    EXPECT_EQ(errors,
              (std::vector<std::string>{"WWW download had an error:HTTP 404 (url:https://cdn/broken)"}));
    EXPECT_FALSE(repositories.IsRepositoryInitializated("broken"));
    EXPECT_TRUE(repositories.GetResourcesFromBundleWithComponent<Chair>("broken").empty());
    EXPECT_FALSE(repositories.GetResourcesFromBundle<Chair>("broken")) << "no bundle: none";

    // A checksum the store's copy does not match fails the same way.
    errors.clear();
    // The address is the working one, so the checksum 5 is what makes this download fail.
    const auto mismatched =
        repositories.CreateNewBundleRepositoryWithConfig(Config("mismatched", "https://cdn/furniture", 5));
    mismatched->InitializeRepositoryTask()->Run();
    Frames(3);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "WWW download had an error:checksum mismatch (url:https://cdn/furniture)"}));
}

TEST_F(BundleRepositoriesTest, WithoutAFailureActionTheDownloadErrorEndsTheRoutineAndIsLogged) {
    platform::LogCapture log;
    auto config = Config("broken", "https://cdn/broken");
    // Clearing the action leaves nobody to take the error, so it becomes a "task failed" error
    // that ends the routine and is written to the log.
    config.taskOnError = nullptr;
    repositories.CreateNewBundleRepositoryWithConfig(config)->InitializeRepositoryTask()->Run();
    Frames(3);
    EXPECT_TRUE(log.ContainsSubstring("task failed"));
}

TEST_F(BundleRepositoriesTest, NamesAreUniqueAndRegistrationIsIndependentOfTheBundle) {
    const auto first =
        repositories.CreateNewBundleRepositoryWithConfig(Config("furniture", "https://cdn/furniture"));
    // A taken name is refused with null even though the address differs, and the first
    // registration stays in place: the lamp found below comes from it.
    EXPECT_EQ(repositories.CreateNewBundleRepositoryWithConfig(Config("furniture", "https://cdn/broken")),
              nullptr);
    first->InitializeRepositoryTask()->Run();
    Frames(3);
    const auto lamp = repositories.GetResourceFromBundle("furniture", "lamp");
    ASSERT_NE(lamp, nullptr);

    // Freeing unloads the bundle but keeps the registration, the initialised mark and the assets taken.
    repositories.FreeBundlesResources();
    // After freeing, the initialised mark no longer means that assets can be had: it still answers
    // true while the lookup on the next line answers null.
    EXPECT_TRUE(repositories.IsRepositoryInitializated("furniture"));
    EXPECT_EQ(repositories.GetResourceFromBundle("furniture", "lamp"), nullptr);
    EXPECT_FALSE(lamp->IsDestroyed());

    // The first call removes the registration and says so. The second finds nothing under that
    // name and answers false.
    EXPECT_TRUE(repositories.UnloadRepository("furniture"));
    EXPECT_FALSE(repositories.UnloadRepository("furniture"));
    EXPECT_FALSE(repositories.IsRepositoryInitializated("furniture"));
    EXPECT_TRUE(first->Initialized()) << "the repository itself is untouched";
}

}  // namespace
}  // namespace core::assets
