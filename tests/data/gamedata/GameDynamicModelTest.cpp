/*
 * Feeds JSON replies into one live model and checks what its lookups, tables and subscriptions
 * then show. The fixture ties the model to a JSON system first, then Receive wraps a fragment in a
 * reply whose "dynamicData" member already points at that model, so reading a reply updates the
 * model in place. Tests send one or more replies in a row and compare objects, order and log
 * entries across them. What a reply merges, replaces or leaves alone is the main rule under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "data/JsonServiceFixture.h"
#include "data/gamedata/GameDynamicModel.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "platform/log/LogCapture.h"

namespace data::gamedata {
namespace {

// What a server call holds: the live model under "dynamicData".
struct Reply {
    // Already set when a reply is read, so the fields land in the fixture's model. The tests query
    // that same object through their own pointer to it.
    std::shared_ptr<TemplateGameDynamicModel> dynamicData;
    template <class V>
    void Describe(V& v) {
        // This key must match the one Receive writes. The "result" member of the reply has no
        // counterpart here, and reading still succeeds.
        v("dynamicData", dynamicData);
    }
};

class GameDynamicModelTest : public ::testing::Test {
  public:
    // The members below are initialised before this body runs, so both pointers are set. Without
    // this call the model cannot read its tables, as the last test shows with an unbound model.
    GameDynamicModelTest() { model->UseJsonSystem(json); }

    // The fragment is pasted into the text as it is, so it has to be one complete JSON value. A
    // false answer does not mean an untouched model: what was read before the failure stays.
    bool Receive(const std::string& dynamicData) {
        return json->PopulateObject(R"({"result":1,"dynamicData":)" + dynamicData + "}", reply);
    }

    std::shared_ptr<core::json::JsonSystem> json = datatest::MakeJsonSystem();
    std::shared_ptr<TemplateGameDynamicModel> model = std::make_shared<TemplateGameDynamicModel>();
    // Copies the pointer above, so it has to be declared after model, since members are
    // initialised in order of declaration.
    Reply reply{model};
};

TEST_F(GameDynamicModelTest, AFreshModelHoldsOnlyAnEmptyMainCharacter) {
    ASSERT_NE(model->GetMainCharacter(), nullptr);
    EXPECT_FALSE(model->GetMainCharacter()->id.has_value());
    // The count includes the main character, while Characters() leaves it out, which is why one is
    // 1 and the other is empty.
    EXPECT_EQ(model->GetCharacterCount(), 1);
    EXPECT_TRUE(model->Characters().empty());
    EXPECT_EQ(model->GetInbox(), nullptr);
    // An absent entry answers -1, which keeps it apart from a real entry at level 0.
    EXPECT_EQ(model->GetProgressLevel("tutorial"), -1);
}

TEST_F(GameDynamicModelTest, RepliesMergeMostTablesAndReplaceSalesInboxAndFriends) {
    ASSERT_TRUE(Receive(R"({
        "characters": {"MAIN_PLAYER": {"id": "MAIN_PLAYER", "templateId": "hero", "xp": 10}, "c1": {"id": "c1"}},
        "quests": {"q1": {"id": "q1", "template_id": "t1"}, "q2": {"id": "q2", "template_id": "t2"}},
        "sales": {"s1": {"id": "s1"}, "s2": {"id": "s2"}},
        "playerChests": {"pc1": {"id": "pc1", "arena": "a1"}},
        "inbox": {"messages": {"m1": {"id": "m1"}}, "message_count": 1},
        "friends": {"friends": {"ana": {"Nick": "ana"}}, "friendsCount": 1}
    })"));
    // These are taken between the two replies, so that comparing them afterwards tells an updated
    // object from a new one.
    const auto mainCharacter = model->GetMainCharacter();
    const auto q2 = model->GetQuest("q2");
    const auto s1 = model->GetSale("s1");
    const auto inbox = model->GetInbox();
    std::vector<int> xp;
    // Subscribing does not report the current value: the list ends up as {25}, without the 10 that
    // was there at this point.
    const auto xpSubscription = mainCharacter->xp.Subscribe([&](const int& value) { xp.push_back(value); });
    std::vector<bool> completed;
    const auto completedSubscription =
        q2->is_completed.Subscribe([&](const bool& value) { completed.push_back(value); });

    ASSERT_TRUE(Receive(R"({
        "characters": {"MAIN_PLAYER": {"xp": 25}},
        "quests": {"q2": {"id": "q2", "is_completed": true}},
        "sales": {"s3": {"id": "s3"}},
        "playerChests": {"pc1": {"isOpening": true}},
        "inbox": {"messages": {"m2": {"id": "m2"}}, "message_count": 1}
    })"));
    // Merged: the same objects with the new values; a member the reply leaves out stays.
    EXPECT_EQ(model->GetMainCharacter(), mainCharacter);
    EXPECT_EQ(mainCharacter->templateId, "hero");
    EXPECT_EQ(xp, std::vector<int>{25});
    // c1 is missing from the second reply and still listed, because characters merge. MAIN_PLAYER
    // is left out of the list as the main character.
    EXPECT_EQ(model->Characters(), std::vector<std::string>{"c1"});
    // An update does not move an entry: q2 alone was sent again and q1 still comes first.
    EXPECT_EQ(model->Quests().ToVector(), (std::vector<std::string>{"q1", "q2"}));
    EXPECT_EQ(model->GetQuest("q2"), q2);
    EXPECT_EQ(q2->template_id, "t2");
    EXPECT_EQ(completed, std::vector<bool>{true});
    EXPECT_EQ(model->GetPlayerChest("pc1")->arena, "a1");
    EXPECT_TRUE(model->GetPlayerChest("pc1")->isOpening);
    // Replaced: only what the reply holds, as new objects.
    EXPECT_EQ(model->Sales().ToVector(), std::vector<std::string>{"s3"});
    EXPECT_EQ(model->GetSale("s1"), nullptr);
    EXPECT_NE(s1, nullptr);
    EXPECT_NE(model->GetInbox(), inbox);
    EXPECT_EQ(model->GetInbox()->messages.Ids().ToVector(), std::vector<std::string>{"m2"});
    // Members the reply does not carry keep their values.
    ASSERT_NE(model->friends.value, nullptr);
    EXPECT_EQ(model->friends.value->friendsCount.Value(), 1);
}

TEST_F(GameDynamicModelTest, TheMainCharacterFollowsTheMainPlayerId) {
    // "main_player" carries no id of its own. Its fields go to the character that main_player_id
    // names, so the 4 fragments land on hero7.
    ASSERT_TRUE(Receive(R"({"characters": {"hero7": {"id": "hero7"}}, "main_player_id": "hero7",
                            "main_player": {"fragments": 4}})"));
    ASSERT_NE(model->GetMainCharacter(), nullptr);
    EXPECT_EQ(model->GetMainCharacter()->id, "hero7");
    EXPECT_EQ(model->GetMainCharacter()->fragments, 4);  // updated in place through the view
    // hero7 plus the empty main character that a fresh model starts with.
    EXPECT_EQ(model->GetCharacterCount(), 2);

    // An id that matches no character gives no main character at all, with no fall back to the
    // earlier one. The 9 fragments then have no record to go to.
    ASSERT_TRUE(Receive(R"({"main_player_id": "nobody", "main_player": {"fragments": 9}})"));
    EXPECT_EQ(model->GetMainCharacter(), nullptr);
    EXPECT_EQ(model->GetCharacter("hero7")->fragments, 4);  // a view without a record is dropped
}

TEST_F(GameDynamicModelTest, LookupsByTemplateAndTheCheckedPlayerLookup) {
    ASSERT_TRUE(Receive(R"({
        "inventories": {"i1": {"id": "i1", "templateId": "bag"}, "i2": {"id": "i2", "templateId": "bag"}},
        "progress": {"tutorial": {"id": "tutorial", "currentLevel": 0}},
        "players": {"p1": {"ownedCharactersId": ["c1"]}}
    })"));
    // Two inventories share the template "bag", and the first one in the reply is the answer.
    EXPECT_EQ(model->GetInventoryByTemplateId("bag")->id, "i1");
    EXPECT_EQ(model->GetInventoryByTemplateId("box"), nullptr);
    EXPECT_EQ(model->GetProgressLevel("tutorial"), 0);
    EXPECT_NE(model->GetPlayer("p1"), nullptr);

    // Opened after the successful lookups, so the counts below cover just the two misses.
    platform::LogCapture log;
    // A missing player is logged as an error, unlike a missing item, so the count goes to 1 here
    // and stays there after GetItem.
    EXPECT_EQ(model->GetPlayer("p2"), nullptr);
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
    EXPECT_EQ(model->GetItem("nothing"), nullptr);  // other lookups answer none silently
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
}

TEST_F(GameDynamicModelTest, GameVariablesAreReadFromRepliesOnly) {
    ASSERT_TRUE(Receive(R"({"gameVariables": {
        "try_to_attribute": {"name": "try_to_attribute", "type": "string", "value": "30"},
        "offer_a": {"name": "offer_a", "type": "long", "value": " 42 "},
        "banner": {"name": "banner", "type": "image", "value": "b.png"},
        "offer_b": {"name": "offer_b", "type": "float", "value": "1,250.5"}
    }})"));
    platform::LogCapture log;
    // The text "30" would parse as a number, but the declared type decides first, so the default 0
    // comes back.
    EXPECT_EQ(model->GetVariableLong("try_to_attribute", 0), 0);
    EXPECT_TRUE(log.Contains(
        "Trying to read try_to_attribute as an int variable, it's of type string. Returning default value"));
    EXPECT_EQ(model->GetVariableLong("offer_a", 0), 42);
    EXPECT_EQ(model->GetVariableDouble("offer_b", 0.0), 1250.5);
    // Drops the mismatch entry from above, so the empty check below speaks for the absent variable
    // alone.
    log.Clear();
    EXPECT_EQ(model->GetVariableLong("absent", 7), 7);
    EXPECT_TRUE(log.Entries().empty());

    const auto offers = model->GetVariablesStartingWith("offer_");
    std::vector<std::string> names;
    for (const auto& variable : offers) names.push_back(*variable->Name);
    for (const auto& variable : offers) names.push_back(*variable->Name);  // each walk starts afresh
    EXPECT_EQ(names, (std::vector<std::string>{"offer_a", "offer_b", "offer_a", "offer_b"}));

    // A later reply updates the variable in place: its picture stays.
    const auto banner = model->GetGameVariables().find("banner")->second;
    const auto picture = std::make_shared<Sprite>(std::make_shared<Picture>());
    banner->SetFinalImage(picture);
    // Only the value is sent. The type stays "image", which the sprite lookup below still depends
    // on.
    ASSERT_TRUE(Receive(R"({"gameVariables": {"banner": {"value": "b2.png"}}})"));
    EXPECT_EQ(model->GetGameVariables().find("banner")->second, banner);
    EXPECT_EQ(banner->Value, "b2.png");
    EXPECT_EQ(model->GetVariableSprite("banner", nullptr), picture);

    // The variables are read from a reply but left out when the model is written, though the model
    // holds four of them here.
    const auto written = json->SerializeObject(*model);
    ASSERT_TRUE(written.has_value());
    EXPECT_FALSE(core::json::Json::parse(*written).contains("gameVariables"));
}

TEST_F(GameDynamicModelTest, WritersStoreAndClearKeepsTheSingleMembers) {
    // The new record has no template id set, so the lookup below can only succeed through the key
    // "own".
    model->SetProgress("own", std::make_shared<records::quests::ProgressDynamicModel>());
    EXPECT_NE(model->GetProgressByTemplateId("own"), nullptr);
    model->SetPlayerChest("pc", std::make_shared<records::templates::ChestDynamicModel>());
    // Removing a key that is not there has no effect and is not an error.
    model->RemoveSale("absent");
    EXPECT_EQ(model->GetPlayerChestsCount(), 1);

    ASSERT_TRUE(
        Receive(R"({"main_player_id": "MAIN_PLAYER", "inbox": {"message_count": 2}, "quests": {"q": {}}})"));
    // Empties the tables, including the main character a fresh model starts with, so the character
    // count drops to 0 rather than 1. Single members such as the id and the inbox survive.
    model->Clear();
    EXPECT_EQ(model->GetCharacterCount(), 0);
    EXPECT_EQ(model->GetQuestsCount(), 0);
    EXPECT_EQ(model->GetPlayerChestsCount(), 0);
    EXPECT_EQ(model->main_player_id, "MAIN_PLAYER");
    ASSERT_NE(model->GetInbox(), nullptr);
    EXPECT_EQ(model->GetInbox()->message_count.Value(), 2);
}

TEST_F(GameDynamicModelTest, AFailedReplyKeepsWhatWasMergedBeforeIt) {
    platform::LogCapture log;
    // An object cannot be read as a quantity, so the reply fails at i1. Player p1 was stored by
    // then and remains, while the broken item is not added.
    EXPECT_FALSE(Receive(R"({"players": {"p1": {}}, "items": {"i1": {"quantity": {"many": true}}}})"));
    EXPECT_EQ(model->GetPlayerCount(), 1);
    EXPECT_EQ(model->GetItemCount(), 0);
    EXPECT_GE(log.Count(platform::LogType::Error), 1);

    // Without the JSON service a reply cannot be read: it fails instead of silently losing the tables.
    auto unbound = std::make_shared<TemplateGameDynamicModel>();
    // This model never got UseJsonSystem. The players table is of the same form as the one that
    // was read above, so the missing binding is what makes it fail.
    Reply other{unbound};
    EXPECT_FALSE(json->PopulateObject(R"({"dynamicData": {"players": {"p1": {}}}})", other));
}

}  // namespace
}  // namespace data::gamedata
