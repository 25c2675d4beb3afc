// The authored person templates, style templates and visual settings put a salon person on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/fsm/SubFSMLoader.h"
#include "modules/people/PeopleSystem.h"
#include "modules/walk/UnitWalkSystem.h"
#include "modules/wiring/PeopleModuleInstaller.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/scenes/AssetLoader.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/people/VeskoPeopleVisualBlueprintsService.h"
#include "salon/game/styles/StylesVisualBlueprintsService.h"
#include "salon/game/visuals/VeskoVisualSettings.h"
#include "salon/game/wiring/GameComponents.h"
#include "salon/rules/people/PeopleStyleBlueprintContainerReference.h"
#include "salon/rules/people/PeopleStylesSubController.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/people/VeskoPeopleViewsPoolService.h"
#include "salon/rules/styles/StyleColorMaterialChanger.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/wiring/VeskoPeopleControllerFactory.h"
#include "salon/rules/wiring/VeskoPeopleModelFactory.h"

namespace salon::game {
namespace {

using namespace salon::rules;
using Json = nlohmann::ordered_json;

// A file that cannot be opened leaves the text empty, and parsing empty text throws, so a wrong
// path stops the test here rather than giving an empty document.
Json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Looks records up in a map filled by the fixture. An unknown id gives null. The map is sorted by
// id, so loops over it visit people in id order, whatever the order in the game data.
struct Records : modules::people::Secondary::IPeopleStaticModelsService {
    std::map<std::string, std::shared_ptr<const modules::people::PeopleStaticModel>> byId;
    std::shared_ptr<const modules::people::PeopleStaticModel> FindPeopleStaticModel(
        const std::string& id) override {
        const auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }
};

// Builds a people system over the real assets, with no scene loaded. Members are created from top
// to bottom and destroyed in reverse, so the people system goes first, then the view templates,
// records and settings, and the engine they live in goes after them. Keep new members that depend
// on the engine or the container below both.
struct AuthoredPeopleTest : ::testing::Test {
    // Captured by the member initialiser, which runs before the constructor body replaces the
    // root.
    std::filesystem::path previousRoot = platform::Resources::Root();
    platform::Engine engine;
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<modules::walk::UnitWalkSystem> walkSystem =
        std::make_shared<modules::walk::UnitWalkSystem>(
            modules::walk::UnitWalkSystem::Ports{.jobThreads = 1});
    std::shared_ptr<VeskoVisualSettings> settings;
    std::shared_ptr<Records> records = std::make_shared<Records>();
    std::vector<std::shared_ptr<platform::GameObject>> viewTemplates;
    std::shared_ptr<modules::people::PeopleSystem> people;

