// The salon's side of the cards module: card definitions and the player's card records, the screens that
// end an opening, and the spins the shop throws.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "modules/cards/CardPackOpeningResult.h"
#include "modules/cards/Primary/ICardsService.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/routines/TaskRunner.h"
#include "salon/game/cards/CardModelFactory.h"
#include "salon/game/cards/CardsDataService.h"
#include "salon/game/cards/CardsEventsListener.h"
#include "salon/game/cards/VeskoGachaSpinService.h"
#include "salon/game/root/IBlockingPopups.h"
#include "salon/game/root/IGachaMenuController.h"
#include "salon/game/root/IGameScreens.h"
#include "salon/game/root/VeskoGameDynamicModel.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::cards {
namespace {

using modules::cards::CardPackOpeningResult;
using Trace = std::vector<std::string>;

// A good opening without prizes (a bare "{}" would pick the error code).
CardPackOpeningResult Opened(const std::string& pack) {
    return CardPackOpeningResult(pack, std::vector<std::shared_ptr<modules::cards::CardModel>>{});
}

std::shared_ptr<modules::cards::CardStaticModel> Card(const std::string& id) {
    auto card = std::make_shared<modules::cards::CardStaticModel>();
    card->id = id;
    return card;
}

// The popups as the flows see them: each step is written down; a hide ends at once.
class RecordingPopups final : public IBlockingPopups {
  public:
    explicit RecordingPopups(Trace& trace) : trace_(trace) {}
    void ShowLoading(std::function<void()> onShown) override {
        trace_.push_back("show loading");
        // The callback runs inside this call, with no frame between, and after the step is written
        // down, so whatever it sets off is traced later than "show loading". An empty function is
        // accepted.
        if (onShown) onShown();
    }
    void HideLoading(std::function<void()> onHidden) override {
        trace_.push_back("hide loading");
        if (onHidden) onHidden();
    }
    void ShowError(const std::string& title, const std::string& description, const std::string& button,
                   const std::string& sheet) override {
        trace_.push_back("error " + title + " " + description + " " + button + " " + sheet);
    }

  private:
    // Shared by reference with the other fakes of a rig, which is what puts the steps of different
    // objects in one order. The trace must outlive this object, so the rigs declare it ahead of
    // the fakes.
    Trace& trace_;
};

// Plays the result screen. The listener hands it the opening's result and goes by the returned
// bool to decide whether to show it.
class FakeGachaMenu final : public IGachaMenuController {
  public:
    explicit FakeGachaMenu(Trace& trace) : trace_(trace) {}
    bool SetData(const CardPackOpeningResult& result) override {
        trace_.push_back("set data " + result.cardPackId);
        handed = result;
        return gainedFragments;
    }
    void Show() override { trace_.push_back("show gacha"); }

    bool gainedFragments = true;
    CardPackOpeningResult handed;

  private:
    Trace& trace_;
};

class RecordingScreens final : public IGameScreens {
  public:
    explicit RecordingScreens(Trace& trace) : trace_(trace) {}
    void RefreshHeader() override { trace_.push_back("refresh header"); }
    void RefreshHeaderGems() override { trace_.push_back("refresh header gems"); }
    void RefreshOpenScreens() override {}
    void RefreshUpgradeableWidget() override {}
    void RefreshShop() override { trace_.push_back("refresh shop"); }

