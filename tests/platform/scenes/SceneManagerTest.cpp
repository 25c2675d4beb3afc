/*
 * Exercises the scene manager: registering scenes, replacing or adding them, and unloading them,
 * both at once and over several frames. Synchronous calls take effect before they return;
 * asynchronous ones give back an operation whose progress moves with each engine step. The tests
 * hold references to objects across loads, as these read as empty once their object is destroyed.
 * Object teardown is followed through the trace that the components write to.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneTestComponents.h"

namespace platform {
namespace {

using namespace scenetest;

struct SceneManagerTest : ::testing::Test {
    FixtureAssets assets;
    // Has to outlive engine, whose components write to it until they are destroyed.
    Trace trace;
    Engine engine;
    SceneManager& scenes = engine.scenes();

    SceneManagerTest() {
        RegisterFixtureTypes(engine, trace);
        // The order matters: positions become build indices, so Example is 0 and Second is 1.
        // "Missing" is registered without a file on purpose.
        for (const char* name : {"Example", "Second", "Broken", "Partial", "Boot", "Missing"})
            scenes.RegisterScene(name);
    }
};

TEST_F(SceneManagerTest, RegistryGivesBuildIndicesInRegistrationOrder) {
    EXPECT_EQ(scenes.GetBuildIndex("Second"), 1);
    // Registering a known name again returns its old index and adds no entry, so the count stays
    // at 6.
    EXPECT_EQ(scenes.RegisterScene("Second"), 1);
    EXPECT_EQ(scenes.GetBuildIndex("Unknown"), -1);
    EXPECT_EQ(scenes.GetSceneNameByBuildIndex(0), "Example");
    // An index outside the list gives an empty name, just as an unknown name gives -1.
    EXPECT_EQ(scenes.GetSceneNameByBuildIndex(99), "");
    EXPECT_EQ(scenes.sceneCountInBuildSettings(), 6u);
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesAndAdditiveLoadAddsBeside) {
    // Objects made before any load live in an unnamed first scene, which the first single load
    // replaces like any other.
    auto before = engine.world().CreateGameObject("BeforeAnyLoad");
    const auto example = scenes.LoadScene("Example");
    ASSERT_NE(example, nullptr);
    EXPECT_EQ(scenes.activeSceneName(), "Example");
    EXPECT_FALSE(before);
    EXPECT_EQ(example->buildIndex(), 0);

    const auto second = scenes.LoadScene(1, LoadSceneMode::Additive);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(scenes.sceneCount(), 2u);
    EXPECT_EQ(scenes.activeSceneName(), "Example");
    EXPECT_TRUE(scenes.IsSceneLoaded("Second"));
    EXPECT_NE(engine.world().Find("Level"), nullptr);

    // Drops the entries of the first two loads, so that the trace shows only what the next one
    // tears down.
    trace.clear();
    // Second is already loaded beside Example. A single load replaces both with one fresh copy, so
    // the count falls from 2 to 1.
    scenes.LoadScene("Second");
    EXPECT_EQ(scenes.sceneCount(), 1u);
    EXPECT_FALSE(scenes.IsSceneLoaded("Example"));
    EXPECT_EQ(scenes.activeSceneName(), "Second");
    // The handle outlives its scene and can still be asked; it simply reports that it is not
    // loaded.
    EXPECT_FALSE(example->isLoaded());
    EXPECT_EQ(engine.world().Find("Root"), nullptr);
    EXPECT_EQ(trace, (Trace{"destroy:Root"}));  // Keeper survived the load
}

TEST_F(SceneManagerTest, DontDestroyOnLoadObjectsSurviveSingleLoads) {
    scenes.LoadScene("Example");
    const auto keeper = engine.world().Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    // Keeper has already moved out of Example by the time LoadScene returns.
    EXPECT_EQ(keeper->scene(), scenes.survivorScene());
    auto marked = engine.world().CreateGameObject("Marked");
    auto child = engine.world().CreateGameObject("Child", marked);
    engine.world().DontDestroyOnLoad(*child);  // moves the whole root

    scenes.LoadScene("Second");
    engine.Step(0.1f);
    EXPECT_EQ(engine.world().Find("Keeper"), keeper);
    EXPECT_EQ(engine.world().Find("Marked/Child"), child);
    EXPECT_TRUE(keeper);
}

TEST_F(SceneManagerTest, ASceneSwitchFromInsideUpdateTearsTheOldSceneDownMidPass) {
    // Loads another scene in its first Update, so the pass that calls it loses its own objects.
    // The counters are pointers to variables of the test, which can still be read after the
    // component is destroyed.
    class Switcher : public Component {
      public:
        SceneManager* scenes = nullptr;
        int* updates = nullptr;
        void Update() override {
            if (++*updates == 1) scenes->LoadScene("Second");
        }
    };
    scenes.LoadScene("Example");
    int switcherUpdates = 0;
    int laterUpdates = 0;
    const auto switcher = engine.world().CreateGameObject("Switcher")->AddComponent<Switcher>();
    switcher->scenes = &scenes;
    switcher->updates = &switcherUpdates;
    // Gets no scene manager, because its Update must never run: it comes after the switcher and is
    // destroyed before its turn.
    const auto later = engine.world().CreateGameObject("Later")->AddComponent<Switcher>();
    later->updates = &laterUpdates;
    engine.Step(0.1f);  // makes both start, then the first one's Update unloads both

    EXPECT_EQ(switcherUpdates, 1);
    EXPECT_EQ(laterUpdates, 0);  // torn down before its turn came
    EXPECT_FALSE(switcher);
    EXPECT_FALSE(later);
    EXPECT_EQ(scenes.activeSceneName(), "Second");
    // Root was destroyed within the same step, not put off to a later frame.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "destroy:Root"), trace.end());
    engine.Step(0.1f);
    EXPECT_NE(engine.world().Find("Level"), nullptr);
    EXPECT_EQ(switcherUpdates, 1);
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressOverFramesAndBuildsTheSceneWhenDone) {
    const auto operation = scenes.LoadSceneAsync("Second", LoadSceneMode::Additive);
    struct Seen {
        float progress;
        bool done;
        bool loaded;
    };
    // One sample before any step and one after each of four. The scene counts as loaded only in
    // the sample that turns done, the one after the third step, and the last sample shows that the
    // state then holds.
    std::vector<Seen> seen{{operation->progress(), operation->isDone(), scenes.IsSceneLoaded("Second")}};
    for (int i = 0; i < 4; ++i) {
        engine.Step(0.1f);
        seen.push_back({operation->progress(), operation->isDone(), scenes.IsSceneLoaded("Second")});
    }
    const std::vector<Seen> expected = {{0.0f, false, false},
                                        {0.5f, false, false},
                                        {0.9f, false, false},
                                        {1.0f, true, true},
                                        {1.0f, true, true}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].progress, expected[i].progress) << "frame " << i;
        EXPECT_EQ(seen[i].done, expected[i].done) << "frame " << i;
        EXPECT_EQ(seen[i].loaded, expected[i].loaded) << "frame " << i;
    }
    EXPECT_FALSE(operation->failed());
    // The unnamed first scene is still the active one, hence the empty name.
    EXPECT_EQ(scenes.activeSceneName(), "");  // additive: the active scene stays
}

TEST_F(SceneManagerTest, RoutineAwaitingAnAsyncLoadResumesInTheFrameTheSceneIsBuilt) {
    auto host = engine.world().CreateGameObject("Loader");
    // The load below replaces the current scenes. Without this the host would be destroyed with
    // them, and the routine it runs would never resume.
    engine.world().DontDestroyOnLoad(*host);
    auto runner = host->AddComponent<Link>();
    long long resumed = -1;
    bool loadedThen = false;
    runner->StartRoutine([&]() -> Routine {
        co_await engine.scenes().LoadSceneAsync("Second");
        resumed = engine.clock().frameCount();
        loadedThen = engine.scenes().IsSceneLoaded("Second");
    });
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    // Three steps finish the load, and the waiting routine goes on in that same frame, with the
    // scene already there.
    EXPECT_EQ(resumed, 3);
    EXPECT_TRUE(loadedThen);
    EXPECT_EQ(scenes.activeSceneName(), "Second");
}

TEST_F(SceneManagerTest, UnknownOrMissingScenesAreLoggedAndLoadNothing) {
    LogCapture log;
    EXPECT_EQ(scenes.LoadScene("Nowhere"), nullptr);
    EXPECT_EQ(scenes.LoadScene("Missing"), nullptr);  // registered, but no file
    EXPECT_EQ(scenes.LoadScene(42), nullptr);
    // Even a refused load gives back an operation, already done and failed, so a caller can check
    // or await it without a null test.
    const auto operation = scenes.LoadSceneAsync("Nowhere");
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->failed());
    // One error for each of the four refused loads; the unnamed first scene stays as the only one.
    EXPECT_EQ(log.Count(LogType::Error), 4);
    EXPECT_EQ(scenes.sceneCount(), 1u);
    EXPECT_EQ(scenes.activeSceneName(), "");
}

TEST_F(SceneManagerTest, UnloadSceneDestroysItsObjectsButNeverTheLastScene) {
    LogCapture log;
    scenes.LoadScene("Example");
    scenes.LoadScene("Second", LoadSceneMode::Additive);
    const auto level = engine.world().Find("Level");
    EXPECT_TRUE(scenes.UnloadScene("Second"));
    EXPECT_FALSE(level);
    // Refused because Second is already gone; the next call is refused because Example is the only
    // scene left. Each refusal logs one warning.
    EXPECT_FALSE(scenes.UnloadScene("Second"));
    EXPECT_FALSE(scenes.UnloadScene("Example"));
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    EXPECT_TRUE(scenes.IsSceneLoaded("Example"));
}

TEST_F(SceneManagerTest, AsyncUnloadDestroysTheSceneAndWhatWasMadeInItWhenDone) {
    scenes.LoadScene("Example");
    const auto second = scenes.LoadScene("Second", LoadSceneMode::Additive);
    // New root objects go into the active scene, so this makes the object created below part of
    // Second and has it destroyed along with it.
    scenes.SetActiveScene(second);
    const auto level = engine.world().Find("Level");
    const auto madeLater = engine.world().CreateGameObject("MadeInSecond");  // a root of the active scene
    const auto operation =
        scenes.UnloadSceneAsync("Second", UnloadSceneOptions::UnloadAllEmbeddedSceneObjects);

    std::vector<std::pair<float, bool>> seen{{operation->progress(), operation->isDone()}};
    for (int i = 0; i < 3; ++i) {
        // Until the operation is done the objects stay alive; an unload that has begun has not yet
        // removed anything.
        EXPECT_TRUE(level || operation->isDone()) << "frame " << i;
        engine.Step(0.1f);
        seen.push_back({operation->progress(), operation->isDone()});
    }
    EXPECT_EQ(seen, (std::vector<std::pair<float, bool>>{
                        {0.0f, false}, {0.5f, false}, {1.0f, true}, {1.0f, true}}));
    EXPECT_FALSE(operation->failed());
    EXPECT_FALSE(scenes.IsSceneLoaded("Second"));
    EXPECT_FALSE(level);
    EXPECT_FALSE(madeLater);
    // Second was the active scene; with it gone, the remaining one takes over.
    EXPECT_EQ(scenes.activeSceneName(), "Example");
    // The option passed above brings one release of unused assets. A plain unload, as in the next
    // test, leaves this count at 0.
    EXPECT_EQ(scenes.releaseUnusedAssetsCount(), 1);
}

TEST_F(SceneManagerTest, AsyncUnloadOfASceneNotLoadedOrOfTheLastOneFailsAtOnce) {
    LogCapture log;
    scenes.LoadScene("Example");
    // Second is not loaded yet and Example is the last scene, so both operations come back failed
    // without a step.
    for (const char* name : {"Second", "Example"}) {
        const auto operation = scenes.UnloadSceneAsync(name);
        EXPECT_TRUE(operation->isDone() && operation->failed()) << name;
    }
    scenes.LoadScene("Second", LoadSceneMode::Additive);
    const auto first = scenes.UnloadSceneAsync("Second");
    const auto again = scenes.UnloadSceneAsync("Second");  // already on its way out
    EXPECT_TRUE(again->failed());
    for (int i = 0; i < 2; ++i) engine.Step(0.1f);
    // The refused second request does not disturb the first, which still finishes in two steps.
    EXPECT_TRUE(first->isDone() && !first->failed());
    // Two warnings from the loop and one from the repeated request.
    EXPECT_EQ(log.Count(LogType::Warning), 3);
    EXPECT_EQ(scenes.releaseUnusedAssetsCount(), 0);
}

TEST_F(SceneManagerTest, HousekeepingCallsAreCounted) {
    scenes.ReleaseUnusedAssets();
    scenes.CollectGarbage();
    scenes.CollectGarbage();
    EXPECT_EQ(scenes.releaseUnusedAssetsCount(), 1);
    EXPECT_EQ(scenes.collectGarbageCount(), 2);
}

}  // namespace
}  // namespace platform
