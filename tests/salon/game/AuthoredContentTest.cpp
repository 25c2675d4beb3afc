// Every authored scene and template under assets/ reads cleanly with the game's component list: no
// unknown component type or member, and no member of the wrong kind; every mesh in them draws a shape of
// some size in a colour of the palette (assets/materials/Palette.json). The game data's names lead somewhere:
// each statistic it waits for is one the game writes, in the table its reader reads, each id it names is a
// record, and each type or quest goal context it names is one the game knows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/salon/DormantComponents.h"
#include "core/json/JsonSystem.h"
#include "core/wiring/KernelComponents.h"
#include "core/wiring/MvcComponents.h"
#include "data/gamedata/GameDataTarget.h"
#include "modules/currency/CurrencyStatistic.h"
#include "modules/quests/GoalStatisticChecker.h"
#include "modules/quests/QuestController.h"
#include "modules/statistics/StatisticsSystem.h"
#include "modules/wiring/QuestsInstaller.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/MachineDefinition.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/visuals/VeskoVisualSettings.h"
#include "salon/game/wiring/GameComponents.h"
#include "salon/rules/economy/CurrencyService.h"
#include "salon/rules/offers/eFlashOfferType.h"
#include "salon/rules/stories/eLoveInterest.h"
#include "salon/rules/utilities/StringExtensions.h"
#include "salon/rules/zones/upgrades/UpgradeEnums.h"
#include "salon/rules/zones/upgrades/UpgradePrerequisites.h"
#include "salon/rules/zones/views/VeskoZoneView.h"
#include "salon/ui/wiring/UiComponents.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The folder comes from a macro set by the build. The other path constants in this namespace are
// built from this one, and since objects of one translation unit are initialised in order of
// definition, it has to stay above them.
const fs::path kAssets = SALON_ASSETS_DIR;

std::vector<fs::path> JsonFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    // A missing folder gives an empty list instead of the exception the iterator would throw, so a
    // caller that needs files has to check for an empty result itself.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    return files;
}