  private:
    Trace& trace_;
};

// A cards service whose openings end as the test says, a frame after they start.
class ScriptedCards final : public modules::cards::Primary::ICardsService {
  public:
    ScriptedCards(Trace& trace, std::shared_ptr<platform::TaskRunner> tasks)
        : trace_(trace), tasks_(std::move(tasks)) {}
    void Initialize() override {}
    void Dispose() override {}
    void RefreshCards() override { trace_.push_back("refresh cards"); }
    [[nodiscard]] std::shared_ptr<modules::cards::CardController> Find(const std::string&) const override {
        return nullptr;
    }
    [[nodiscard]] std::vector<std::shared_ptr<modules::cards::CardController>> Find(
        const Filter&) const override {
        return {};
    }
    using ICardsService::Find;
    // Gives one of three endings: a task that has failed and carries no result, a result with an
    // error code, or a good result without cards. The call is traced first, so even a failed
    // opening leaves its "open" step.
    [[nodiscard]] platform::Task<CardPackOpeningResult> OpenCardsPackAsync(const std::string& id) override {
        trace_.push_back("open " + id);
        // Checked before `succeed`, which then has no effect. The failed task is returned at once,
        // without passing through the runner.
        if (failTask) return platform::FailedTask<CardPackOpeningResult>("stopped");
        const CardPackOpeningResult result = succeed ? Opened(id) : CardPackOpeningResult(id, 5);
        // The routine outlives this call, so it gets its own copy of the result and not a
        // reference to the local.
        return tasks_->Run<CardPackOpeningResult>(
            [result](platform::TaskOperation<CardPackOpeningResult>& task) -> platform::Routine {
                // Holds the result back for a frame. Without this wait the test could not rely on
                // seeing the spin stand still after "open card_pack".
                co_await platform::NextFrame{};
                task.Complete(result);
            });
    }

    bool succeed = true;
    bool failTask = false;

  private:
    Trace& trace_;
    std::shared_ptr<platform::TaskRunner> tasks_;
};

// --- Cards data ---

struct CardsDataRig {
    // The service member is already built when this body runs. The cards added here still reach it
    // because it shares the models and does not copy the table.
    CardsDataRig() {
        dynamicModel->UseJsonSystem(json);
        // Inserted out of alphabetical order, so that a table which sorted its keys would give
        // card_a first and fail the order check.
        for (const char* id : {"card_b", "card_a", "card_c"}) staticModel->cards[id] = Card(id);
    }
    std::shared_ptr<core::json::JsonSystem> json = std::make_shared<core::json::JsonSystem>(nullptr);
    std::shared_ptr<VeskoGameStaticModel> staticModel = std::make_shared<VeskoGameStaticModel>();
    std::shared_ptr<VeskoGameDynamicModel> dynamicModel = std::make_shared<VeskoGameDynamicModel>();
    CardsDataService service{staticModel, dynamicModel};
};

TEST(CardsDataServiceTest, ListsTheStaticCardsInTableOrderAndFindsTheirDefinitions) {
    CardsDataRig rig;
    EXPECT_EQ(rig.service.CardIds(), (std::vector<std::string>{"card_b", "card_a", "card_c"}));
    EXPECT_EQ(rig.service.FindCardStaticModel("card_a"), rig.staticModel->cards["card_a"]);
    // An unknown id gives null here, while a lookup of the player's record makes one on demand, as
    // the next test shows.
    EXPECT_EQ(rig.service.FindCardStaticModel("missing"), nullptr);
    EXPECT_TRUE(CardsDataService(nullptr, nullptr).CardIds().empty());
}

TEST(CardsDataServiceTest, ACardNeverOwnedGetsALevelZeroRecordThatLaterRepliesUpdateInPlace) {
    CardsDataRig rig;
    const auto record = rig.service.FindCardDynamicModel("card_a");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, "card_a");
    EXPECT_EQ(record->templateId, "card_a");
    EXPECT_EQ(record->level, 0);
    EXPECT_EQ(record->tokens, 0);
    // The lookup itself stored the record, and only for the card asked for: one entry, though the
    // static table has three cards.
    ASSERT_EQ(rig.dynamicModel->cards.size(), 1u);
    EXPECT_EQ(rig.service.FindCardDynamicModel("card_a"), record) << "made once";