    AuthoredPeopleTest() {
        // The view templates further down are named without a root folder, so this has to come
        // before they are loaded. The root is static state shared with other tests, hence the
        // restore in the destructor.
        platform::Resources::SetRoot(SALON_ASSETS_DIR);
        // Template loading is handed this registry, so the component types have to be in it before
        // the first LoadTemplate call.
        RegisterGameComponents(engine.scenes().componentRegistry(), machines);
        walkSystem->Initialize(0);
        settings = std::make_shared<VeskoVisualSettings>(VeskoVisualSettings::FromJson(Read(
            std::filesystem::path(SALON_ASSETS_DIR) / "settings" / "visuals" / "VeskoVisualSettings.json")));
        container->Bind<platform::pathfinding::Pathfinder>().FromInstance(
            std::make_shared<platform::pathfinding::Pathfinder>(engine.world(), engine));
        container->Bind<platform::physics::PhysicsWorld>().FromInstance(
            std::make_shared<platform::physics::PhysicsWorld>(engine.world(), engine));
        // The value is converted to a pointer to the interface before binding. The fixed seed of 5
        // keeps the random source the same from run to run.
        container->Bind<Secondary::IPeopleVisualBlueprintsService>().FromInstance(
            std::shared_ptr<Secondary::IPeopleVisualBlueprintsService>(
                std::make_shared<VeskoPeopleVisualBlueprintsService>(
                    settings, std::make_shared<platform::Random>(5), container->handle())));
        container->Bind<Secondary::IStylesVisualBlueprintsService>().FromInstance(
            std::shared_ptr<Secondary::IStylesVisualBlueprintsService>(
                std::make_shared<StylesVisualBlueprintsService>(settings, container->handle())));
        const auto document =
            Read(std::filesystem::path(SALON_ASSETS_DIR) / "gamedata" / "salon_gamedata_1.json");
        // Copies just the id, type and visual name; other fields of the static model keep their
        // defaults. A value that is not a string makes get throw and ends the set-up.
        for (const auto& [id, record] : document["gameData"]["people"].items()) {
            auto model = std::make_shared<VeskoPeopleStaticModel>();
            model->id = id;
            model->type = record["type"].get<std::string>();
            model->visualName = record["visual_name"].get<std::string>();
            records->byId[id] = model;
        }

        VeskoPeopleViewsPoolSettings pools;
        // The enum value passed in only selects which name table is returned. Each name is also
        // part of a path: a name X loads "templates/Salon/People/Views/XView". Unknown stands for
        // no real person, so no template is asked for.
        for (const auto& [type, name] : JsonEnumNames(eVeskoPeopleType{})) {
            if (type == eVeskoPeopleType::Unknown) continue;
            auto view = platform::AssetLoader::LoadTemplate(
                engine.scenes().componentRegistry(),
                "templates/Salon/People/Views/" + std::string(name) + "View");
            // A missing template is reported by name and skipped, so one run lists all that are
            // missing instead of stopping at the first.
            EXPECT_TRUE(view) << name;
            if (!view) continue;
            // The view component is fetched while the local pointer is still valid; the next line
            // moves it away. The fixture keeps the template objects so that they last as long as
            // the pools set up from them.
            pools.poolsSetup.push_back({type, view->GetComponent<VeskoPeopleView>(), 1});
            viewTemplates.push_back(std::move(view));
        }
        // Has to run before the sub-controller factories are resolved from the container below.
        modules::wiring::PeopleModuleInstaller().InstallBindings(*container);
        // As the game's people installer: client views load their behaviour sub-machines on demand.
        core::fsm::SubFSMLoader::BindFactory(*container);
        // One pool service goes both to the controllers and to the people system, so the two sides
        // work on the same views. The pool settings are moved in and must not be read afterwards.
        const auto poolService = std::make_shared<VeskoPeopleViewsPoolService>(
            engine.world().CreateGameObject("People"), std::move(pools), container->handle());
        people = std::make_shared<modules::people::PeopleSystem>(
            std::make_shared<VeskoPeopleModelFactory>(records),
            std::make_shared<VeskoPeopleControllerFactory>(
                container->handle(),
                modules::people::PeopleController::Services{
                    poolService, walkSystem,
                    container->Resolve<modules::people::PeopleSubControllerFactories>()}),
            poolService);
    }
    ~AuthoredPeopleTest() override { platform::Resources::SetRoot(previousRoot); }
};

// Spawns one person for each record in the game data, so a new record is covered without touching
// the test. A failed ASSERT ends the whole loop, while a failed EXPECT lets the remaining records
// be checked.
TEST_F(AuthoredPeopleTest, EveryPeopleRecordGetsAViewAndAVisualFromTheAuthoredFamilies) {
    // Created before Initialize so that errors logged during initialisation are counted along with
    // those from spawning.
    platform::LogCapture log;
    people->Initialize();
    int id = 0;
    for (const auto& [recordId, record] : records->byId) {
        // Adds the record id to any failure inside the loop, which would otherwise not tell which
        // person broke.
        SCOPED_TRACE(recordId);
        // The cast gives null both when nothing was spawned and when the controller is of another
        // type, so the next check covers both cases.
        const auto person = std::dynamic_pointer_cast<VeskoPeopleController>(people->Spawn(id++, recordId));
        ASSERT_TRUE(person);
        // The view and its visual are looked at only after this call has put the person in the
        // world.
        person->SpawnInWorld();
        auto* view = person->View().Get();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->InstanceInScene().Get());
        EXPECT_EQ(view->walkModels.size(), 6u);
        EXPECT_TRUE(view->PeopleFX().Get());
        EXPECT_NE(view->Animator(), nullptr);
    }
    EXPECT_EQ(log.Count(platform::LogType::Error), 0)
        << (log.Messages().empty() ? "" : log.Messages().front());
}

// Drives a hand-made styles sub-controller over a really spawned client. The order matters: the
// client must be in the world to have a visual, the sub-controller is injected and initialised
// next, and the containers found in that visual are bound before a style is spawned.
TEST_F(AuthoredPeopleTest, AClientShowsTidyHairOfTheAuthoredStyleInItsColour) {
    people->Initialize();
    const auto client = std::dynamic_pointer_cast<VeskoPeopleController>(people->Spawn(1, "VESKO_CLIENT"));
    client->SpawnInWorld();
    const auto styles = std::make_shared<PeopleStylesSubController>(*client);
    container->Inject(styles);
    styles->Initialize();
    for (const auto& reference :
         client->View()->InstanceInScene()->GetComponentsInChildren<PeopleStyleBlueprintContainerReference>(
             true))
        styles->BindReference(*reference.Get());

    auto record = std::make_shared<StyleStaticModel>();
    record->id = "STYLE_HAIR_02";
    record->type = "Hair";
    // Index 2 is what leads to the object name "Hair_02_styled" checked below; the beard, spawned
    // as the default, ends up as "Beard_00".
    record->blueprintIndex = 2;
    record->maxLevel = 3;
    // The services are null because the model alone carries what this test needs from the style.
    const StyleController hair(nullptr, nullptr, nullptr, nullptr, std::make_shared<StyleModel>(record));
    styles->SpawnAsTidy(hair);
    // Comes after the hair is spawned, since the colour changer checked below sits on the spawned
    // hair object.
    styles->SetStyleColor(eStyleType::Hair, eStyleColorType::Blond);
    const auto changer = styles->ColorChanger(eStyleType::Hair);
    ASSERT_TRUE(changer.Get());
    EXPECT_EQ(changer->gameObject()->name(), "Hair_02_styled");
    // Compares the material by name, which shows that Blond reached the renderer and not just the
    // sub-controller.
    EXPECT_EQ(
        changer->gameObject()->GetComponent<platform::rendering::MeshRenderer>()->sharedMaterial()->name(),
        "hair_blond_out");
    styles->SpawnDefault(eStyleType::Beard);
    EXPECT_EQ(styles->Loader(eStyleType::Beard)->InstanceInScene->name(), "Beard_00");
}

// Needs neither engine nor fixture: the settings are read by full path, so the resource root is
// left alone.
TEST(VisualSettingsAssetTest, HoldsEveryPeopleTypeAndTheFourteenColourMaterials) {
    const auto settings = VeskoVisualSettings::FromJson(
        Read(std::filesystem::path(SALON_ASSETS_DIR) / "settings" / "visuals" / "VeskoVisualSettings.json"));
    const auto* city = settings.FindCityVisuals("DEFAULT");
    ASSERT_NE(city, nullptr);
    for (const auto& [type, name] : JsonEnumNames(eVeskoPeopleType{})) {
        if (type == eVeskoPeopleType::Unknown) continue;
        const auto* family = city->FindPeopleVisuals(type);
        ASSERT_NE(family, nullptr) << name;
        // A family may exist and still be empty, which would leave nothing to show for that type,
        // so the count is checked as well.
        EXPECT_GT(family->blueprintsCount, 0) << name;
    }
    std::set<std::string> materials;
    for (const auto& [color, name] : JsonEnumNames(eStyleColorType{})) {
        // Each colour is asked for twice, once for the inside and once for the outside, and no
        // colour is skipped.
        for (const bool inside : {true, false}) {
            const auto material = settings.GetStyleColorMaterial(color, inside);
            ASSERT_TRUE(material) << name;
            materials.insert(material->name());
        }
    }
    // The set drops repeated names, so a material shared by two colours or by both sides counts
    // once. Fourteen distinct names take at least seven colours with two materials each.
    EXPECT_EQ(materials.size(), 14u);
    EXPECT_NE(settings.FindStyleVisuals(eStyleType::Hair), nullptr);
    EXPECT_NE(settings.FindStyleVisuals(eStyleType::Beard), nullptr);
}

}  // namespace
}  // namespace salon::game