// A file that cannot be opened yields empty text and no error; the callers notice it when the text
// fails to parse.
std::string Text(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last argument turns exceptions off: text that is no JSON, including the empty text of a
// missing file, gives a discarded value. That value is neither an object nor null, so callers test
// is_object() or is_discarded() before they look inside.
Json Parse(const fs::path& file) { return Json::parse(Text(file), nullptr, false); }

// Errors and warnings a read left, other than references into other roots of the same file (each root is
// read on its own here).
std::vector<std::string> Problems(const platform::LogCapture& capture) {
    std::vector<std::string> problems;
    for (const auto& entry : capture.Entries()) {
        if (entry.type == platform::LogType::Info) continue;
        // Matched on the wording of the loader's message, so a change of that wording makes
        // references between roots show up as problems.
        if (entry.message.find("unresolved reference") != std::string::npos) continue;
        problems.push_back(entry.message);
    }
    return problems;
}

// --- What the world draws ----------------------------------------------------------------------------------

// The material names the palette gives a colour, and a line for each entry that is no colour of four
// channels between 0 and 1.
struct Palette {
    std::set<std::string> names;
    std::vector<std::string> problems;
};

Palette ReadPalette(const Json& document) {
    Palette palette;
    // value() throws on anything but an object, hence the test first. A palette file that is
    // missing or malformed ends up as null here and is reported by the next check.
    const auto materials = document.is_object() ? document.value("materials", Json()) : Json();
    if (!materials.is_object()) {
        palette.problems.push_back("no \"materials\" object");
        return palette;
    }
    for (const auto& [name, colour] : materials.items()) {
        // Stays false once one check fails, so an entry with several bad channels gives a single
        // line. A channel that is absent reads as null, which is not a number: {"r":0,"g":0,"b":0}
        // passes three rounds and fails on "a". The bounds 0 and 1 themselves are allowed.
        bool sound = colour.is_object();
        for (const char* channel : {"r", "g", "b", "a"}) {
            const auto value = sound ? colour.value(channel, Json()) : Json();
            sound = sound && value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 1;
        }
        if (sound)
            palette.names.insert(name);
        else
            palette.problems.push_back(name + ": not a colour of r, g, b, a between 0 and 1");
    }
    return palette;
}

const fs::path kPalette = kAssets / "materials" / "Palette.json";

// Walks up through the parents and puts each name in front, so the result reads from the root
// down, as in "Root/Chair". The object itself may be a root, in which case the path is just its
// name.
std::string PathOf(const platform::GameObject& object) {
    std::string path = object.name();
    for (auto parent = object.parent(); const auto* live = parent.Get(); parent = live->parent())
        path = live->name() + "/" + path;
    return path;
}

// Whether the extents a shape draws with are all there: a plane is flat in y, a figure and a bar in z.
bool HasSize(const platform::rendering::MeshRenderer& mesh) {
    using platform::rendering::MeshShape;
    // An extent has to be above zero, so a negative one counts as missing just like a zero. The
    // extent a flat shape ignores is not looked at.
    const auto& size = mesh.size;
    switch (mesh.shape) {
        case MeshShape::Box:
            return size.x > 0 && size.y > 0 && size.z > 0;
        case MeshShape::Plane:
            return size.x > 0 && size.z > 0;
        case MeshShape::Figure:
        case MeshShape::Bar:
            return size.x > 0 && size.y > 0;
    }
    // A shape without a case above counts as having no size, so a newly added shape is reported
    // until someone decides here which extents it needs.
    return false;
}

// One line per mesh under `root` that would draw nothing, or in a colour the palette does not hold.
std::vector<std::string> MeshProblems(const platform::GameObject& root, const std::string& source,
                                      const std::set<std::string>& palette) {
    std::vector<std::string> problems;
    for (const auto& ref : root.GetComponentsInChildren<platform::rendering::MeshRenderer>(true)) {
        const auto* mesh = ref.Get();
        const auto owner = mesh->gameObject();
        const std::string where = source + ": " + PathOf(*owner.Get()) + ": MeshRenderer ";
        // The size and the material are judged independently, so one mesh can add two lines.
        if (!HasSize(*mesh)) problems.push_back(where + "has no size");
        const auto& material = mesh->sharedMaterial();
        // A missing material and one with an empty name are treated alike; asking for the name is
        // possible only after the pointer has been tested.
        if (!material || material->name().empty())
            problems.push_back(where + "has no material");
        else if (!palette.contains(material->name()))
            problems.push_back(where + "material \"" + material->name() + "\" is not in the palette");
    }
    return problems;
}

// Provides the complete component registry and the assets folder as resource root. GoogleTest
// builds a new fixture for each test, so engine, registry and machine library are not shared
// between tests. Members are initialised in order of declaration, which matters for the registry:
// it is a reference into the engine above it.
struct AuthoredContentTest : ::testing::Test {
    // Read while the fixture is constructed, which is before SetUp replaces the root.
    fs::path previousRoot = platform::Resources::Root();
    platform::Engine engine;
    // The same library goes to the game's component registration and is used directly by the
    // cut-scene and portrait tests.
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    platform::ComponentRegistry& registry = engine.scenes().componentRegistry();

    void SetUp() override {
        // The root is static state shared by the whole test process, so TearDown has to put the
        // old one back. GoogleTest calls TearDown also after a failed ASSERT in the test body.
        platform::Resources::SetRoot(kAssets);
        core::wiring::RegisterKernelComponents(registry);
        salon::game::RegisterGameComponents(registry, machines);
        app::salon::RegisterDormantComponents(registry);
        salon::ui::RegisterUiComponents(registry);
        core::wiring::RegisterMvcComponents(registry);
    }
    void TearDown() override { platform::Resources::SetRoot(previousRoot); }

    struct Authored {
        // Path relative to the assets folder; it opens the messages about this root.
        std::string source;
        Json entry;  // one root object entry
    };
    // Every root object entry of the scenes (their project context's too) and every template.
    static std::vector<Authored> AuthoredRoots() {
        std::vector<Authored> roots;
        const auto scenes = JsonFilesUnder(kAssets / "scenes");
        // This is what notices a missing or empty scenes folder, since the listing itself stays
        // silent. EXPECT is used because an ASSERT returns without a value and so does not compile
        // in a function that returns one.
        EXPECT_FALSE(scenes.empty());
        const auto add = [&](const Json& section, const std::string& source) {
            // Indexing a const JSON object with a key it lacks is undefined, so the key is tested
            // first. A section without objects adds nothing.
            if (!section.is_object() || !section.contains("objects")) return;
            for (const auto& entry : section["objects"]) roots.push_back({source, entry});
        };
        for (const auto& file : scenes) {
            const auto document = Parse(file);
            // A broken scene is reported here and the loop goes on: contains() answers false for
            // anything that is no object, and `add` skips it, so the other files are still
            // collected.
            EXPECT_TRUE(document.is_object()) << file;
            const auto source = fs::relative(file, kAssets).string();
            if (document.contains("projectContext")) add(document["projectContext"], source);
            add(document, source);
        }
        // A template file is itself one root entry, without an "objects" list around it, so the
        // whole document is taken.
        for (const auto& file : JsonFilesUnder(kAssets / "templates"))
            roots.push_back({fs::relative(file, kAssets).string(), Parse(file)});
        return roots;
    }
};

TEST_F(AuthoredContentTest, ScenesAndTemplatesNameOnlyKnownTypesAndMembers) {
    for (const auto& [source, entry] : AuthoredRoots()) {
        // A compile without assertions leaves the "EditorOnly" objects out: a compile with them checks those.
        if (!platform::SceneLoader::kBuildsEditorOnly && entry.is_object() &&
            entry.value("tag", "") == platform::SceneLoader::kEditorOnlyTag)
            continue;
        // A new capture for each root, so that the messages of one entry are not counted against
        // the next.
        platform::LogCapture capture;
        EXPECT_NE(platform::SceneLoader::BuildDetached(registry, entry, source), nullptr) << source;
        // Compared with an empty list and not by its count, because GoogleTest then prints the
        // messages themselves when it fails.
        EXPECT_EQ(Problems(capture), std::vector<std::string>()) << source;
    }
}

TEST_F(AuthoredContentTest, EveryMeshDrawsASizedShapeInAColourOfThePalette) {
    const auto palette = ReadPalette(Parse(kPalette));
    // Checked before any mesh: an entry the palette rejects is absent from its names, so each mesh
    // painted with it would be reported below as well.
    EXPECT_EQ(palette.problems, std::vector<std::string>());
    std::vector<std::string> problems;
    // Counts the meshes looked at; an empty problem list says nothing if no mesh was found at all.
    int meshes = 0;
    for (const auto& [source, entry] : AuthoredRoots()) {
        const auto root = platform::SceneLoader::BuildDetached(registry, entry, source);
        if (!root) continue;  // the known-types check reports it
        meshes +=
            static_cast<int>(root->GetComponentsInChildren<platform::rendering::MeshRenderer>(true).size());
        // Takes the whole root, so the list covers nested objects too, each named by its path from
        // that root.
        const auto found = MeshProblems(*root, source, palette.names);
        problems.insert(problems.end(), found.begin(), found.end());
        // The grey a zone tints its style placeholder with is a name from the scene as well.
        for (const auto& view : root->GetComponentsInChildren<salon::rules::VeskoZoneView>(true)) {
            // A zone view may have no placeholder material; just a name that is given must be in
            // the palette.
            const auto& tint = view->PlaceholderMaterial();
            if (tint && !palette.names.contains(tint->name()))
                problems.push_back(source + ": " + PathOf(*view->gameObject().Get()) +
                                   ": placeholder material \"" + tint->name() + "\" is not in the palette");
        }
    }
    // Fails if, for example, the type were renamed in the scenes or a folder moved, cases in which
    // the loop above would find nothing to complain about.
    EXPECT_GT(meshes, 0);
    EXPECT_EQ(problems, std::vector<std::string>());
}

// Names the code paints with at run time: the style colours of the visual settings, and the material a
// renderer without one makes for itself.
TEST(AuthoredPaletteTest, HoldsTheMaterialsTheCodePaintsWith) {
    const auto palette = ReadPalette(Parse(kPalette));
    const auto settings = salon::game::VeskoVisualSettings::FromJson(
        Parse(kAssets / "settings" / "visuals" / "VeskoVisualSettings.json"));
    // An empty settings list would let the loop below pass without looking at one colour, and a
    // settings file that did not load could look the same.
    ASSERT_FALSE(settings.styleColorsMaterials.empty());
    for (const auto& colour : settings.styleColorsMaterials) {
        // Fatal, since the next line reads the name through this pointer.
        ASSERT_NE(colour.material, nullptr);
        EXPECT_TRUE(palette.names.contains(colour.material->name())) << colour.material->name();
    }
    // Made directly, without a scene or a loader, so nothing has assigned it a material and
    // OwnMaterial() has to supply one.
    platform::rendering::MeshRenderer bare;
    EXPECT_TRUE(palette.names.contains(bare.OwnMaterial()->name())) << bare.OwnMaterial()->name();
}

// The check itself: a mesh without a size or a material, or in a colour the palette lacks, is named with its
// file and object; a flat plane and a figure of no depth are sound.
TEST_F(AuthoredContentTest, AMeshThatDrawsNothingOrInNoPaletteColourIsReported) {
    // Builds the JSON of one child object with a single MeshRenderer. In a braced JSON list, pairs
    // that start with a string become an object and other lists an array; the extra pair of braces
    // around type and fields is what makes "components" an array of one entry.
    const auto mesh = [](const std::string& name, Json fields) {
        return Json{{"name", name},
                    {"components", {{{"type", "MeshRenderer"}, {"fields", std::move(fields)}}}}};
    };
    // Five meshes: two that have to pass and three with faults. The plane is 4 by 4 with no
    // height, the figure 0.6 by 1.8 with no depth.
    const Json entry = {
        {"name", "Root"},
        {"children",
         {mesh("Floor", {{"material", "floor"}, {"shape", "Plane"}, {"size", {4, 0, 4}}}),
          mesh("Person", {{"material", "floor"}, {"shape", "Figure"}, {"size", {0.6, 1.8, 0}}}),
          mesh("Chair", {{"material", "chair"}, {"shape", "Box"}}),
          mesh("Sign", {{"material", "floor"}, {"shape", "Box"}, {"size", {1, 2, 0}}}),
          mesh("Shadow", {{"shape", "Plane"}, {"size", {1, 0, 1}}})}}};
    const auto root = platform::SceneLoader::BuildDetached(registry, entry, "templates/Sample.json");
    ASSERT_NE(root, nullptr);
    // Chair gives two lines, since it states no size and "chair" is not in the one-name palette
    // passed here. Sign is 1 by 2 by 0: as a box it needs all three extents, though a figure of
    // that size would pass. The lines come in the order of the children.
    EXPECT_EQ(MeshProblems(*root, "templates/Sample.json", {"floor"}),
              (std::vector<std::string>{
                  "templates/Sample.json: Root/Chair: MeshRenderer has no size",
                  "templates/Sample.json: Root/Chair: MeshRenderer material \"chair\" is not in the palette",
                  "templates/Sample.json: Root/Sign: MeshRenderer has no size",
                  "templates/Sample.json: Root/Shadow: MeshRenderer has no material",
              }));
    // In "bright" the red channel is 2, above the limit of 1; "short" has no alpha. "ok" uses both
    // limits, 1 and 0, and passes. The lines keep the order of the document because the JSON type
    // is an ordered one.
    EXPECT_EQ(ReadPalette(Json::parse(R"({"materials":{"ok":{"r":1,"g":0.5,"b":0,"a":1},
        "bright":{"r":2,"g":0,"b":0,"a":1},"short":{"r":0,"g":0,"b":0}}})"))
                  .problems,
              (std::vector<std::string>{"bright: not a colour of r, g, b, a between 0 and 1",
                                        "short: not a colour of r, g, b, a between 0 and 1"}));
}

// The check itself: a member the description does not name is reported with file, object, type and member.
TEST_F(AuthoredContentTest, AnUnknownMemberIsReportedWithItsFileObjectTypeAndName) {
    // Opened before the build, which is when the message is written.
    platform::LogCapture capture;
    // The sample puts a valid member next to the misspelt one, on a child and not on the root, so
    // the expected message has to carry a path of two names.
    const Json entry = {
        {"name", "Root"},
        {"children",
         {{{"name", "Label"},
           {"components", {{{"type", "Text"}, {"fields", {{"text", "hi"}, {"txet", "typo"}}}}}}}}}};
    platform::SceneLoader::BuildDetached(registry, entry, "templates/Sample.json");
    EXPECT_TRUE(capture.ContainsSubstring("templates/Sample.json: Root/Label: Text has no member \"txet\""));
    // Exactly one problem: the valid "text" member beside it must not be reported as well.
    EXPECT_EQ(Problems(capture).size(), 1u);
}

