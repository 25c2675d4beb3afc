/*
 * Loads scene files through the engine's scene manager and checks what comes out: objects,
 * settings, references between them, dependency containers and log messages. The shared setup
 * registers the component types and scene names first, since loading looks both up by name.
 * Components write their life-cycle steps into a trace, which lets tests compare the order of
 * installing, injecting and waking. Tests that need a special file write it to a temporary folder
 * and switch the resource root just for the load.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/Resources.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneTestComponents.h"

namespace platform {
namespace {

using namespace scenetest;

struct SceneLoaderTest : ::testing::Test {
    FixtureAssets assets;
    // Declared before engine and so destroyed after it: components write here, and those torn down
    // along with the engine still find it alive.
    Trace trace;
    Engine engine;

    SceneLoaderTest() {
        RegisterFixtureTypes(engine, trace);
        for (const char* name : {"Example", "Second", "Broken", "Partial", "Boot", "Survivor"})
            engine.scenes().RegisterScene(name);
    }
};

TEST_F(SceneLoaderTest, BuildsObjectsWithTheirSettingsAndResolvesReferences) {
    LogCapture log;
    ASSERT_NE(engine.scenes().LoadScene("Example"), nullptr);
    // A well-formed file must load without a single complaint, so any new warning breaks this
    // test.
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);

    const auto root = engine.world().Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag(), "Level");
    EXPECT_EQ(root->layer(), 2);
    EXPECT_EQ(root->transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(root->transform().localScale(), (Vector3{2, 2, 2}));
    // Turning the forward axis must give +X, a quarter turn about Y. The check allows a small
    // tolerance because the rotation is computed in floating point.
    const Vector3 turned = root->transform().localRotation() * Vector3{0, 0, 1};
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);

    const auto spinner = root->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->speed, 2.5f);
    EXPECT_EQ(spinner->target.Get(), root->FindChild("Arm/Hand"));  // by path
    const auto hidden = root->FindChild("Hidden");
    EXPECT_FALSE(hidden->activeSelf());
    const auto link = hidden->GetComponent<Link>();
    EXPECT_EQ(spinner->partner.Get(), link);  // object id, typed lookup
    EXPECT_FALSE(link->enabled());
    EXPECT_EQ(link->spinner.Get(), root->FindChild("Arm/Hand")->GetComponent<Spinner>());  // component id
}

TEST_F(SceneLoaderTest, ContainerIsBuiltAndInjectsBeforeAnythingWakes) {
    engine.scenes().LoadScene("Example");
    const auto scene = engine.scenes().GetActiveScene();
    ASSERT_NE(scene->container(), nullptr);
    EXPECT_EQ(engine.world().Find("Root")->GetComponent<Greeter>()->heard, "hello");
    // The steps run in whole rounds: bindings are installed, every object is injected, every
    // object wakes, and initialize comes last. An Awake can therefore rely on injected values,
    // even those of objects that wake after it.
    EXPECT_EQ(trace, (Trace{"install:hello", "inject:Root", "inject:Keeper", "awake:Root", "awake:Keeper",
                            "initialize"}));
    EXPECT_TRUE(engine.world().Find("Context")->GetComponent<GreetingInstaller>()->installedInTheWorld)
        << "installers read the engine's settings while they bind";
}

TEST_F(SceneLoaderTest, ProjectContextBuildsTheApplicationContainerOnce) {
    engine.scenes().LoadScene("Boot");
    const auto application = engine.scenes().applicationContainer();
    ASSERT_NE(application, nullptr);
    const auto boot = engine.scenes().GetActiveScene();
    ASSERT_NE(boot->container(), nullptr);
    // A scene container is a child of the application container, so whatever it lacks is looked up
    // there.
    EXPECT_EQ(boot->container()->Parent(), application);
    // The scene container has no greeting of its own: it resolves through the application container.
    EXPECT_EQ(engine.world().Find("BootObject")->GetComponent<Greeter>()->heard, "from the application");
    // The context object sits in the survivor scene, which is why the second load below leaves it
    // standing.
    EXPECT_EQ(engine.world().Find("Application")->scene(), engine.scenes().survivorScene());
    EXPECT_TRUE(engine.world().Find("Application")->GetComponent<GreetingInstaller>()->installedInTheWorld);

    engine.scenes().LoadScene("Boot");
    EXPECT_EQ(engine.scenes().applicationContainer(), application);
    // The second load destroys and rebuilds BootObject, but adds no second "install" or
    // "initialize": the application container and its bindings are reused.
    EXPECT_EQ(trace, (Trace{"install:from the application", "inject:BootObject", "awake:BootObject",
                            "initialize", "destroy:BootObject", "inject:BootObject", "awake:BootObject"}));
    EXPECT_NE(engine.world().Find("Application"), nullptr);
}

TEST_F(SceneLoaderTest, SurvivorsKeepTheApplicationContainerAcrossSceneChanges) {
    engine.scenes().LoadScene("Boot");
    engine.scenes().LoadScene("Survivor");
    engine.Step(0.1f);
    // Two readers with different lifetimes: Survivor outlives the scene and hears the
    // application's greeting, while Stays belongs to the scene and hears the scene's own.
    const auto survivor = engine.world().Find("Survivor")->GetComponent<GreetingReader>();
    const auto stays = engine.world().Find("Stays")->GetComponent<GreetingReader>();
    EXPECT_EQ(stays->heard, "from the scene");
    EXPECT_EQ(survivor->heard, "from the application");
    // Copied now because Stays is destroyed with its scene. The copy does not keep the container
    // alive; it reads as empty once the scene is gone.
    const auto sceneContainer = stays->container;

    engine.scenes().LoadScene("Second");
    engine.Step(0.1f);
    // The survivor must not depend on the container of the scene it was loaded with, which no
    // longer exists here.
    EXPECT_EQ(survivor->heard, "from the application");
    EXPECT_FALSE(sceneContainer);  // the scene's container went with its scene
}

TEST_F(SceneLoaderTest, ApplicationContainerServesTheEnginesPreferencesStore) {
    const auto store = std::make_shared<MemoryPreferences>();
    // Set before the Boot scene is loaded, as that load builds the application container.
    engine.application().SetPreferences(store);
    engine.scenes().LoadScene("Boot");
    const auto scene = engine.scenes().GetActiveScene()->container();
    ASSERT_NE(scene, nullptr);
    const auto resolved = scene->Resolve<IPreferences>();
    // Both sides are compared as IPreferences pointers, to show that the container hands out this
    // very store and not a copy. The write below, read back through store, confirms it.
    ASSERT_EQ(resolved.get(), static_cast<IPreferences*>(store.get()));
    resolved->SetInt("lpid", 3);
    EXPECT_EQ(store->GetInt("lpid", 0), 3);
}

TEST_F(SceneLoaderTest, FileThatIsNotJsonLogsAnErrorAndLoadsEmpty) {
    LogCapture log;
    const auto scene = engine.scenes().LoadScene("Broken");
    // An unreadable file still yields a loaded scene with no roots, not null, so callers get a
    // valid scene and one error in the log.
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isLoaded());
    EXPECT_EQ(scene->rootCount(), 0u);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("not valid JSON"));
}

TEST_F(SceneLoaderTest, FileNestedTooDeeplyLogsAnErrorAndLoadsEmpty) {
    // Parsing copied the deep member once "objects" followed it, recursing once per level past the stack.
    const testing::TempFolder root("salon-deep-scene");
    // The arrays nest 10000 levels against a limit of 256. The whole document is refused, not just
    // the deep member, so the valid "objects" list after it does not count either.
    root.Write("scenes/Deep.json",
               R"({"x":)" + std::string(10000, '[') + std::string(10000, ']') + R"(,"objects":[]})");
    const auto previousRoot = Resources::Root();
    Resources::SetRoot(root.Path());
    engine.scenes().RegisterScene("Deep");
    LogCapture log;
    const auto scene = engine.scenes().LoadScene("Deep");
    // Restored right after the load and before the first ASSERT, which would leave the test early
    // and pass the temporary root on to later tests.
    Resources::SetRoot(previousRoot);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isLoaded());
    EXPECT_EQ(scene->rootCount(), 0u);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("not valid JSON (The document is nested deeper than 256 levels.)"));
}

// Developer tools are tagged "EditorOnly": a build compiled with assertions builds them, a release build
// leaves them out with their children and loads the rest.
TEST_F(SceneLoaderTest, AnEditorOnlyObjectIsBuiltInDevelopmentBuildsOnly) {
#ifdef NDEBUG
    // The expectation follows the NDEBUG setting of this test, so the loader has to be compiled
    // with the same one.
    constexpr bool kDevelopment = false;
#else
    constexpr bool kDevelopment = true;
#endif
    const testing::TempFolder root("salon-editor-only-scene");
    root.Write("scenes/Tools.json", R"({"objects": [
        {"name": "Cheats", "tag": "EditorOnly", "children": [{"name": "Child"}]},
        {"name": "Game", "children": [{"name": "Panel", "tag": "EditorOnly"}, {"name": "Floor"}]}]})");
    const auto previousRoot = Resources::Root();
    Resources::SetRoot(root.Path());
    engine.scenes().RegisterScene("Tools");
    LogCapture log;
    const auto scene = engine.scenes().LoadScene("Tools");
    Resources::SetRoot(previousRoot);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
    // Cheats disappears with its child, because a skipped object takes its whole subtree along.
    // Game is untagged and stays, losing only Panel. That gives two roots in development and one
    // in release.
    EXPECT_EQ(engine.world().Find("Cheats/Child") != nullptr, kDevelopment);
    EXPECT_EQ(engine.world().Find("Game/Panel") != nullptr, kDevelopment);
    EXPECT_NE(engine.world().Find("Game/Floor"), nullptr);
    EXPECT_EQ(scene->rootCount(), kDevelopment ? 2u : 1u);
}

TEST_F(SceneLoaderTest, FileWithBadEntriesLoadsWhatItCanAndNamesEveryProblem) {
    LogCapture log;
    const auto scene = engine.scenes().LoadScene("Partial");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->rootCount(), 3u);
    EXPECT_NE(engine.world().Find("AfterTheErrors"), nullptr);
    const auto good = engine.world().Find("Good")->GetComponent<Spinner>();
    // The speed is kept although the target of the same component does not resolve; an unresolved
    // reference just stays empty.
    EXPECT_EQ(good->speed, 4.0f);
    EXPECT_FALSE(good->target);
    const auto wrong = engine.world().Find("WrongKinds");
    ASSERT_NE(wrong, nullptr);  // "active": "yes" is ignored, the object stays active
    EXPECT_EQ(wrong->tag(), "Untagged");
    EXPECT_EQ(wrong->transform().localPosition(), Vector3{});
    EXPECT_EQ(wrong->components().size(), 1u);  // the Spinner, whose bad field was logged

    // Each text stands for one log line: the first eight are errors, and the two unknown ids are
    // warnings. That accounts for the counts of 8 and 2 below, which also prove that nothing is
    // reported twice.
    for (const char* problem :
         {"\"tag\" should be a text", "\"active\" should be true or false",
          "\"position\" should be an array of 3", "unknown component type 'Mystery'", "needs a \"type\"",
          "fields of Spinner could not be read", "\"children\" should be an array",
          "should be a JSON object; skipped", "unknown id 'nowhere'", "unknown id 'nobody'"}) {
        EXPECT_TRUE(log.ContainsSubstring(problem)) << problem;
    }
    EXPECT_EQ(log.Count(LogType::Error), 8);
    EXPECT_EQ(log.Count(LogType::Warning), 2);  // one per unresolved reference
}

TEST_F(SceneLoaderTest, DetachedTemplateIsBuiltFromAnObjectEntry) {
    const auto entry = SceneLoader::Json::parse(R"({
        "name": "Template", "components": [ { "type": "Spinner", "fields": { "target": {"path": "Template/Part"} } } ],
        "children": [ { "name": "Part" } ] })");
    // Builds the tree from the entry and the type registry without putting it in the world. The
    // reference path starts with the template's own name and is resolved inside the tree, as
    // nothing here is live.
    const auto tree = SceneLoader::BuildDetached(engine.scenes().componentRegistry(), entry);
    ASSERT_NE(tree, nullptr);
    EXPECT_FALSE(tree->isLive());
    EXPECT_EQ(tree->GetComponent<Spinner>()->target.Get(), tree->FindChild("Part"));
}

}  // namespace
}  // namespace platform