    // A spin's reply merges into the record the card already reads.
    ASSERT_TRUE(rig.json->PopulateObject(R"({"premiumResearches":{"card_a":{"level":1,"tokens":2}}})",
                                         *rig.dynamicModel));
    // The pointer was taken before the reply, so new values seen through it prove that the merge
    // filled the same record. Had the merge put a new object in the table, the old one would still
    // read level 0. The reply's key "premiumResearches" is the JSON name of the cards table.
    EXPECT_EQ(record->level, 1);
    EXPECT_EQ(record->tokens, 2);
}

TEST(CardsDataServiceTest, AMadeRecordIsPartOfThePlayersStateAndReadsTheSameAfterAReload) {
    CardsDataRig rig;
    (void)rig.service.FindCardDynamicModel("card_c");
    const auto written = rig.json->SerializeObject(*rig.dynamicModel);
    ASSERT_TRUE(written);

    // The next start reads the state back into a fresh model.
    auto reloaded = std::make_shared<VeskoGameDynamicModel>();
    reloaded->UseJsonSystem(rig.json);
    ASSERT_TRUE(rig.json->PopulateObject(*written, *reloaded));
    const auto found = reloaded->cards.find("card_c");
    ASSERT_NE(found, reloaded->cards.end());
    ASSERT_NE(found->second, nullptr);
    EXPECT_EQ(found->second->templateId, "card_c");
    EXPECT_EQ(found->second->level, 0);
    CardsDataService next(rig.staticModel, reloaded);
    // Same pointer, so the service returns the record that was read back; the count of 1 below
    // shows that no second one was made beside it.
    EXPECT_EQ(next.FindCardDynamicModel("card_c"), found->second);
    EXPECT_EQ(reloaded->cards.size(), 1u);
}

TEST(CardModelFactoryTest, TheCardTakesItsRecordsId) {
    const auto definition = Card("card_x");
    const auto model = CardModelFactory().Create(definition);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->id, "card_x");
    EXPECT_EQ(model->staticModel, definition);
}

// --- Opening results ---

struct ListenerRig {
    Trace trace;
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>(trace);
    std::shared_ptr<FakeGachaMenu> gacha = std::make_shared<FakeGachaMenu>(trace);
    bool withGacha = true;
    // The ports are getters called when an event arrives, so a test can change `withGacha` after
    // the listener is made. They capture `this`, so a rig must stay where it was created and not
    // be copied.
    std::shared_ptr<CardsEventsListener> listener = std::make_shared<CardsEventsListener>(
        CardsEventsListener::Ports{.popups = [this] { return popups; },
                                   .gachaMenu = [this]() -> std::shared_ptr<IGachaMenuController> {
                                       return withGacha ? gacha : nullptr;
                                   }});
};

TEST(CardsEventsListenerTest, AnOpeningEndsThePopupThenShowsTheResultOnlyWhenACardGainedFragments) {
    struct Case {
        bool gainedFragments;
        Trace expected;
    };
    for (const Case& row : {Case{true, {"hide loading", "set data pack", "show gacha"}},
                            Case{false, {"hide loading", "set data pack"}}}) {
        SCOPED_TRACE(row.gainedFragments);
        ListenerRig rig;
        rig.gacha->gainedFragments = row.gainedFragments;
        rig.listener->OnCardPackOpeningPreparationStarted("pack");
        // The start event by itself touches neither popup nor screen; the loading popup is shown
        // by the spin service.
        EXPECT_TRUE(rig.trace.empty());
        CardPackOpeningResult result = Opened("pack");
        // Fragments are added in both cases. In the second the screen still stays closed, which
        // shows that the listener follows SetData's answer and does not count fragments itself.
        result.AddFragments("card_a", 3);
        rig.listener->OnCardPackOpeningPreparationFinished(result);
        EXPECT_EQ(rig.trace, row.expected);
        EXPECT_EQ(rig.gacha->handed.cardFragments.at("card_a"), 3);
    }
}