// --- Game data -------------------------------------------------------------------------------------------

using modules::statistics::StatisticsSaveModel;
using salon::game::VeskoGameStaticModel;
using salon::game::statistics::VeskoStatisticsService;

// Reads game data through the same model class the game uses, or returns null if the model refuses
// the text. Callers assert on the pointer before they use it.
std::shared_ptr<VeskoGameStaticModel> ReadGameData(const std::string& text) {
    auto model = std::make_shared<VeskoGameStaticModel>();
    // The model gets a JSON system and null for its other services, so whatever Set runs here has
    // to manage without them. They are handed over before Set because the reading starts there.
    model->UseServices(
        {std::make_shared<core::json::JsonSystem>(nullptr), nullptr, nullptr, nullptr, nullptr});
    data::gamedata::GameDataDocument<VeskoGameStaticModel> document{model};
    data::gamedata::GameDataTarget<data::gamedata::GameDataDocument<VeskoGameStaticModel>> target{document};
    // Set works on the shared model through the target, so on success the model returned is the
    // one that was just filled.
    return model->Set(target, text) ? model : nullptr;
}

const fs::path kGameData = kAssets / "gamedata" / "salon_gamedata_1.json";

// Every statistic the game writes from this data, in the table it writes it to, at the greatest value the
// data lets it reach; counters the data does not bound stand at their type's limit.
StatisticsSaveModel WritableStatistics(const VeskoGameStaticModel& data) {
    using salon::rules::eUpgradeSystemType;
    // One store behind both the salon's statistics service and the currency statistic further
    // down, so a single save model holds what both of them write.
    auto store = std::make_shared<modules::statistics::StatisticsSystem>();
    VeskoStatisticsService salon(store);
    for (const auto& [id, zone] : data.zones) {
        // The upper bound for a requisite on this zone's level: with max_level 1, a record that
        // waits for level 2 can never be met.
        salon.SetZoneGotLevel(id, zone->maxLevel);
        // Adds this zone to the count of zones of its type for each level it can reach. Two zones
        // of one type with maximum levels 1 and 3 leave a count of 2 at level 1 and of 1 at levels
        // 2 and 3.
        for (int level = 1; level <= zone->maxLevel; ++level)
            salon.SetZonesGotLevelCount(zone->zoneType, level,
                                        salon.GetZonesGotLevelCount(zone->zoneType, level) + 1);
        // Sums of the maximum levels of this zone's upgrades, started anew for each zone. Upgrades
        // with levels 5 (Hair), 3 (Beard) and 2 (another system) give 5, 3 and 10.
        int hair = 0;
        int beard = 0;
        int all = 0;
        for (const auto& upgradeId : zone->upgrades) {
            const auto upgrade = data.upgrades.find(upgradeId);
            // An upgrade that has no record contributes nothing, neither to the sums nor as a
            // statistic of its own.
            if (upgrade == data.upgrades.end()) continue;  // the zone tables' own check reports it
            const int level = upgrade->second->maxLevel;
            salon.SetZoneUpgradeGotLevel(id, upgradeId, level);
            const auto system =
                salon::rules::StringExtensions::ToEnumType<eUpgradeSystemType>(upgrade->second->systemType);
            if (system == eUpgradeSystemType::Hair) hair += level;
            if (system == eUpgradeSystemType::Beard) beard += level;
            all += level;
        }
        // A zone with neither hair nor beard upgrades gets neither statistic, so a requisite on
        // one is reported as written by nothing and not as reaching 0. If it has just one of the
        // two kinds, both are written and the other one is 0.
        if (hair > 0 || beard > 0) {
            salon.SetZoneHairUpgradesGotLevel(id, hair);
            salon.SetZoneBeardUpgradesGotLevel(id, beard);
        }
        // Written for each zone, also as 0 when it has no upgrades.
        salon.SetZoneAllUpgradesGotLevel(id, all);
    }
    // Unlocked and completed statistics are set, not raised: the highest chapter is written last.
    std::vector<std::string> stories;
    for (const auto& [id, story] : data.stories) stories.push_back(id);
    // The order is the number that StoryNumber gives; sorted as text, MAIN_CHAPTER_10 would come
    // before MAIN_CHAPTER_2 and the lower chapter would be written last. Ids with the same number
    // keep the order of the table.
    std::ranges::stable_sort(stories, {}, &VeskoStatisticsService::StoryNumber);
    for (const auto& id : stories) {
        // The lookup cannot miss, as the ids were taken from this same table a few lines above.
        salon.SetStoryUnlocked(data.stories.find(id)->second->employee, id);
        salon.SetStoryCompleted(id);
    }
    // Any style and any story character can be looked at by the player sooner or later, so each
    // counts as checked.
    for (const auto& [id, style] : data.styles) salon.SetVeskoStyleChecked(id, true);
    for (const auto& [id, character] : data.storyCharacters) salon.SetStoryCharacterChecked(id, true);

    // The largest values that still are numbers. With these a comparison against any finite
    // requisite of the same type succeeds, so for these counters the check comes down to the name
    // and the table.
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr double kMostAmount = std::numeric_limits<double>::max();
    salon.SetTotalClientsAttended(std::numeric_limits<float>::max());
    salon.SetCLientsAttendedDay(kMost);
    salon.SetMoneyEarnedDay(kMostAmount);
    salon.SetReputationEarnedDay(kMost);
    salon.SetClientMoneyExpenses(kMostAmount);
    salon.SetClientReputationExpenses(kMost);
    for (const int tips : {2, 3}) salon.SetBonusEarnedDay(tips, kMost);  // the day's double and triple tips
    modules::currency::CurrencyStatistic currency(store);
    for (const std::string type : {salon::rules::CurrencyService::MONEY_CURRENCY,
                                   salon::rules::CurrencyService::REPUTATION_CURRENCY}) {
        // Added once to a new store. Adding the largest double to itself would overflow to
        // infinity.
        currency.AddToAccumulatedAmount(kMostAmount, type);
        currency.SetCurrentAmount(kMostAmount, type);
        currency.SetMaxReachedAmount(kMostAmount, type);
    }
    // Returned by value: the copy stays valid after the store and the two services end with this
    // function.
    return *store->GetSaveModel();
}

// One thing a record waits for, collected first and judged later by RequisiteProblems, so that the
// int-table readers and the quest goals share one check and one wording.
struct Requisite {
    std::string where;  // table/record
    std::string name;
    // The least value that satisfies the reader; reaching it exactly is enough.
    double value = 0;
    bool anyTable = false;  // its reader falls back from the int table to the float and double ones
};

// The statistics that styles, flash offers, prop people and the story prerequisites of upgrades wait for;
// all four readers read the int table.
std::vector<Requisite> IntRequisites(const VeskoGameStaticModel& data) {
    // The lines of the check come out in the order in which the tables are walked here: styles,
    // flash offers, people, upgrades. The tests with expected lists depend on it.
    std::vector<Requisite> requisites;
    // Names and values are parallel lists that may differ in length. A name without a value waits
    // for 0: with names [A, B] and values [5], A has to reach 5, while B just has to be written
    // with a value that is not negative.
    const auto valueAt = [](const auto& values, std::size_t i) {
        return i < values.size() ? static_cast<double>(values[i]) : 0.0;
    };
    for (const auto& [id, style] : data.styles) {
        const auto& conditions = style->unlockingConditions;
        // An empty name is skipped, but the index still counts it, so the names after it keep
        // their own values.
        for (std::size_t i = 0; i < conditions.size(); ++i)
            if (!conditions[i].empty())
                requisites.push_back(
                    {"styles/" + id, conditions[i], valueAt(style->unlockingConditionsValues, i)});
    }
    for (const auto& [id, offer] : data.flashOffers) {
        // An offer without a list of conditions waits for nothing.
        if (!offer->unlockingConditions) continue;
        const auto& conditions = *offer->unlockingConditions;
        // Here an empty name is not skipped, unlike in a style's conditions, so it goes through
        // the check like any other name.
        for (std::size_t i = 0; i < conditions.size(); ++i)
            requisites.push_back({"flashOffers/" + id, conditions[i], valueAt(offer->unlocking_values, i)});
    }
    for (const auto& [id, person] : data.people)
        if (!person->statisticRequirement.empty())
            requisites.push_back(
                {"people/" + id, person->statisticRequirement, static_cast<double>(person->statisticValue)});
    // Prerequisites are grouped by upgrade level, with names and values parallel inside each
    // group. Just the story-completed statistics are taken; prerequisites of other kinds are
    // passed over here.
    for (const auto& [id, upgrade] : data.upgrades) {
        for (const auto& [level, setup] : salon::rules::UpgradePrerequisites::ByLevel(*upgrade)) {
            for (std::size_t i = 0; i < setup.names.size(); ++i)
                if (VeskoStatisticsService::IsStoryCompletedStatistic(setup.names[i]))
                    requisites.push_back({"upgrades/" + id, setup.names[i], valueAt(setup.values, i)});
        }
    }
    return requisites;
}

