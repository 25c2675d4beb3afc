// The actors system: spawning through its ports, the client actors' styles and colours, finding and
// despawning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/values/Random.h"
#include "salon/rules/actors/ActorController.h"
#include "salon/rules/actors/ActorsSystem.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"

namespace salon::rules {
namespace {

// The id is derived from the type, so "StoryActor" gives "RECORD_StoryActor". The record comes
// back as a pointer to const, the form the actor models are built with here.
std::shared_ptr<const modules::people::PeopleStaticModel> Record(const std::string& type) {
    auto record = std::make_shared<VeskoPeopleStaticModel>();
    record->id = "RECORD_" + type;
    record->type = type;
    return record;
}

// Makes actors with rising ids and records what it is asked.
struct FakeSpawns : Secondary::IActorsSpawnService {
    // Both spawn methods draw from this one counter, so a story actor and a client never share an
    // id. The first actor made gets 10 and the second 11, which leaves 77 and 99 free as ids that
    // were never handed out.
    int nextId = 10;
    // When set, both spawn methods give null. The call is recorded before this is looked at, and
    // no id is used up.
    bool fail = false;
    std::vector<std::string> calls;
    std::shared_ptr<ActorController> Spawn(eActorType type, eDialogCharacterType name) override {
        calls.push_back("spawn " + std::to_string(static_cast<int>(type)) + " " +
                        std::to_string(static_cast<int>(name)));
        if (fail) return nullptr;
        auto actor = std::make_shared<ActorController>(
            std::make_unique<ActorModel>(nextId++, Record("StoryActor")), ActorController::Services{});
        // The model's constructor takes only the id and the record, so type and name are filled in
        // afterwards, before the caller sees the actor.
        actor->actorModel().SetActorType(type);
        actor->actorModel().SetActorName(name);
        return actor;
    }
    // Hair and beard are style indexes, with -1 for one left to chance. The colours go straight
    // onto the model, so a test can read back which colours the system finally asked for.
    std::shared_ptr<ClientActorController> SpawnClient(int hair, int beard, eStyleColorType hairColor,
                                                       eStyleColorType beardColor) override {
        calls.push_back("client " + std::to_string(hair) + " " + std::to_string(beard));
        if (fail) return nullptr;
        auto actor = std::make_shared<ClientActorController>(
            std::make_unique<ClientActorModel>(nextId++, Record("ClientActor")), ActorController::Services{});
        actor->clientActorModel().HairColor = hairColor;
        actor->clientActorModel().BeardColor = beardColor;
        return actor;
    }
    void Despawn(ActorController& actor) override {
        calls.push_back("despawn " + std::to_string(actor.Id()));
    }
};

// Answers "<type> <index>" style requests with distinct controllers.
struct FakeStyles : Secondary::IActorsStyleService {
    std::vector<std::string> calls;
    // The request is noted and the answer is null, so the tests judge the indexes and their order,
    // and the system has to accept a client without style controllers.
    std::shared_ptr<StyleController> GetStyle(eStyleType type, int index) override {
        calls.push_back(std::string(type == eStyleType::Hair ? "hair " : "beard ") + std::to_string(index));
        return nullptr;
    }
    std::shared_ptr<StyleController> GetRandomStyle(eStyleType) override { return nullptr; }
};

struct ActorsSystemTest : ::testing::Test {
    std::shared_ptr<FakeSpawns> spawns = std::make_shared<FakeSpawns>();
    std::shared_ptr<FakeStyles> styles = std::make_shared<FakeStyles>();
    // Declared after spawns and styles because its initializer copies both pointers, and members
    // are initialized in the order of declaration.
    ActorsSystem system{spawns, styles, std::make_shared<platform::Random>(42)};
};

// Passed-in colours are replaced only when hair and beard are both -1. With hair 3 and beard -1
// the beard style is still random, yet the client stays Blond and Gray.
TEST_F(ActorsSystemTest, ClientActorsKeepTheirColoursUnlessBothStylesAreLeftToChance) {
    struct Case {
        const char* name;
        int hair, beard;
        bool colorsDrawn;
    };
    for (const Case& c : {Case{"random client", -1, -1, true}, Case{"hair chosen", 3, -1, false},
                          Case{"beard chosen", -1, 2, false}}) {
        SCOPED_TRACE(c.name);
        styles->calls.clear();
        // Each case gets its own system and a new generator seeded with 42, so draws made in one
        // case cannot shift the colours expected in the next.
        ActorsSystem local{spawns, styles, std::make_shared<platform::Random>(42)};
        const auto actor = local.SpawnClient(c.hair, c.beard, eStyleColorType::Blond, eStyleColorType::Gray);
        ASSERT_TRUE(actor);
        // Both styles are asked for in every case, hair first, and a -1 is handed on unchanged as
        // "hair -1" or "beard -1".
        EXPECT_EQ(styles->calls, (std::vector<std::string>{"hair " + std::to_string(c.hair),
                                                           "beard " + std::to_string(c.beard)}));
        // An equal seed replays the system's draws. This holds only while the system draws the
        // hair colour first, the beard colour second and nothing before them from its generator,
        // so a new draw in SpawnClient would break the random case.
        platform::Random same(42);
        const auto hair = c.colorsDrawn ? GetRandomColor(same) : eStyleColorType::Blond;
        const auto beard = c.colorsDrawn ? GetRandomColor(same) : eStyleColorType::Gray;
        EXPECT_EQ(actor->clientActorModel().HairColor, hair);
        EXPECT_EQ(actor->clientActorModel().BeardColor, beard);
        EXPECT_EQ(local.Find(actor->Id()), actor);
    }
}

// The story actor gets id 10 and the client id 11, both in one list. The list must shrink by
// exactly the actor that is despawned.
TEST_F(ActorsSystemTest, SpawnedActorsAreListedFoundByIdAndDespawnedThroughTheSpawnService) {
    const auto story = system.Spawn(eActorType::Story, eDialogCharacterType::MAYOR);
    const auto client = system.SpawnClient(-1, -1, eStyleColorType::Red, eStyleColorType::Red);
    ASSERT_TRUE(story && client);
    EXPECT_EQ(system.Actors().size(), 2u);
    EXPECT_EQ(system.Find(story->Id()), story);
    EXPECT_EQ(system.Find(99), nullptr);

    system.Despawn(*story);
    EXPECT_EQ(system.Find(story->Id()), nullptr);
    EXPECT_EQ(system.Actors().size(), 1u);

    // One the list never held still goes through the spawn service.
    auto owned = std::make_shared<ActorController>(std::make_unique<ActorModel>(77, Record("StoryActor")),
                                                   ActorController::Services{});
    system.Despawn(*owned);
    EXPECT_EQ(spawns->calls.back(), "despawn 77");
    EXPECT_EQ(system.Actors().size(), 1u);

    // Only the client is still listed here, so the last recorded call has to be its own "despawn
    // 11".
    system.Dispose();
    EXPECT_TRUE(system.Actors().empty());
    EXPECT_EQ(spawns->calls.back(), "despawn " + std::to_string(client->Id()));
}

TEST_F(ActorsSystemTest, AnActorThatCouldNotBeMadeIsLoggedAndNotListed) {
    spawns->fail = true;
    // The capture has to exist before the spawns, since the messages checked below are written
    // during them.
    platform::LogCapture log;
    EXPECT_EQ(system.Spawn(eActorType::Story, eDialogCharacterType::NONE), nullptr);
    EXPECT_EQ(system.SpawnClient(1, 1, eStyleColorType::Red, eStyleColorType::Red), nullptr);
    EXPECT_TRUE(system.Actors().empty());
    // The message carries the number behind the enum value, so renumbering eActorType::Story
    // changes the expected text.
    EXPECT_TRUE(log.Contains("#CutScene# An actor of type 5 could not be spawned"));
    EXPECT_TRUE(log.Contains("#CutScene# A client actor could not be spawned"));
    // Styles are looked up only after the spawn service has delivered a client, so a failed spawn
    // leaves no style requests behind.
    EXPECT_TRUE(styles->calls.empty());
}

}  // namespace
}  // namespace salon::rules
