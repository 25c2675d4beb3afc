/*
 * Checks a loader that shows one blueprint object at a time under a parent object, picked by a
 * suffix that is joined to a folder and a name prefix. The fixture writes two JSON blueprints and
 * creates the parent in the engine's world, and each test then gets its own loader. Loading the
 * shown suffix again keeps the object, while another suffix destroys it first. Destruction shows
 * after an engine step, so the tests step a frame before they check it.
 */
#include <gtest/gtest.h>

#include "core/assets/BlueprintCollectionLoader.h"
#include "core/kernel/SceneFixture.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Cloneable.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneManager.h"

namespace core::assets {
namespace {

using Json = nlohmann::ordered_json;
using platform::GameObject;

// Counts its injections, so that a test can tell exactly one from none or two.
struct Counter : platform::Cloneable<Counter> {
    int injected = 0;
    void Inject(platform::DiContainer&) override { ++injected; }
};

struct BlueprintCollectionLoaderTest : ::testing::Test {
    kernel::testing::SceneFixture files;
    platform::Engine engine;
    platform::Ref<GameObject> view = engine.world().CreateGameObject("View");

    BlueprintCollectionLoaderTest() {
        for (const char* level : {"01", "02"}) {
            // The position 1, 2, 3 is not the origin, so the later check for a zero local position
            // passes only if the loader does not keep the blueprint's position.
            files.Write(std::string("zones/hair_") + level + ".json",
                        Json::parse(std::string(R"({"name": "hair_)") + level +
                                    R"(", "transform": {"position": [1, 2, 3]}})"));
        }
    }
    std::shared_ptr<BlueprintCollectionLoader> Loader() {
        return std::make_shared<BlueprintCollectionLoader>("zones", "hair", view,
                                                           platform::ContainerHandle{});
    }
};

TEST_F(BlueprintCollectionLoaderTest, NamesAndPathsJoinWithOneSeparator) {
    struct Case {
        const char* folder;
        const char* prefix;
        const char* name;
        const char* path;
    };
    // A separator already present in the folder or prefix must not be doubled: "zones/" with
    // "hair_" gives the same path as "zones" with "hair". An empty folder must not leave a leading
    // slash.
    for (const Case& c :
         {Case{"zones", "hair", "hair_01", "zones/hair_01"},
          Case{"zones/", "hair_", "hair_01", "zones/hair_01"}, Case{"", "hair", "hair_01", "hair_01"}}) {
        BlueprintCollectionLoader loader(c.folder, c.prefix, nullptr, {});
        EXPECT_EQ(loader.GenerateBlueprintName("01"), c.name);
        EXPECT_EQ(loader.GenerateFullBlueprintPath("01"), c.path);
    }
}

TEST_F(BlueprintCollectionLoaderTest, LoadingTheShownSuffixKeepsTheObjectAndAnotherReplacesIt) {
    auto loader = Loader();
    const auto first = loader->Load("01").Lock();  // memory kept past the destroy
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "hair_01");
    EXPECT_EQ(first->parent(), view);
    EXPECT_EQ(first->transform().localPosition(), (platform::Vector3{}));
    // The same address shows that no second copy was made.
    EXPECT_EQ(loader->Load("01").Get(), first.get());

    const auto second = loader->Load("02").Get();
    // A frame of zero length is enough for the destroy to take effect.
    engine.Step(0.0f);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(loader->InstanceInScene.Get(), second);
    EXPECT_EQ(view->childCount(), 1u);
}

TEST_F(BlueprintCollectionLoaderTest, ChildNamedWithThePrefixIsAdoptedAndKept) {
    // The child must be there before the loader is built, because InstanceInScene is expected to
    // be set straight after construction.
    const auto placed = engine.world().CreateGameObject("hair_02", view);
    auto loader = Loader();
    EXPECT_EQ(loader->InstanceInScene.Get(), placed);
    EXPECT_EQ(loader->Load("02").Get(), placed);
}

TEST_F(BlueprintCollectionLoaderTest, MissingSuffixDestroysTheShownObjectAndAnswersNone) {
    auto loader = Loader();
    const auto shown = loader->Load("01").Lock();  // memory kept past the destroy
    platform::LogCapture log;
    // The failed load still removes object "01", so the view does not go on showing an object for
    // a suffix that was not asked for.
    EXPECT_FALSE(loader->Load("07"));
    engine.Step(0.0f);
    EXPECT_TRUE(shown->IsDestroyed());
    EXPECT_FALSE(loader->InstanceInScene);
    EXPECT_TRUE(log.Contains("No blueprint found at path zones/hair_07"));
}

TEST_F(BlueprintCollectionLoaderTest, AsynchronousLoadShowsTheObjectInALaterFrame) {
    struct Host : platform::Component {};
    view->AddComponent<Host>();
    auto loader = Loader();
    const auto operation = loader->LoadAsync("02");
    EXPECT_FALSE(operation->isDone());
    engine.Step(0.0f);
    ASSERT_TRUE(operation->isDone());
    EXPECT_EQ(operation->result().Get()->name(), "hair_02");
    EXPECT_EQ(loader->LoadAsync("02")->result(), operation->result());  // shown already: at once
}

TEST_F(BlueprintCollectionLoaderTest, FactoryMadeLoadersInjectTheirCopies) {
    // The name registered here must equal the "type" text in the JSON below, which is how the
    // blueprint refers to the component.
    engine.scenes().componentRegistry().Register<Counter>("Counter");
    files.Write("zones/hair_03.json",
                Json::parse(R"({"name": "hair_03", "components": [{"type": "Counter"}]})"));
    platform::DiContainer container;
    BlueprintCollectionLoader::BindFactory(container);
    container.Finalize();
    const auto loader =
        container.Resolve<BlueprintCollectionLoader::Factory>()->Create("zones", "hair", view);
    const auto shown = loader->Load("03").Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<Counter>()->injected, 1);
}

}  // namespace
}  // namespace core::assets