// The greatest value `name` reaches in `table`, if anything writes it there.
template <class Table>
std::optional<double> Reached(const Table& table, const std::string& name) {
    const auto found = table.find(name);
    // Empty and 0 mean different things to the caller: a statistic nothing writes is reported as
    // such, while one written as 0 is reported with the 0 it reaches.
    if (found == table.end()) return std::nullopt;
    return static_cast<double>(found->second);
}

// One line per requisite that waits in vain: its statistic is written by nothing, is written to another
// table than the one its reader reads (read as 0), or never reaches the value.
std::vector<std::string> RequisiteProblems(const std::vector<Requisite>& requisites,
                                           const StatisticsSaveModel& written) {
    std::vector<std::string> problems;
    // One line is prepared for each requisite and thrown away if it turns out to be met. A
    // requisite gives at most one line.
    for (const auto& requisite : requisites) {
        std::ostringstream line;
        line << requisite.where << ": " << requisite.name;
        // The int table comes first and wins if a name is in several tables. The other two are
        // tried only for a reader that falls back to them, and only while nothing has been found.
        auto reached = Reached(written.intValues, requisite.name);
        if (!reached && requisite.anyTable) reached = Reached(written.floatValues, requisite.name);
        if (!reached && requisite.anyTable) reached = Reached(written.doubleValues, requisite.name);
        if (reached) {
            // Equality is enough: an upgrade with maximum level 5 satisfies a style that waits for
            // 5.
            if (requisite.value <= *reached) continue;
            line << " reaches at most " << *reached << ", not " << requisite.value;
        } else if (written.floatValues.count(requisite.name) > 0 ||
                   written.doubleValues.count(requisite.name) > 0) {
            // Reached just by requisites that read the int table alone; with anyTable set, the
            // lookups above would have found the value.
            line << " is not an int statistic";
        } else {
            line << " is written by nothing";
        }
        problems.push_back(line.str());
    }
    return problems;
}

// One line per quest goal the quest module cannot follow: its check names no goal checker the module binds,
// its context is neither of the two the local controller starts from, or its statistic waits in vain (the
// statistic checker reads any of the three tables). Goal lists run parallel.
std::vector<std::string> QuestGoalProblems(const VeskoGameStaticModel& data,
                                           const StatisticsSaveModel& written) {
    using modules::quests::QuestController;
    // Holds the quest module's real bindings, so the names of goal checkers are tested against
    // what the module itself installs and not against a list kept here.
    platform::DiContainer container;
    modules::wiring::QuestsInstaller().InstallBindings(container);
    std::vector<std::string> problems;
    std::vector<Requisite> statistics;
    // A goal list the quest leaves out counts as empty. It is a named vector declared outside the
    // loop so that the references bound below stay valid.
    const std::vector<std::string> none;
    for (const auto& [id, quest] : data.quests) {
        const std::string where = "quests/" + id;
        const auto& checks = quest->goal_check ? *quest->goal_check : none;
        const auto& contexts = quest->goal_context ? *quest->goal_context : none;
        const auto& parameters = quest->goal_parameter ? *quest->goal_parameter : none;
        const auto values = quest->goal_value.value_or(std::vector<int>{});
        // The lists are read by one common index further down, so unequal lengths would read past
        // the end of the shorter one. The quest gets this single line and the rest of its goals is
        // not judged. Four empty lists are equal and pass.
        if (contexts.size() != checks.size() || parameters.size() != checks.size() ||
            values.size() != checks.size()) {
            problems.push_back(where + ": goal lists of unequal length");
            continue;
        }
        for (std::size_t i = 0; i < checks.size(); ++i) {
            // Resolved by the name in the data; an unbound name gives an empty pointer, which is
            // reported and does not end the loop.
            const auto checker = container.TryResolve<modules::quests::Secondary::IGoalChecker>(checks[i]);
            if (!checker) problems.push_back(where + ": no goal checker " + checks[i]);
            if (contexts[i] != QuestController::SCOPE_QUEST && contexts[i] != QuestController::SCOPE_GLOBAL)
                problems.push_back(where + ": goal context " + contexts[i] + " is unknown");
            // Casting an empty pointer gives an empty pointer, so a goal with an unknown checker
            // is not asked about its statistic. Goals of other checkers use their parameter in
            // their own way and are left out too.
            if (std::dynamic_pointer_cast<modules::quests::GoalStatisticChecker>(checker))
                statistics.push_back({where, parameters[i], static_cast<double>(values[i]), true});
        }
    }
    // Judged after all quests have been walked, so the lines about statistics follow the ones
    // about lists, checkers and contexts, whatever quest they belong to.
    const auto waiting = RequisiteProblems(statistics, written);
    problems.insert(problems.end(), waiting.begin(), waiting.end());
    return problems;
}

TEST(AuthoredGameDataTest, EveryRequisiteWaitsForAnIntStatisticTheGameWritesAndCanReach) {
    const auto data = ReadGameData(Text(kGameData));
    ASSERT_NE(data, nullptr);
    const auto requisites = IntRequisites(*data);
    // Without this, data that lost its conditions, or a reader that no longer fills them, would
    // pass as a list without problems.
    EXPECT_FALSE(requisites.empty());
    EXPECT_EQ(RequisiteProblems(requisites, WritableStatistics(*data)), std::vector<std::string>());
}

TEST(AuthoredGameDataTest, EveryQuestGoalIsOneTheQuestModuleCanFollowToItsEnd) {
    const auto data = ReadGameData(Text(kGameData));
    ASSERT_NE(data, nullptr);
    // Keeps the check below from passing on a table without quests.
    EXPECT_FALSE(data->quests.empty());
    EXPECT_EQ(QuestGoalProblems(*data, WritableStatistics(*data)), std::vector<std::string>());
}

// The check itself, on a small document with one requisite of each kind of fault and two sound ones (an
// upgrade's level and a chapter that is written).
TEST(AuthoredGameDataTest, TheRequisiteCheckNamesMissingMistypedAndUnreachableStatistics) {
    // The sound requisites sit exactly on their limit: the style's second condition wants level 5
    // of an upgrade whose max_level is 5, and the upgrade's level-3 prerequisite wants 1 from the
    // statistic that the one chapter in the data writes.
    const auto data = ReadGameData(R"({"gameData":{
        "zones":{"B_BAR":{"id":"B_BAR","type":"QuarterArea","max_level":1,"upgrades":["BAR_TICK"]}},
        "upgrades":{"BAR_TICK":{"id":"BAR_TICK","system_type":"Hair","max_level":5,"prerequisites_levels":[0,3],
            "prerequisites":"[MAIN_CHAPTER_1_COMPLETED],[MAIN_CHAPTER_COMPLETED]","prerequisites_values":"[1],[1]"}},
        "stories":{"MAIN_CHAPTER_1":{"id":"MAIN_CHAPTER_1","type":"Main"}},
        "styles":{"S":{"id":"S","max_level":2,"unlocking_conditions":["CLIENTS_SERVED","B_BAR_BAR_TICK_LVL"],
            "unlocking_conditions_values":[5,5]}},
        "flashOffers":{"F":{"id":"F","unlocking_conditions":["CLIENTS_ATTENDED_COUNT"],"unlocking_values":[1]}},
        "people":{"P":{"id":"P","type":"PropPeople","statistic_requirement":"B_BAR_LVL","statistic_value":2}}}})");
    ASSERT_NE(data, nullptr);
    // Ordered by the walk in IntRequisites and not by the document, which is why the upgrade comes
    // last. B_BAR has max_level 1 and the person waits for 2. CLIENTS_ATTENDED_COUNT is written,
    // but not in the int table the offer reads.
    EXPECT_EQ(RequisiteProblems(IntRequisites(*data), WritableStatistics(*data)),
              (std::vector<std::string>{
                  "styles/S: CLIENTS_SERVED is written by nothing",
                  "flashOffers/F: CLIENTS_ATTENDED_COUNT is not an int statistic",
                  "people/P: B_BAR_LVL reaches at most 1, not 2",
                  "upgrades/BAR_TICK: MAIN_CHAPTER_1_COMPLETED is written by nothing",
              }));
}

