/*
 * Runs the cards module as its installer wires it, against a scripted server, to pin how card
 * state is read and how pack openings end. CardsRig joins in-memory card data, a recording bonus
 * port and a recording event listener to a real spin system. The card tests change the data and
 * then refresh, because the card models take in new state only at a refresh. The opener tests
 * queue a reply, open a pack and step frames until the operation is done, then check the result,
 * the events and that the opener is free again.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "data/ServerLayerRig.h"
#include "data/records/templates/GachaSpinStaticModel.h"
#include "data/server/ServerTimeController.h"
#include "modules/bonus/BonusSystem.h"
#include "modules/cards/CardPacksOpenerService.h"
#include "modules/cards/CardsService.h"
#include "modules/wiring/CardsModuleInstaller.h"
#include "platform/log/Log.h"
#include "services/purchases/GachaSpinSystem.h"

namespace modules::cards {
namespace {

// Both the scripted replies and the count of sent requests use this route, so they refer to the
// same call.
constexpr const char* kRoute = "/Spin/Launch";

// Ids, definitions and states are kept apart, so a test can list a card that has no definition or
// no saved state. A lookup that finds nothing returns null.
struct CardData : Secondary::ICardsDataService {
    std::vector<std::string> CardIds() const override { return ids; }
    std::shared_ptr<const CardDynamicModel> FindCardDynamicModel(const std::string& id) const override {
        const auto found = states.find(id);
        return found == states.end() ? nullptr : found->second;
    }
    std::shared_ptr<const CardStaticModel> FindCardStaticModel(const std::string& id) const override {
        const auto found = definitions.find(id);
        return found == definitions.end() ? nullptr : found->second;
    }
    // Call it once for an id: a second call would replace the definition but list the id twice.
    // The fragments table has three entries although maxLevel is 5, so the higher levels fall back
    // on the last entry.
    void AddCard(const std::string& id, const std::string& bonusId) {
        auto card = std::make_shared<CardStaticModel>();
        card->id = id;
        card->bonusId = bonusId;
        card->maxLevel = 5;
        card->fragmentsToLevelUp = {10, 20, 40};
        definitions[id] = card;
        ids.push_back(id);
    }
    // Stores a new record instead of editing the old one, so a test sees the change in the card
    // model only after RefreshCards.
    void SetState(const std::string& id, int level, int tokens) {
        auto state = std::make_shared<CardDynamicModel>();
        state->id = id;
        state->level = level;
        state->tokens = tokens;
        states[id] = state;
    }
    std::vector<std::string> ids;
    std::map<std::string, std::shared_ptr<const CardStaticModel>> definitions;
    std::map<std::string, std::shared_ptr<const CardDynamicModel>> states;
};

// One object plays the model source, the applicator factory and the applicator, so every applied
// bonus ends up in the single `applied` list whichever card it came from.
struct Bonuses : bonus::Secondary::IBonusStaticModelsService,
                 bonus::Secondary::IBonusApplicatorFactory,
                 bonus::Secondary::IBonusApplicator {
    std::vector<std::string> BonusStaticIds() const override { return {"speed"}; }
    std::shared_ptr<const bonus::BonusStaticModel> GetStaticModel(const std::string& id) const override {
        if (id != "speed") return nullptr;
        auto model = std::make_shared<bonus::BonusStaticModel>();
        model->id = id;
        model->maxLevel = 5;
        // Each entry equals its index, so an applied value can be read as the card's level: a card
        // at level 2 records 2.0.
        model->bonus = {0, 1, 2, 3, 4, 5};
        return model;
    }
    std::shared_ptr<bonus::Secondary::IBonusApplicator> Create(const bonus::BonusStaticModel&) override {
        // The aliasing constructor with an empty owner gives a pointer that owns nothing. The
        // applicator is this very object, so an owning pointer made from `this` would delete it a
        // second time. The price is that Bonuses must outlive every applicator handed out, which
        // the rig's own member sees to.
        return std::shared_ptr<bonus::Secondary::IBonusApplicator>(std::shared_ptr<void>(), this);
    }
    void Apply(const bonus::BonusModel& model) override { applied.push_back(model.CurrentBonus()); }
    void Remove(const bonus::BonusModel&) override {}
    std::vector<float> applied;
};

// Turns each callback into one line, so a test can compare the order, the pack id and the error
// code in one go.
struct Listener : Secondary::ICardsEventsListener {
    void OnCardPackOpeningPreparationStarted(const std::string& id) override {
        events.push_back("started " + id);
    }
    void OnCardPackOpeningPreparationFinished(const CardPackOpeningResult& r) override {
        events.push_back("finished " + r.cardPackId);
    }
    void OnCardPackOpeningPreparationFailed(const CardPackOpeningResult& r) override {
        events.push_back("failed " + r.cardPackId + " " + std::to_string(r.errorCode));
    }
    std::vector<std::string> events;
};

// Builds the whole module in its constructor, but leaves Initialize to the test, so that card
// states can be set before the cards are first created.
struct CardsRig {
    CardsRig() {
        server.User()->id_user = "u-1";
        server.User()->resources["gems"] = 1000;
        server.userController->Show(server.User());
        server.Frame();
        const auto time = server.container->Resolve<data::server::ServerTimeController>();
        auto spin = std::make_shared<data::records::templates::GachaSpinStaticModel>();
        spin->active = true;
        // The spin's window is set around the server's clock, from 100 seconds before it to 10,000
        // seconds after, so the spin stays open however many frames a test steps through.
        spin->start_date = platform::DateTime::FromUnixSeconds(time->GetServerTime().ToUnixSeconds() - 100);
        spin->end_date = platform::DateTime::FromUnixSeconds(time->GetServerTime().ToUnixSeconds() + 10'000);
        spin->resource = "gems";
        spin->amount = 1;
        // This is the one spin the rig defines. Opening any other pack id is refused without a
        // server reply.
        server.StaticData()->SetGachaSpin("pack", spin);
        gacha = std::make_shared<services::purchases::GachaSpinSystem>(
            server.StaticData(), time, server.userController.weak().lock(), server.Factory());
        data->AddCard("cut", "speed");
        data->AddCard("wash", "speed");
        bonusSystem = std::make_shared<bonus::BonusSystem>(bonuses, bonuses, nullptr);
        auto& c = *container;
        // The ports are bound before the installer runs and the container is finalized, and the
        // services are resolved only after that.
        c.Bind<services::purchases::GachaSpinSystem>().FromInstance(gacha);
        c.Bind<platform::TaskRunner>().FromInstance(tasks);
        c.Bind<bonus::Primary::IBonusSystem>().FromInstance(
            std::static_pointer_cast<bonus::Primary::IBonusSystem>(bonusSystem));
        c.Bind<Secondary::ICardsDataService>().FromInstance(
            std::static_pointer_cast<Secondary::ICardsDataService>(data));
        c.Bind<Secondary::ICardsEventsListener>().FromInstance(
            std::static_pointer_cast<Secondary::ICardsEventsListener>(listener));
        wiring::CardsModuleInstaller installer;
        c.Install(installer);
        c.Finalize();
        cards = c.Resolve<Primary::ICardsService>();
        // The cast gives null if the installer ever binds another implementation, and the opener
        // tests would then fail at their first use of it.
        opener = std::dynamic_pointer_cast<CardPacksOpenerService>(
            c.Resolve<Secondary::ICardPacksOpenerService>());
    }

    // Starts an opening that awaits its task; the result lands in `results` under the pack's number.
    void Open(int number) {
        // The coroutine keeps the operation in a local across the await, so the operation lives
        // until its result has been copied out.
        tasks->Run([this, number](platform::TaskOperation<void>&) -> platform::Routine {
            const auto opening = opener->OpenCardPack("pack");
            co_await opening;
            // emplace keeps the first result stored under a number, so each opening in a test
            // needs a number of its own.
            results.emplace(number, opening->Get());
        });
    }

    // Declared first and so destroyed last: the task runner uses this engine's routines and the
    // container takes the server's container as its parent.
    servertest::ServerLayerRig server;
    std::shared_ptr<services::purchases::GachaSpinSystem> gacha;
    std::shared_ptr<platform::TaskRunner> tasks =
        std::make_shared<platform::TaskRunner>(server.engine.routines(), "Cards");
    std::shared_ptr<CardData> data = std::make_shared<CardData>();
    std::shared_ptr<Bonuses> bonuses = std::make_shared<Bonuses>();
    std::shared_ptr<bonus::BonusSystem> bonusSystem;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::shared_ptr<platform::DiContainer> container =
        std::make_shared<platform::DiContainer>(server.container.get());
    std::shared_ptr<Primary::ICardsService> cards;
    std::shared_ptr<CardPacksOpenerService> opener;
    std::map<int, CardPackOpeningResult> results;
};

// Levels outside the table are held to its nearest end: -3 reads index 0 and gives 10, while 5
// reads the last index and gives 40. An empty table has no end to hold to and gives zero.
TEST(CardModel, FragmentsTableIsReadByLevelAndHeldToItsEnds) {
    auto definition = std::make_shared<CardStaticModel>();
    definition->fragmentsToLevelUp = {10, 20, 40};
    CardModel card(definition);
    const std::vector<std::pair<int, int>> cases = {{-3, 10}, {0, 10}, {1, 20}, {2, 40}, {5, 40}};
    for (const auto& [level, fragments] : cases) {
        EXPECT_EQ(card.GetRequiredFragmentsForLevel(level), fragments) << "level " << level;
    }
    card.level = 1;
    EXPECT_EQ(card.FragmentsRequiredForNextLevel(), 20);
    EXPECT_EQ(CardModel(std::make_shared<CardStaticModel>()).GetRequiredFragmentsForLevel(2), 0);
    EXPECT_EQ(CardModel::GetValueFromArray(std::vector<float>{}, 1), 0.0f);
}

// When prices are present they win over fragmentsToLevelUp, even if that leaves the table empty.
// Only the first row counts: 2.5 rounds to 2, 3.5 to 4 and 1.2 to 1, and the row with 9 is
// ignored. Without prices the fragments stay as read.
TEST(CardStaticModel, PricesRebuildTheFragmentsFromTheirFirstRowRoundingHalvesToEven) {
    const auto json = datatest::MakeJsonSystem();
    struct Case {
        const char* document;
        std::vector<int> fragments;
    };
    const std::vector<Case> cases = {
        {R"({"id":"c","fragmentsToLevelUp":[7]})", {7}},
        {R"({"id":"c","fragmentsToLevelUp":[7],"prices":[[2.5,3.5,1.2],[9]]})", {2, 4, 1}},
        {R"({"id":"c","prices":[[],[9]]})", {}},
        {R"({"id":"c","fragmentsToLevelUp":[7],"prices":[]})", {}},
    };
    for (const auto& c : cases) {
        const auto card = json->DeserializeObject<CardStaticModel>(c.document);
        ASSERT_TRUE(card) << c.document;
        EXPECT_EQ(card->fragmentsToLevelUp, c.fragments) << c.document;
    }
    const auto card =
        json->DeserializeObject<CardStaticModel>(R"({"id":"c","icon":"i","bonus":"b","max_level":3})");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->iconName, "i");
    EXPECT_EQ(card->bonusId, "b");
    EXPECT_EQ(card->maxLevel, 3);
    // The fallback text itself contains the searched word, so a failed serialization fails this
    // check too instead of passing as an empty string.
    EXPECT_EQ(json->SerializeObject(*card).value_or("prices").find("prices"), std::string::npos);
}

TEST(CardsService, CardsReadTheirStateAtEveryRefreshAndOnlyLevelledCardsApplyTheirBonus) {
    CardsRig rig;
    rig.data->SetState("cut", 2, 7);
    rig.data->AddCard("ghost", "speed");
    // The id stays in the list while its definition goes, which is the mismatch Initialize has to
    // cope with.
    rig.data->definitions.erase("ghost");
    rig.cards->Initialize();

    ASSERT_TRUE(rig.cards->Find("cut"));
    EXPECT_FALSE(rig.cards->Find("ghost")) << "a card without a definition is left out";
    EXPECT_EQ(rig.cards->Find("cut")->Model->level, 2);
    EXPECT_EQ(rig.cards->Find("cut")->Model->fragments, 7);
    // No state was ever set for this card, so its model stays at level 0.
    EXPECT_EQ(rig.cards->Find("wash")->Model->level, 0);
    // Creating a card refreshes it, and so does the refresh that ends Initialize.
    EXPECT_EQ(rig.bonuses->applied, std::vector<float>({2.0f, 2.0f})) << "only the levelled card applies";

    rig.data->SetState("cut", 3, 0);
    rig.data->SetState("wash", 0, 4);
    rig.cards->RefreshCards();
    // The refresh adds a single 3.0 for the card now at level 3. The other card has gained 4
    // tokens but is still at level 0, so it adds nothing.
    EXPECT_EQ(rig.bonuses->applied, std::vector<float>({2.0f, 2.0f, 3.0f}));
    EXPECT_EQ(rig.cards->Find("wash")->Model->fragments, 4);

    const auto levelled = rig.cards->Find([](const CardController& c) { return c.Model->level > 0; });
    ASSERT_EQ(levelled.size(), 1u);
    EXPECT_EQ(levelled[0]->id, "cut");
    EXPECT_EQ(rig.cards->Find([](const CardController&) { return true; }).size(), 2u);
    rig.cards->Dispose();
    EXPECT_FALSE(rig.cards->Find("cut"));
}

// Each prize takes a slot in `cards` in reply order, with null for an unknown id, so slots still
// line up with prizes. The maps add up by card: the two prizes of 3 and 4 give 7, and the unknown
// id gets no entry.
TEST(CardPacksOpener, PrizesFillOneSlotEachAndTheMapsOnlyForKnownCards) {
    CardsRig rig;
    rig.cards->Initialize();
    rig.server.Reply(kRoute, R"({"result":1,"prizes":[{"type":"CARD","json":"cut","value":3},
        {"type":"CARD","json":"nope","value":5},{"type":"CARD","json":"cut","value":4},
        {"type":"CARD","json":"wash","value":2}]})");
    rig.Open(1);
    rig.server.FramesUntil([&] { return rig.results.contains(1); });
    ASSERT_TRUE(rig.results.contains(1));
    const auto& result = rig.results.at(1);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.errorCode, 0);
    ASSERT_EQ(result.cards.size(), 4u);
    EXPECT_EQ(result.cards[0], rig.cards->Find("cut")->Model);
    EXPECT_EQ(result.cards[1], nullptr);
    EXPECT_EQ(result.cardFragments, (std::map<std::string, int>{{"cut", 7}, {"wash", 2}}));
    // Known cards get an entry even when nothing is left over, so a reader of these maps finds a
    // zero rather than a missing key.
    EXPECT_EQ(result.extraValue, (std::map<std::string, int>{{"cut", 0}, {"wash", 0}}));
    EXPECT_EQ(result.extraGems, (std::map<std::string, int>{{"cut", 0}, {"wash", 0}}));
    EXPECT_EQ(rig.cards->Find("cut")->Model->fragments, 0) << "the models wait for the next refresh";
    EXPECT_EQ(rig.listener->events, (std::vector<std::string>{"started pack", "finished pack"}));
    EXPECT_FALSE(rig.opener->IsWaitingResponse());
}

// Whether the spin succeeds, goes unanswered or is refused before it is sent, the operation
// completes with a value. Failure is told by `success` and `errorCode`, not by a failed operation.
TEST(CardPacksOpener, EveryOutcomeReleasesTheOpener) {
    struct Case {
        const char* name;
        std::optional<std::string> reply;  // none: the server never answers
        std::string pack = "pack";
        bool success;
        int errorCode;
    };
    const std::vector<Case> cases = {
        {"a success without prizes", R"({"result":1})", "pack", true, 0},
        {"a server error", std::nullopt, "pack", false, 2},
        {"a local refusal", std::nullopt, "no_such_pack", false, 703},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardsRig rig;
        rig.cards->Initialize();
        if (c.reply) rig.server.Reply(kRoute, *c.reply);
        const auto opening = rig.opener->OpenCardPack(c.pack);
        // The unanswered case is done only once the request gives up, so it needs many more frames
        // than the others.
        rig.server.FramesUntil([&] { return opening->isDone(); }, 5000);
        ASSERT_TRUE(opening->isDone());
        ASSERT_FALSE(opening->failed());
        // Points into the operation's own storage, so it is valid only while `opening` is held.
        const auto result = &opening->value();
        EXPECT_EQ(result->success, c.success);
        EXPECT_EQ(result->errorCode, c.errorCode);
        EXPECT_TRUE(result->cards.empty());
        EXPECT_TRUE(result->cardFragments.empty());
        EXPECT_FALSE(rig.opener->IsWaitingResponse());
        EXPECT_EQ(rig.listener->events.back(),
                  c.success ? "finished " + c.pack : "failed " + c.pack + " " + std::to_string(c.errorCode));
    }
}

// Stopping the runner must fail the pending opening and free the opener at once, before another
// frame runs.
TEST(CardPacksOpener, AStoppedOpeningReleasesTheOpenerAndItsLateAnswerIsIgnored) {
    CardsRig rig;
    rig.cards->Initialize();
    const auto first = rig.opener->OpenCardPack("pack");
    ASSERT_TRUE(rig.opener->IsWaitingResponse());
    rig.tasks->StopAll();
    EXPECT_TRUE(first->failed());
    EXPECT_FALSE(rig.opener->IsWaitingResponse());
    // Replies are used up in order. This one goes to the abandoned first request and the next to
    // the second, so any `cut` in the second result would mean the late answer had leaked into it.
    rig.server.Reply(kRoute, R"({"result":1,"prizes":[{"json":"cut","value":1}]})");
    rig.server.Reply(kRoute, R"({"result":1,"prizes":[{"json":"wash","value":9}]})");
    rig.Open(2);
    rig.server.FramesUntil([&] { return rig.results.contains(2); });
    ASSERT_TRUE(rig.results.contains(2));
    EXPECT_EQ(rig.results.at(2).cardFragments, (std::map<std::string, int>{{"wash", 9}}));
}

// The second opening is accepted while the first still runs, but its spin must wait for the first
// result.
TEST(CardPacksOpener, TwoPacksBackToBackRunOneSpinAtATime) {
    CardsRig rig;
    rig.cards->Initialize();
    rig.server.Reply(kRoute, R"({"result":1,"prizes":[{"json":"cut","value":1}]})");
    rig.server.Reply(kRoute, R"({"result":1,"prizes":[{"json":"wash","value":2}]})");
    std::vector<double> launchedAt;
    // The launch is visible from outside only through its log line, so the sink notes the engine
    // time at each one.
    const auto sink = platform::Log::Subscribe([&](platform::LogType, const std::string& line) {
        if (line.starts_with("#Cards# Launching spin"))
            launchedAt.push_back(rig.server.engine.clock().time());
    });
    const auto first = rig.opener->OpenCardPack("pack");
    const auto second = rig.opener->OpenCardPack("pack");
    EXPECT_EQ(launchedAt.size(), 1u) << "the second opening waits";
    rig.server.Frame();
    EXPECT_EQ(rig.server.SentTo(kRoute).size(), 1u);
    double firstDoneAt = -1;
    rig.server.FramesUntil([&] {
        // Keeps the time of the first frame on which the first opening is seen done; later frames
        // leave it alone.
        if (firstDoneAt < 0 && first->isDone()) firstDoneAt = rig.server.engine.clock().time();
        return second->isDone();
    });
    ASSERT_TRUE(second->isDone());
    EXPECT_EQ(first->Get().cardFragments.count("cut"), 1u);
    EXPECT_EQ(second->Get().cardFragments.count("wash"), 1u);
    ASSERT_EQ(launchedAt.size(), 2u);
    EXPECT_GE(launchedAt[1], firstDoneAt) << "launched only once the first result came back";
    // Bounds the wait from above as well, at half a second plus one frame at 60 frames a second.
    // If the first result came at 1.0, the second launch must fall between 1.0 and about 1.517.
    EXPECT_LE(launchedAt[1] - firstDoneAt, 0.5 + 1.0 / 60);
}

}  // namespace
}  // namespace modules::cards
