// A client placed in the world wears what it asks for: its requested styles messy, in the requests' one
// colour, and the default templates for what it does not ask for.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientsFakes.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/people/SalonPeopleWorld.h"
#include "salon/rules/styles/Secondary/IStylesVisualBlueprintsService.h"
#include "salon/rules/styles/StyleColorMaterialChanger.h"

namespace salon::rules {
namespace {

// Families "Styles/<Type>/<Type>_<suffix>".
struct StyleVisuals : Secondary::IStylesVisualBlueprintsService {
    // Filled in by the fixture once the container exists. It is read each time a loader is
    // created, so it must be set before the first client is spawned.
    platform::ContainerHandle injector;
    std::shared_ptr<core::assets::BlueprintCollectionLoader> CreateBlueprintLoader(
        eStyleType type, platform::Ref<platform::GameObject> container) override {
        // Any type other than Hair is treated as a beard.
        const std::string name = type == eStyleType::Hair ? "Hair" : "Beard";
        return std::make_shared<core::assets::BlueprintCollectionLoader>("Styles/" + name, name,
                                                                         std::move(container), injector);
    }
    std::shared_ptr<platform::rendering::Material> GetStyleColorMaterial(eStyleColorType,
                                                                         bool) const override {
        // No material is needed, since the tests read the colour from the changer component and
        // not from what is rendered.
        return nullptr;
    }
};

struct ClientStylesTest : ::testing::Test {
    peopletest::SalonPeopleWorld world;
    std::shared_ptr<clienttest::StylesTable> styles = std::make_shared<clienttest::StylesTable>();
    std::shared_ptr<StyleVisuals> visuals = std::make_shared<StyleVisuals>();

    ClientStylesTest() {
        // Spawn uses this same id, so both have to change together.
        world.records->Add("VESKO_CLIENT", "Client");
        world.container->Bind<IStylesSystem>().FromInstance(std::shared_ptr<IStylesSystem>(styles));
        world.container->Bind<Secondary::IStylesVisualBlueprintsService>().FromInstance(
            std::shared_ptr<Secondary::IStylesVisualBlueprintsService>(visuals));
        world.container->Bind<platform::Random>().FromInstance(std::make_shared<platform::Random>(5));
        visuals->injector = world.container->handle();
        for (const std::string name : {"Hair_00", "Hair_03_disheveled", "Beard_05_disheveled"})
            WriteStyle(name, true);
        WriteStyle("Beard_00", false);  // a default beard has no colour
        // Comes last, when the record, the bindings and the style files are all in place.
        world.Build();
    }

    void WriteStyle(const std::string& name, bool coloured) {
        // The part before the first underscore names the folder: "Hair_03_disheveled" is written
        // to "Styles/Hair/Hair_03_disheveled.json".
        const std::string type = name.substr(0, name.find('_'));
        nlohmann::ordered_json document = {{"name", name}};
        // The authored colour is Blue while the default on a client is Brown, so a template nobody
        // recoloured is told apart from one given the default. Without the component, ColorOf
        // reports "none".
        if (coloured)
            document["components"] = {
                {{"type", "StyleColorMaterialChanger"}, {"fields", {{"StyleColor", "Blue"}}}}};
        world.files.Write("Styles/" + type + "/" + name + ".json", document);
    }

    // Adds a style that a client can request. The blueprint index selects the template by its
    // two-digit number, so 3 for hair leads to "Hair_03_disheveled".
    std::shared_ptr<StyleController> Style(eStyleType type, int blueprintIndex) {
        auto style = styles->Add(type, "Basic", true);
        // The model exposes its static data as const, so the cast is needed to set the index. Call
        // this before Spawn, because the client shows its styles as soon as it is placed.
        std::const_pointer_cast<StyleStaticModel>(style->Model()->staticModel)->blueprintIndex =
            blueprintIndex;
        return style;
    }