// The check itself: a float statistic counts, and each kind of fault is named once.
TEST(AuthoredGameDataTest, TheQuestGoalCheckNamesUnknownCheckersContextsAndStatistics) {
    // The quests give CLIENTS_ATTENDED_COUNT, no int statistic, a goal of 5 that must pass, since
    // a quest goal may use any table. The faults are spread so that Q1 has two and the others one
    // each.
    const auto data = ReadGameData(R"({"gameData":{
        "zones":{"B_BAR":{"id":"B_BAR","type":"QuarterArea","max_level":1}},
        "quests":{
            "Q1":{"id":"Q1","goal_check":["CHECK_STATISTIC","CHECK_STATISTIC"],"goal_context":["QUEST","LOCAL"],
                "goal_parameter":["CLIENTS_ATTENDED_COUNT","CLIENTS_SERVED"],"goal_value":[5,1]},
            "Q2":{"id":"Q2","goal_check":["CHECK_LUCK"],"goal_context":["GLOBAL"],"goal_parameter":["B_BAR_LVL"],
                "goal_value":[1]},
            "Q3":{"id":"Q3","goal_check":["CHECK_STATISTIC"],"goal_context":["GLOBAL"],"goal_parameter":["B_BAR_LVL"],
                "goal_value":[2]},
            "Q4":{"id":"Q4","goal_check":["CHECK_STATISTIC"],"goal_context":[],"goal_parameter":["B_BAR_LVL"],
                "goal_value":[1]}}}})");
    ASSERT_NE(data, nullptr);
    // Three lines found while walking the quests come first, then the two about statistics, so Q1
    // appears twice and apart. Q2 wants B_BAR_LVL, but with no checker bound to CHECK_LUCK that is
    // never looked up.
    EXPECT_EQ(QuestGoalProblems(*data, WritableStatistics(*data)),
              (std::vector<std::string>{
                  "quests/Q1: goal context LOCAL is unknown",
                  "quests/Q2: no goal checker CHECK_LUCK",
                  "quests/Q4: goal lists of unequal length",
                  "quests/Q1: CLIENTS_SERVED is written by nothing",
                  "quests/Q3: B_BAR_LVL reaches at most 1, not 2",
              }));
}

// An offer of a type the game does not know is never made.
TEST(AuthoredGameDataTest, EveryFlashOfferIsOfATypeTheGameKnows) {
    const auto data = ReadGameData(Text(kGameData));
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->flashOffers.empty());
    using salon::rules::eFlashOfferType;
    // The message carries the id and the raw text of the type, because the enum value alone would
    // not tell which offer is wrong.
    for (const auto& [id, offer] : data->flashOffers)
        EXPECT_NE(salon::rules::StringExtensions::ToEnumType<eFlashOfferType>(offer->type),
                  eFlashOfferType::Unknown)
            << "flashOffers/" << id << ": " << offer->type;
}

// The zones glue and the HUD find the premium-style offer by its id; it is sold through a zone's premium
// style and that style's product.
TEST(AuthoredGameDataTest, EveryPremiumStyleOfferHasAZoneAndAProductToSell) {
    const auto data = ReadGameData(Text(kGameData));
    ASSERT_NE(data, nullptr);
    // Zones whose premium style passed the fatal product check; the offers below need at least
    // one.
    int sellable = 0;
    for (const auto& [id, zone] : data->zones) {
        if (zone->premiumStyleName.empty()) continue;
        // The position of the premium name has to lie below the zone's number of styles. With
        // three names and styles = 2, the second name (position 1) passes and the third (position
        // 2) does not, though it is in the list.
        EXPECT_LT(std::ranges::find(zone->styleNames, zone->premiumStyleName) - zone->styleNames.begin(),
                  zone->styles)
            << "zones/" << id << ": the premium style is not among its styles";
        const auto product = data->inGames.find(zone->premiumStyleIngame);
        // Fatal, since the next lines read the product through the iterator. The test then stops
        // at the first zone without a product.
        ASSERT_NE(product, data->inGames.end()) << "zones/" << id << ": " << zone->premiumStyleIngame;
        // A product that states no resource is compared as empty text and fails as well.
        EXPECT_EQ(product->second->resource.value_or(""), "gems") << "inGames/" << zone->premiumStyleIngame;
        EXPECT_GT(product->second->amount, 0) << "inGames/" << zone->premiumStyleIngame;
        ++sellable;
    }
    using salon::rules::eFlashOfferType;
    // Runs after all zones were counted, as it does not matter which zone has the premium style.
    for (const auto& [id, offer] : data->flashOffers) {
        if (salon::rules::StringExtensions::ToEnumType<eFlashOfferType>(offer->type) !=
            eFlashOfferType::ZonePremiumStyle)
            continue;
        // The type alone is not enough here: an offer of this type under another id would not be
        // found by those who look it up by id.
        EXPECT_EQ(id, "ZONE_PREMIUM_STYLE_OFFER") << "flashOffers/" << id;
        EXPECT_GT(sellable, 0) << "flashOffers/" << id << ": no zone has a premium style to offer";
        EXPECT_GT(offer->availabilityDuration, 0) << "flashOffers/" << id;
    }
    // The loop above is content when there is no offer of the type at all, so its presence is
    // asked for separately.
    EXPECT_TRUE(data->flashOffers.contains("ZONE_PREMIUM_STYLE_OFFER"));
}

TEST(AuthoredGameDataTest, EveryIdATableNamesIsARecord) {
    // Kept as text because it is read twice: once into the model, once as plain JSON for the
    // spins.
    const std::string text = Text(kGameData);
    const auto data = ReadGameData(text);
    ASSERT_NE(data, nullptr);
    // Each loop checks one kind of link and goes on after a failure, so a run lists all broken
    // links of the tables. The message names the record and the id it points to.
    for (const auto& [id, bonus] : data->bonuses)
        EXPECT_TRUE(data->people.contains(bonus->externalID))
            << "bonuses/" << id << ": " << bonus->externalID;
    // A story may have no employee; just an id that is given has to exist.
    for (const auto& [id, story] : data->stories)
        EXPECT_TRUE(story->employee.empty() || data->people.contains(story->employee))
            << "stories/" << id << ": " << story->employee;
    for (const auto& [id, group] : data->questGroups)
        for (const auto& quest : group->quests.value_or(std::vector<std::string>{}))
            EXPECT_TRUE(data->quests.contains(quest)) << "questGroups/" << id << ": " << quest;
    for (const auto& [id, zone] : data->zones) {
        // Name and product are tested separately, so a zone with one of them and not the other is
        // still checked for the one it has.
        if (!zone->premiumStyleName.empty()) {
            EXPECT_NE(std::ranges::find(zone->styleNames, zone->premiumStyleName), zone->styleNames.end())
                << "zones/" << id << ": " << zone->premiumStyleName;
        }
        if (!zone->premiumStyleIngame.empty()) {
            EXPECT_TRUE(data->inGames.contains(zone->premiumStyleIngame))
                << "zones/" << id << ": " << zone->premiumStyleIngame;
        }
    }
    // The store's spins are read by the server alone; their card prizes name the client's cards.
    const Json spins = Json::parse(text)["gameData"]["spins"];
    // Counted because a missing spins table reads as null here, and null has no items: the loop
    // would then pass without a single check.
    int cardPrizes = 0;
    for (const auto& [id, spin] : spins.items()) {
        for (const auto& prize : spin.value("prizes", Json::array())) {
            // For a card prize the "json" field holds the card's id; prizes of other types are not
            // looked at.
            if (prize.value("type", "") != "CARD") continue;
            ++cardPrizes;
            EXPECT_TRUE(data->cards.contains(prize.value("json", ""))) << "spins/" << id << ": " << prize;
        }
    }
    EXPECT_GT(cardPrizes, 0);
}

