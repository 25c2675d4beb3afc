// The game's actor spawn and style services under the actors system, over the salon's people.
#include <gtest/gtest.h>

#include "salon/game/cutscenes/ActorsStage.h"

namespace actorstest {
namespace {

// Goes through the actor types one by one. None has no template of its own and gets the random
// client's, while the actor still reports the type it was asked for.
TEST(ActorsSpawnServiceTest, EveryActorTypeGetsItsTemplateClassAndVisual) {
    struct Case {
        eActorType type;
        const char* templateId;
        bool client;
        const char* visual;
    };
    const std::vector<Case> cases = {
        {eActorType::None, "VESKO_CLIENT_ACTOR", true, "ClientActor_07"},
        {eActorType::RandomClient, "VESKO_CLIENT_ACTOR", true, "ClientActor_07"},
        {eActorType::SpecificClient, "VESKO_SPECIFIC_CLIENT_ACTOR", true, "SpecificClientActor_07"},
        {eActorType::Employee, "VESKO_EMPLOYEE_ACTOR", false, "EmployeeActor_none"},
        {eActorType::MainCharacter, "VESKO_MAINCHARACTER_ACTOR", false, "MainCharacterActor_none"},
        {eActorType::Story, "VESKO_STORY_ACTOR", false, "StoryActor_none"},
    };
    // One stage serves all rows, so the actors pile up in the same world and each spawn has to
    // find a new id.
    ActorsStage s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        const auto actor = s.spawns->Spawn(c.type, eDialogCharacterType::NONE);
        ASSERT_TRUE(actor);
        EXPECT_EQ(actor->model().template_->id, c.templateId);
        // The cast tells the controller's class: only the two client templates may give a
        // ClientActorController.
        EXPECT_EQ(std::dynamic_pointer_cast<ClientActorController>(actor) != nullptr, c.client);
        EXPECT_EQ(actor->actorModel().ActorType(), c.type);
        // This looks for the text anywhere in the instance's name. "SpecificClientActor_07" also
        // contains "ClientActor_07", so it is the template id checked above that tells those rows
        // apart.
        EXPECT_NE(ActorsStage::VisualOf(*actor).find(c.visual), std::string::npos)
            << ActorsStage::VisualOf(*actor);
    }
    // The dialog character picks the story actor's visual.
    const auto tomas = s.spawns->Spawn(eActorType::Story, eDialogCharacterType::TOMAS);
    EXPECT_NE(ActorsStage::VisualOf(*tomas).find("StoryActor_tomas"), std::string::npos);
}

TEST(ActorsSpawnServiceTest, ActorsTakeTheLowestFreeIdFromTheLastOneHandedOut) {
    ActorsStage s;
    // Plain clients take ids 0 to 2, so the first actor's search ends at 3. Actors and other
    // people draw on the same range of ids.
    for (int id = 0; id < 3; ++id) ASSERT_TRUE(s.world.Spawn(id, "VESKO_CLIENT"));
    const auto first = s.actors->Spawn(eActorType::Story, eDialogCharacterType::NONE);
    EXPECT_EQ(first->Id(), 3);
    EXPECT_EQ(s.spawns->LastId(), 3);
    // With no hair or beard index given, both -1, the client counts as random; the style test
    // passes 3 and 2 and gets a specific one.
    const auto second = s.actors->SpawnClient(-1, -1, eStyleColorType::Red, eStyleColorType::Red);
    EXPECT_EQ(second->Id(), 4);
    EXPECT_EQ(second->actorModel().ActorType(), eActorType::RandomClient);

    // The search starts from the last id handed out: 3 freed below it stays unused, 4 freed is taken again.
    s.actors->Despawn(*first);
    EXPECT_EQ(s.world.people->Find(3), nullptr);
    // The test still holds the controller, but its view reference must be empty once the actor is
    // despawned.
    EXPECT_FALSE(first->View().Get());
    s.actors->Despawn(*second);
    EXPECT_EQ(s.actors->Spawn(eActorType::Story, eDialogCharacterType::NONE)->Id(), 4);
    EXPECT_EQ(s.actors->Spawn(eActorType::Story, eDialogCharacterType::NONE)->Id(), 5);

    // Actors 4 and 5 are live at this point. Disposing takes the system's own actors out of the
    // world and leaves client 2, which it did not spawn.
    s.actors->Dispose();
    EXPECT_EQ(s.world.people->Find(3), nullptr);
    EXPECT_EQ(s.world.people->Find(4), nullptr);
    EXPECT_TRUE(s.world.people->Find(2));
}

TEST(ActorsSpawnServiceTest, ATemplateThePeopleSystemLacksGivesNoActorAndLeavesNothingBehind) {
    ActorsStage s;
    // The record goes after the stage is built, so the spawn service still asks for the template
    // and the people system has nothing to give.
    s.world.records->byId.erase("VESKO_STORY_ACTOR");
    platform::LogCapture log;
    EXPECT_EQ(s.actors->Spawn(eActorType::Story, eDialogCharacterType::NONE), nullptr);
    EXPECT_TRUE(log.Contains("#CutScene# The people template VESKO_STORY_ACTOR gives no actor"));
    EXPECT_TRUE(s.actors->Actors().empty());
    EXPECT_EQ(s.world.people->Count(), 0u);
}

TEST(ActorsStyleServiceTest, StylesAreFoundByBlueprintIndexElseDrawnAtRandom) {
    ActorsStage s;
    // Hair index 3 fits HAIR_B and HAIR_C, and the one added first wins; beard index 2 fits
    // BEARD_A alone.
    const auto specific = s.actors->SpawnClient(3, 2, eStyleColorType::Blond, eStyleColorType::Gray);
    ASSERT_TRUE(specific && specific->clientActorModel().HairStyle &&
                specific->clientActorModel().BeardStyle);
    EXPECT_EQ(specific->actorModel().ActorType(), eActorType::SpecificClient);
    // Two hair styles share index 3: the first in the system's order.
    EXPECT_EQ(specific->clientActorModel().HairStyle->ID(), "HAIR_B");
    EXPECT_EQ(specific->clientActorModel().BeardStyle->ID(), "BEARD_A");
    EXPECT_EQ(specific->clientActorModel().HairColor, eStyleColorType::Blond);
    EXPECT_EQ(specific->clientActorModel().BeardColor, eStyleColorType::Gray);

    // -1 and an index no style has draw one of the type's styles.
    salon::game::cutscenes::ActorsStyleService service(s.styles, std::make_shared<platform::Random>(9));
    for (int index : {-1, 7}) {
        const auto drawn = service.GetStyle(eStyleType::Hair, index);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->Type(), eStyleType::Hair);
    }
    // With the whole beard entry gone there is nothing to match or to draw from, so index 2, which
    // BEARD_A had before, now gives null as well.
    s.styles->styles.erase(eStyleType::Beard);
    EXPECT_EQ(service.GetStyle(eStyleType::Beard, 2), nullptr);
    EXPECT_EQ(service.GetRandomStyle(eStyleType::Beard), nullptr);
}

TEST(ClientActorControllerTest, StylesAreShownMessyOrTidyOnlyOnCommand) {
    ActorsStage s;
    // Only the hair is fixed, by index 3. The beard is left to chance, so the test looks at the
    // hair loader alone.
    const auto actor = s.actors->SpawnClient(3, -1, eStyleColorType::Red, eStyleColorType::Red);
    ASSERT_TRUE(actor && actor->Styles());
    const auto loader = actor->Styles()->Loader(eStyleType::Hair);
    ASSERT_TRUE(loader);
    EXPECT_FALSE(loader->InstanceInScene.Get());  // nothing shown at spawn
    actor->SpawnMessyStyle(eStyleType::Hair);
    ASSERT_TRUE(loader->InstanceInScene.Get());
    // The 03 in the name is the blueprint index asked for at spawn, and the ending marks the messy
    // look rather than the tidy one.
    EXPECT_NE(loader->InstanceInScene->name().find("Hair_03_disheveled"), std::string::npos);
}

}  // namespace
}  // namespace actorstest