    // Rises with each spawn, so a client made after a despawn never reuses the former id.
    int nextId = 1;
    std::shared_ptr<ClientController> Spawn() {
        return std::dynamic_pointer_cast<ClientController>(world.Spawn(nextId++, "VESKO_CLIENT"));
    }

    // The template shown under the client's hair or beard container, and its colour when it has one.
    static std::string Shown(const ClientController& client, const std::string& container) {
        const auto instance = client.View()->InstanceInScene();
        const auto holder = instance->FindChild(container);
        // A missing container and an empty one both read "none". Only the first child is looked
        // at.
        return holder && holder->childCount() > 0 ? holder->GetChild(0)->name() : "none";
    }
    static std::string ColorOf(const ClientController& client, const std::string& container) {
        const auto holder = client.View()->InstanceInScene()->FindChild(container);
        const auto changer = holder->GetComponentInChildren<StyleColorMaterialChanger>(true);
        if (!changer) return "none";
        return std::string(platform::NameOf(JsonEnumNames(changer->StyleColor), changer->StyleColor, "?"));
    }
    static std::string NameOf(eStyleColorType color) {
        return std::string(platform::NameOf(JsonEnumNames(color), color, "?"));
    }
};

TEST_F(ClientStylesTest, OnlyAHairRequestShowsTheMessyHairAndTheDefaultBeard) {
    // With hair as the sole style on offer the client has no beard request, so the beard falls
    // back to "Beard_00", which carries no colour changer.
    Style(eStyleType::Hair, 3);
    const auto client = Spawn();
    ASSERT_NE(client, nullptr);
    const auto hair = client->Requests()->GetHairRequest();
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(Shown(*client, "Hair"), "Hair_03_disheveled");
    EXPECT_EQ(ColorOf(*client, "Hair"), NameOf(hair->StyleColor()));
    EXPECT_EQ(Shown(*client, "Beard"), "Beard_00");
    EXPECT_EQ(ColorOf(*client, "Beard"), "none");
}

TEST_F(ClientStylesTest, OnlyABeardRequestGivesTheDefaultHairTheBeardsColour) {
    Style(eStyleType::Beard, 5);
    // Draw until the colour is not the default one, so that the hair's colour shows where it came from.
    std::shared_ptr<ClientController> client;
    // Twenty tries bound the search. The loop breaks before the despawn, so the client that is
    // kept is still in the world when its templates are read. If every draw were Brown, the
    // assertion after the loop would stop the test.
    for (int i = 0; i < 20; ++i) {
        client = Spawn();
        if (client->Requests()->GetBeardRequest()->StyleColor() != eStyleColorType::Brown) break;
        world.people->Despawn(client->Id());
        world.Frame(0.016f);
    }
    const auto color = client->Requests()->GetBeardRequest()->StyleColor();
    ASSERT_NE(color, eStyleColorType::Brown);
    EXPECT_EQ(Shown(*client, "Beard"), "Beard_05_disheveled");
    EXPECT_EQ(ColorOf(*client, "Beard"), NameOf(color));
    EXPECT_EQ(Shown(*client, "Hair"), "Hair_00");
    // The hair was not requested and its file says Blue, so a match here can only come from the
    // beard's request.
    EXPECT_EQ(ColorOf(*client, "Hair"), NameOf(color));
}

TEST_F(ClientStylesTest, NoRequestShowsBothDefaultsWithBrownHair) {
    // No style was added, so there is nothing to request. The hair still turns from its authored
    // Blue to Brown, which shows that the default colour is actively applied.
    const auto client = Spawn();
    EXPECT_TRUE(client->Requests()->AllRequests().empty());
    EXPECT_EQ(Shown(*client, "Hair"), "Hair_00");
    EXPECT_EQ(ColorOf(*client, "Hair"), "Brown");
    EXPECT_EQ(Shown(*client, "Beard"), "Beard_00");
}

}  // namespace
}  // namespace salon::rules