// --- Cut-scenes ------------------------------------------------------------------------------------------

const fs::path kCutSceneTemplates = kAssets / "templates" / "Salon" / "FSM" / "CutScenes";
const fs::path kCityScene = kAssets / "scenes" / "Salon_CITY_01.json";

// Zone id -> the cut-scene slot types its views carry, read from a city scene document.
using StageZones = std::map<std::string, std::set<std::string>>;

// Gathers the slot types of an object and all its descendants into one set, so a type that occurs
// several times counts once.
void CollectSlotTypes(const Json& object, std::set<std::string>& into) {
    for (const auto& component : object.value("components", Json::array())) {
        // A slot view that states no type counts as Cutscene_01. StageProblems assumes the same
        // for an action without SlotType, and the two defaults have to stay equal.
        if (component.value("type", "") == "CutsceneSlotView")
            into.insert(component.value("fields", Json::object()).value("cutsceneSlotType", "Cutscene_01"));
    }
    for (const auto& child : object.value("children", Json::array())) CollectSlotTypes(child, into);
}

void CollectZones(const Json& object, StageZones& zones) {
    // value() throws on anything that is no object, so other entries are passed over first.
    if (!object.is_object()) return;
    // The children of an object named "Zones", at whatever depth it stands, are the zones, and
    // their object names are the zone ids.
    if (object.value("name", "") == "Zones") {
        // Indexing the map creates the entry even if the zone has no slot view, so such a zone is
        // known but offers no slots. That keeps "no zone" and "has no slot" apart in the messages.
        for (const auto& zone : object.value("children", Json::array()))
            CollectSlotTypes(zone, zones[zone.value("name", "")]);
        // The search does not go on below the zones themselves.
        return;
    }
    for (const auto& child : object.value("children", Json::array())) CollectZones(child, zones);
}

// Several "Zones" objects in one scene are merged into the same map.
StageZones ReadStageZones(const Json& scene) {
    StageZones zones;
    for (const auto& root : scene.value("objects", Json::array())) CollectZones(root, zones);
    return zones;
}

// Looks at the actions by type name, so a finish action counts wherever it stands in the state's
// list.
bool RunsFinish(const platform::fsm::MachineDefinition::StateEntry& state) {
    return std::ranges::any_of(state.actions,
                               [](const auto& action) { return action.type == "FinishCutScene"; });
}

// One line per way a cut-scene machine can fail to end: a state reachable from the start that can reach no
// state running `FinishCutScene`, or that has no way out and does not run it.
std::vector<std::string> EndingProblems(const platform::fsm::MachineDefinition& machine) {
    // Works in two passes over the graph of states: forward from the start to learn what can be
    // entered, then backward from the finishing states to learn what can still end. A state is a
    // problem if it is in the first set and not in the second.
    const auto count = machine.states.size();
    // The states a state can go to. A negative target is no state index and is left out, so a
    // state whose transitions all have negative targets counts as having no way out.
    const auto next = [&](std::size_t state) {
        std::vector<std::size_t> targets;
        for (const int target : machine.states[state].targets)
            if (target >= 0) targets.push_back(static_cast<std::size_t>(target));
        return targets;
    };
    std::vector<bool> reachable(count, false);
    // An explicit stack in place of recursion. A state can be pushed more than once before it is
    // visited; the test after popping makes the repeats harmless and lets loops in the machine
    // come to an end.
    std::vector<std::size_t> open{static_cast<std::size_t>(machine.startState)};
    while (!open.empty()) {
        const auto state = open.back();
        open.pop_back();
        if (reachable[state]) continue;
        reachable[state] = true;
        for (const auto target : next(state)) open.push_back(target);
    }
    // Backwards from the finishing states: every state with a path to one of them.
    std::vector<bool> ends(count, false);
    // The seeds of the backward pass: a state that finishes has reached the end already.
    for (std::size_t i = 0; i < count; ++i) ends[i] = RunsFinish(machine.states[i]);
    // Repeats until a pass adds nothing. With A to B to C, C finishing, and the states stored in
    // that order, the first pass marks B, the second A and the third changes nothing. Each pass
    // but the last marks a state, so the loop ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (ends[i]) continue;
            const auto targets = next(i);
            // One target that ends is enough. A state that can choose between a good path and an
            // endless loop is therefore sound, and the fault is put on the loop.
            if (std::ranges::any_of(targets, [&](std::size_t t) { return ends[t]; })) ends[i] = grew = true;
        }
    }
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < count; ++i) {
        // States the start cannot lead to are not reported, whatever they do.
        if (!reachable[i]) continue;
        const auto& state = machine.states[i];
        // Tested first because such a state also has no path to the end; the more exact line
        // replaces the general one, so each state gives one line at most.
        if (next(i).empty() && !RunsFinish(state))
            problems.push_back(machine.source + ": state '" + state.name +
                               "' has no way out and does not finish");
        else if (!ends[i])
            problems.push_back(machine.source + ": state '" + state.name + "' never reaches FinishCutScene");
    }
    return problems;
}