TEST(CardsEventsListenerTest, AFailedOpeningShowsThePurchaseErrorAfterThePopup) {
    ListenerRig rig;
    rig.listener->OnCardPackOpeningPreparationFailed(CardPackOpeningResult("pack", 3));
    EXPECT_EQ(rig.trace,
              (Trace{"hide loading",
                     "error UI_CONNECTION_ERROR_TITLE UI_PURCHASE_ERROR_DESCRIPTION UI_ACCEPT UI"}));
}

TEST(CardsEventsListenerTest, WithoutAResultScreenTheOpeningIsOnlyReported) {
    platform::LogCapture log;
    ListenerRig rig;
    rig.withGacha = false;
    rig.listener->OnCardPackOpeningPreparationFinished(Opened("pack"));
    EXPECT_EQ(rig.trace, Trace{"hide loading"});
    // The doubled word is right: the first "pack" belongs to the message, the second is the id.
    EXPECT_TRUE(log.Contains("#Cards# Card pack pack opened; no card-pack result screen to show it"));
}

// --- Spins ---

struct SpinRig {
    platform::Engine engine;
    Trace trace;
    std::shared_ptr<platform::TaskRunner> tasks =
        std::make_shared<platform::TaskRunner>(engine.routines(), "Spins");
    // Runs on the same runner as the spin service, so one engine step drives both the spin and the
    // opening it waits for.
    std::shared_ptr<ScriptedCards> cards = std::make_shared<ScriptedCards>(trace, tasks);
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>(trace);
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>(trace);
    std::shared_ptr<VeskoGachaSpinService> service = std::make_shared<VeskoGachaSpinService>(
        VeskoGachaSpinService::Ports{.gameStaticModel = nullptr,
                                     .cardsService = cards,
                                     .popups = [this] { return popups; },
                                     .screens = [this] { return screens; },
                                     .tasks = tasks});

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
    }
};

TEST(VeskoGachaSpinServiceTest, AGoodSpinRefreshesTheHeaderAndCardsAndEverySpinTheShop) {
    struct Case {
        bool succeed;
        Trace expected;
    };
    // Neither row expects "hide loading". Once an opening has a result, closing the popup is the
    // work of CardsEventsListener, and this rig has none. A failed result skips the header and the
    // cards but still refreshes the shop.
    for (const Case& row :
         {Case{true, {"show loading", "open card_pack", "refresh header", "refresh cards", "refresh shop"}},
          Case{false, {"show loading", "open card_pack", "refresh shop"}}}) {
        SCOPED_TRACE(row.succeed);
        SpinRig rig;
        rig.cards->succeed = row.succeed;
        rig.service->ThrowGacha("card_pack");
        EXPECT_EQ(rig.trace, (Trace{"show loading", "open card_pack"})) << "the spin awaits the opening";
        // One frame is for the wait in the scripted opening; the others leave time for the spin to
        // resume and finish.
        rig.Frames(3);
        EXPECT_EQ(rig.trace, row.expected);
    }
}

// An opening that ends without a result told the cards listener nothing: the spin closes its popup itself
// rather than leaving the screen covered.
TEST(VeskoGachaSpinServiceTest, AnOpeningWithoutAResultClosesThePopupAndReportsTheError) {
    platform::LogCapture log;
    SpinRig rig;
    rig.cards->failTask = true;
    rig.service->ThrowGacha("card_pack");
    rig.Frames(2);
    // The popup is hidden before the error is shown, and the shop refresh comes last, as in the
    // other endings.
    EXPECT_EQ(rig.trace, (Trace{"show loading", "open card_pack", "hide loading",
                                "error UI_CONNECTION_ERROR_TITLE UI_PURCHASE_ERROR_DESCRIPTION UI_ACCEPT UI",
                                "refresh shop"}));
    EXPECT_TRUE(log.ContainsSubstring("#Cards# Spin card_pack ended without a result"));
}

}  // namespace
}  // namespace salon::game::cards