// A text parameter written as a constant; variables are not known before the cut-scene runs.
std::optional<std::string> Constant(const Json& params, const char* key) {
    // Gives nothing both for a missing key and for a value that is no text, such as {"var":
    // "Actor"}. Callers cannot tell the two apart.
    const auto it = params.find(key);
    if (it == params.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

const fs::path kStoryActors = kAssets / "templates" / "Salon" / "People" / "StoryActor";

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char may hold. Portrait sprites and story actor files are looked up in lower case, while
// the data writes these names in capitals.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// One line per zone, slot type, story actor, speaker or line a cut-scene machine names that the salon does
// not have.
std::vector<std::string> StageProblems(const platform::fsm::MachineDefinition& machine,
                                       const StageZones& zones, const std::vector<Json>& localizations) {
    std::vector<std::string> problems;
    for (const auto& state : machine.states) {
        for (const auto& action : state.actions) {
            // The parameters are raw JSON, so each check below asks for the keys it knows. The
            // checks depend on the action's type name or on the keys present, and one action can
            // add several lines.
            const auto& params = *action.params;
            const std::string where = machine.source + ": state '" + state.name + "', " + action.type + ": ";
            // An action may use any of these keys to name a zone, and each one present is checked.
            // Those absent, or bound to a variable, are skipped.
            for (const char* key : {"ZoneId", "ZoneIdToMove", "ZoneIdToTeleport"}) {
                const auto zone = Constant(params, key);
                if (!zone) continue;
                const auto found = zones.find(*zone);
                if (found == zones.end()) {
                    // A zone that does not exist ends the check for this key; there would be no
                    // slots to look through.
                    problems.push_back(where + "no zone " + *zone);
                } else if (action.type.find("Slot") != std::string::npos) {
                    // Slots matter just for actions with "Slot" in their type name, such as
                    // MoveActorToSlot. One that merely locks the camera on a zone needs none.
                    const auto slot = Constant(params, "SlotType").value_or("Cutscene_01");
                    if (!found->second.contains(slot))
                        problems.push_back(where + *zone + " has no slot " + slot);
                }
            }
            if (action.type == "SpawnActor" && Constant(params, "ActorType") == "Story") {
                // The love interest is resolved to the player's choice, which has visuals of its own.
                const auto name = Constant(params, "ActorName").value_or("PROTAGONIST");
                // The file name is made from the actor's name in lower case: CAT has to have
                // StoryActor_cat.json.
                if (name != "LOVE_INTEREST" &&
                    !fs::is_regular_file(kStoryActors / ("StoryActor_" + Lower(name) + ".json")))
                    problems.push_back(where + "no story actor visual for " + name);
            }
            if (action.type != "ShowCutSceneDialog") continue;
            const auto sheet = Constant(params, "MessageSheet").value_or("");
            const auto key = Constant(params, "MessageKey").value_or("");
            const auto speaker = Constant(params, "Character").value_or("PROTAGONIST");
            // Asked of each language in turn, and the lines do not name it: a text missing from
            // all three languages gives three equal lines.
            for (const auto& language : localizations) {
                // Indexing const JSON needs the key to be there, so each localization has to bring
                // "sheets" and, inside it, the CHARACTERS sheet. The sheet named by the action is
                // tested with contains() before it is indexed.
                const auto& sheets = language["sheets"];
                if (!sheets.contains(sheet) || !sheets[sheet].contains(key))
                    problems.push_back(where + "no text " + sheet + "/" + key);
                if (!sheets["CHARACTERS"].contains(speaker + "_NAME"))
                    problems.push_back(where + "no name for the speaker " + speaker);
            }
        }
    }
    return problems;
}

std::vector<Json> Localizations() {
    std::vector<Json> languages;
    for (const char* language : {"EN", "ES", "JA"})
        languages.push_back(Parse(kAssets / "localization" / (std::string(language) + ".json")));
    return languages;
}

// The machine a cut-scene template runs, or none with a line saying why.
std::shared_ptr<const platform::fsm::MachineDefinition> CutSceneMachine(
    platform::fsm::MachineLibrary& machines, const std::string& id, std::vector<std::string>& problems) {
    // The file is tested before parsing, since a missing file and one with broken content would
    // give the same discarded document. Each way out without a machine adds exactly one line, so
    // callers just move on to the next story.
    const auto file = kCutSceneTemplates / (id + ".json");
    if (!fs::is_regular_file(file)) {
        problems.push_back(id + ": no cut-scene template");
        return nullptr;
    }
    const auto document = Parse(file);
    for (const auto& component : document.value("components", Json::array())) {
        // The first MachineComponent decides: its machine is returned, or the failure to load it
        // is reported. Further ones are not tried.
        if (component.value("type", "") != "MachineComponent") continue;
        const auto path = component.value("fields", Json::object()).value("file", "");
        if (const auto machine = machines.Load(path)) return machine;
        problems.push_back(id + ": its machine " + path + " does not load");
        return nullptr;
    }
    problems.push_back(id + ": its template runs no machine");
    return nullptr;
}

TEST_F(AuthoredContentTest, EveryStoryHasACutSceneThatEndsOnEveryPathAndNamesOnlyWhatTheSalonHas) {
    const auto data = ReadGameData(Text(kGameData));
    ASSERT_NE(data, nullptr);
    ASSERT_FALSE(data->stories.empty());
    const auto zones = ReadStageZones(Parse(kCityScene));
    // Fatal, because at() on the next line throws for a zone that is not in the map.
    ASSERT_TRUE(zones.contains("B_RECEPTION_AREA"));
    EXPECT_EQ(zones.at("B_RECEPTION_AREA").size(), 12u) << "the reception holds every cut-scene slot type";
    const auto languages = Localizations();
    // Opened before the machines are loaded, so what the library logs about them is caught; it is
    // checked at the end, after the problem list.
    platform::LogCapture capture;
    std::vector<std::string> problems;
    for (const auto& [id, story] : data->stories) {
        // A story without a usable machine has its line already and is skipped, so the remaining
        // stories are still checked.
        const auto machine = CutSceneMachine(*machines, story->cutsceneId, problems);
        if (!machine) continue;
        for (auto& line : EndingProblems(*machine)) problems.push_back(std::move(line));
        for (auto& line : StageProblems(*machine, zones, languages)) problems.push_back(std::move(line));
    }
    EXPECT_EQ(problems, std::vector<std::string>());
    EXPECT_EQ(Problems(capture), std::vector<std::string>());
}

TEST_F(AuthoredContentTest, TheCutSceneCheckNamesDeadEndsLoopsAndWhatTheSalonLacks) {
    platform::LogCapture capture;
    // One machine holds all the faults: A names an actor and a slot that do not exist, Loop leads
    // back to itself, Stuck has no transitions, and Unreached is the target of nothing.
    const auto machine = machines->Read(Json::parse(R"({"name": "CS_BAD", "startState": "A",
        "variables": [{"name": "Actor", "type": "int"}], "states": [
        {"name": "A", "actions": [{"type": "SpawnActor", "params": {"ActorType": "Story", "ActorName": "CAT",
                                                                    "ActorId": {"var": "Actor"}}},
                                  {"type": "MoveActorToSlot", "params": {"ZoneId": "B_RECEPTION_AREA",
                                                                         "SlotType": "Cutscene_07"}}],
         "transitions": {"GO": "Loop", "STOP": "Stuck", "OK": "End"}},
        {"name": "Loop", "actions": [{"type": "LockCameraOnZone", "params": {"ZoneId": "B_NOWHERE"}}],
         "transitions": {"FINISHED": "Loop"}},
        {"name": "Stuck", "actions": [{"type": "ShowCutSceneDialog",
                                       "params": {"MessageKey": "CUT_NONE", "MessageSheet": "CUTS",
                                                  "Character": "NARRATOR", "FinishEvent": "DONE"}}]},
        {"name": "End", "actions": [{"type": "FinishCutScene"}]},
        {"name": "Unreached", "actions": [{"type": "Wait", "params": {"time": 1}}]}]})"),
                                        "CS_BAD");
    // The streamed part is evaluated just when the assertion fails, so front() is not called on
    // the empty list of a good read.
    ASSERT_NE(machine, nullptr) << Problems(capture).front();
    // A is not listed, since its OK transition reaches End, even though GO and STOP do not.
    // Unreached has no way out either, but the start never leads there.
    EXPECT_EQ(EndingProblems(*machine),
              (std::vector<std::string>{"CS_BAD: state 'Loop' never reaches FinishCutScene",
                                        "CS_BAD: state 'Stuck' has no way out and does not finish"}));
    // A stage with one zone and one slot, so Cutscene_07 and B_NOWHERE are each missing in their
    // own way.
    const StageZones zones{{"B_RECEPTION_AREA", {"Cutscene_01"}}};
    // A single language, so each missing text appears once. The CUTS sheet exists but is empty,
    // which makes the key the missing part.
    const auto languages = std::vector<Json>{
        Json::parse(R"({"sheets": {"CUTS": {}, "CHARACTERS": {"PROTAGONIST_NAME": "You"}}})")};
    // The lines follow the states and, inside a state, its actions. The actor's ActorId is a
    // variable and causes no line.
    EXPECT_EQ(StageProblems(*machine, zones, languages),
              (std::vector<std::string>{
                  "CS_BAD: state 'A', SpawnActor: no story actor visual for CAT",
                  "CS_BAD: state 'A', MoveActorToSlot: B_RECEPTION_AREA has no slot Cutscene_07",
                  "CS_BAD: state 'Loop', LockCameraOnZone: no zone B_NOWHERE",
                  "CS_BAD: state 'Stuck', ShowCutSceneDialog: no text CUTS/CUT_NONE",
                  "CS_BAD: state 'Stuck', ShowCutSceneDialog: no name for the speaker NARRATOR"}));
    std::vector<std::string> problems;
    // An id without a file returns before the library is asked, so no log message is expected from
    // it.
    EXPECT_EQ(CutSceneMachine(*machines, "CS_NOT_AUTHORED", problems), nullptr);
    EXPECT_EQ(problems, std::vector<std::string>{"CS_NOT_AUTHORED: no cut-scene template"});
}

// --- Portraits ---------------------------------------------------------------------------------------------

// Every component of `type` in a scene document.
void CollectComponents(const Json& object, const std::string& type, std::vector<Json>& into) {
    // Collects the "fields" objects, not the components around them; a component without fields
    // adds an empty object. The object's own components come before those of its children.
    for (const auto& component : object.value("components", Json::array()))
        if (component.value("type", "") == type) into.push_back(component.value("fields", Json::object()));
    for (const auto& child : object.value("children", Json::array())) CollectComponents(child, type, into);
}

// The sprites of the atlases the game scene builds; a line into `problems` for each atlas or picture file
// that is not there.
std::set<std::string> GameAtlasSprites(std::vector<std::string>& problems) {
    const Json game = Parse(kAssets / "scenes" / "Game.json");
    std::vector<Json> settings;
    for (const auto& object : game.value("objects", Json::array()))
        CollectComponents(object, "CustomAtlasSettings", settings);
    std::set<std::string> names;
    for (const auto& fields : settings) {
        // The settings name each atlas by its path under the assets folder without the extension,
        // which is added here.
        for (const auto& atlas : fields.value("BuildAtlases", Json::array())) {
            const auto file = kAssets / (atlas.get<std::string>() + ".json");
            const Json document = Parse(file);
            // A missing file and one that is no JSON both end up here with the same line. Skipping
            // it is necessary, as the document is indexed right after.
            if (document.is_discarded()) {
                problems.push_back(atlas.get<std::string>() + ": no atlas");
                continue;
            }
            for (const auto& sprite : document["spriteAtlas"].value("sprites", Json::array())) {
                if (sprite.is_string()) {  // a name alone: drawn as its placeholder
                    names.insert(sprite.get<std::string>());
                    continue;
                }
                const auto texture = sprite.value("texture", "");
                // A sprite without a texture is accepted. One whose picture is missing is
                // reported, yet its name is still added below, so the portrait checks do not
                // report the same sprite again.
                if (!texture.empty() && !fs::is_regular_file(kAssets / texture))
                    problems.push_back(sprite.value("name", "") + ": no picture " + texture);
                names.insert(sprite.value("name", ""));
            }
        }
    }
    return names;
}

// One line per cut-scene line with a portrait whose speaker lacks its body ("<speaker>_base") or its face
// ("<speaker>_<face>") among `sprites`; the love interest's lines speak as each love interest in turn.
std::vector<std::string> PortraitProblems(const platform::fsm::MachineDefinition& machine,
                                          const std::set<std::string>& sprites) {
    std::vector<std::string> problems;
    for (const auto& state : machine.states) {
        for (const auto& action : state.actions) {
            if (action.type != "ShowCutSceneDialog") continue;
            const auto& params = *action.params;
            // A line that names no face uses NEUTRAL, one that names no character uses
            // PROTAGONIST.
            const auto face = Constant(params, "Face").value_or("NEUTRAL");
            // Such a line shows no portrait, so its speaker needs no sprites at all.
            if (face == "NONE") continue;
            const auto character = Constant(params, "Character").value_or("PROTAGONIST");
            std::vector<std::string> speakers{character};
            if (character == "LOVE_INTEREST") {
                speakers.clear();
                // The names come from the enum's own JSON table, so a love interest added there is
                // checked here without a change. NONE stands for no choice and has no portrait.
                for (const auto& [value, name] : JsonEnumNames(salon::rules::eLoveInterest{}))
                    if (value != salon::rules::eLoveInterest::NONE) speakers.emplace_back(name);
            }
            const std::string where = machine.source + ": state '" + state.name + "': ";
            for (const auto& speaker : speakers) {
                // Two sprites for each speaker: MAYOR with the face ANGRY needs mayor_base and
                // mayor_angry.
                for (const auto& sprite : {Lower(speaker + "_base"), Lower(speaker + "_" + face)})
                    if (!sprites.contains(sprite)) problems.push_back(where + "no portrait sprite " + sprite);
            }
        }
    }
    return problems;
}

TEST_F(AuthoredContentTest, EverySpeakerAndStoryCharacterHasItsPortraitInTheGamesAtlases) {
    const auto data = ReadGameData(Text(kGameData));
    ASSERT_NE(data, nullptr);
    std::vector<std::string> problems;
    const auto sprites = GameAtlasSprites(problems);
    // Stops at once if the atlases were not read; otherwise nearly each line of each story would
    // be reported as lacking its portrait.
    ASSERT_TRUE(sprites.contains("protagonist_base"));
    platform::LogCapture capture;
    for (const auto& [id, story] : data->stories) {
        const auto machine = CutSceneMachine(*machines, story->cutsceneId, problems);
        if (!machine) continue;
        for (auto& line : PortraitProblems(*machine, sprites)) problems.push_back(std::move(line));
    }
    ASSERT_FALSE(data->storyCharacters.empty());
    // Asked for whether or not a story character speaks in a cut-scene, so these two sprites are
    // needed even by one without a line.
    for (const auto& [id, character] : data->storyCharacters)
        for (const auto& sprite : {Lower(id + "_base"), Lower(id + "_neutral")})
            if (!sprites.contains(sprite))
                problems.push_back("storyCharacters/" + id + ": no sprite " + sprite);
    EXPECT_EQ(problems, std::vector<std::string>());
    EXPECT_EQ(Problems(capture), std::vector<std::string>());
}

TEST_F(AuthoredContentTest, ThePortraitCheckNamesTheMissingBodyAndFaceOfEachSpeaker) {
    platform::LogCapture capture;
    // Four lines for the four cases: a speaker without a face, a face without a speaker, a face of
    // NONE, and the love interest.
    const auto machine = machines->Read(Json::parse(R"({"name": "CS_FACES", "startState": "A", "states": [
        {"name": "A", "actions": [
            {"type": "ShowCutSceneDialog", "params": {"MessageKey": "K", "MessageSheet": "CUTS",
                                                      "Character": "MAYOR", "FinishEvent": "DONE"}},
            {"type": "ShowCutSceneDialog", "params": {"MessageKey": "K", "MessageSheet": "CUTS",
                                                      "Face": "ANGRY", "FinishEvent": "DONE"}},
            {"type": "ShowCutSceneDialog", "params": {"MessageKey": "K", "MessageSheet": "CUTS",
                                                      "Character": "CAT", "Face": "NONE", "FinishEvent": "DONE"}},
            {"type": "ShowCutSceneDialog", "params": {"MessageKey": "K", "MessageSheet": "CUTS",
                                                      "Character": "LOVE_INTEREST", "FinishEvent": "DONE"}}],
         "transitions": {"DONE": "End"}},
        {"name": "End", "actions": [{"type": "FinishCutScene"}]}]})"),
                                        "CS_FACES");
    ASSERT_NE(machine, nullptr) << Problems(capture).front();
    // Leaves out mayor_neutral, protagonist_angry and clara_base, and has nothing for CAT.
    const std::set<std::string> sprites{
        "mayor_base", "protagonist_base", "protagonist_neutral", "tomas_base",    "tomas_neutral",
        "bruno_base", "bruno_neutral",    "elena_base",          "elena_neutral", "clara_neutral"};
    // CAT gives no line although it has no sprites, because its face is NONE. The love interest's
    // one line is tried for each of them in turn, and just Clara's body is missing.
    EXPECT_EQ(PortraitProblems(*machine, sprites),
              (std::vector<std::string>{"CS_FACES: state 'A': no portrait sprite mayor_neutral",
                                        "CS_FACES: state 'A': no portrait sprite protagonist_angry",
                                        "CS_FACES: state 'A': no portrait sprite clara_base"}));
}

}  // namespace

namespace {

// The records the tutorials' controllers point at: the chair and door zones and the hair style.
std::vector<std::string> MissingTutorialRecords(const VeskoGameStaticModel& data) {
    // The ids are written out by hand, so a tutorial that comes to use another zone or style has
    // to be followed here. Zones are reported before the style, in the order listed.
    std::vector<std::string> missing;
    for (const char* zone : {"B_CHAIR_CUT_1", "B_RECEPTION_CARPET"})
        if (!data.zones.contains(zone)) missing.push_back(std::string("zones/") + zone);
    if (!data.styles.contains("STYLE_HAIR_02")) missing.push_back("styles/STYLE_HAIR_02");
    return missing;
}

TEST(AuthoredGameDataTest, HoldsTheZonesAndTheStyleTheTutorialsPointAt) {
    const auto data = ReadGameData(Text(kGameData));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(MissingTutorialRecords(*data), std::vector<std::string>{});
}

TEST(AuthoredGameDataTest, TheTutorialRecordCheckNamesEachMissingRecord) {
    // Starts from the real game data and takes out just the three records, so the text still reads
    // as complete game data and the check sees nothing else changed.
    Json document = Json::parse(Text(kGameData));
    document["gameData"]["zones"].erase("B_CHAIR_CUT_1");
    document["gameData"]["zones"].erase("B_RECEPTION_CARPET");
    document["gameData"]["styles"].erase("STYLE_HAIR_02");
    // Turned back into text because ReadGameData takes text and not a parsed document.
    const auto data = ReadGameData(document.dump());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(MissingTutorialRecords(*data),
              (std::vector<std::string>{"zones/B_CHAIR_CUT_1", "zones/B_RECEPTION_CARPET",
                                        "styles/STYLE_HAIR_02"}));
}

}  // namespace
