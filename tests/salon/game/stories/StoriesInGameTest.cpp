// The stories in the booted game: the story system is bound in the game scene and loaded from the save, so
// reputation stops at the next unplayed main chapter's need; a new game opens on the first chapter's
// cut-scene, the second chapter waits on the love-interest choice, which the save keeps and the story menu
// shows, and every chapter's cut-scene plays to its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/app/Application.h"
#include "core/ui/Menu.h"
#include "core/ui/UISystem.h"
#include "modules/people/PeopleController.h"
#include "modules/queue/QueueView.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/log/LogCapture.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/root/IWelcomeMenuController.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/cutscenes/CutSceneController.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"
#include "salon/rules/reception/ReceptionController.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/StoryCharacterStaticModel.h"
#include "salon/rules/stories/eLoveInterest.h"
#include "salon/rules/zones/views/ReceptionZoneView.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/story/CharacterElementWidget.h"
#include "salon/ui/menus/story/CharactersDisplayerWidget.h"
#include "salon/ui/menus/story/StoryMenu.h"

namespace {

TEST(StoriesInGame, AReturningPlayersReputationGrowsUpToTheNextUnplayedChapter) {
    gametest::LocalGameRig rig;
    ASSERT_TRUE(rig.started);
    // Saved with chapter 1 (50 reputation) played and 80 reputation; chapter 2 needs 200.
    ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, rig.options.dataDir));
    core::app::Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(application.Boot());
    ASSERT_TRUE(gametest::FramesUntilGameplay(application));

    const auto container = gametest::GameContainer(application);
    ASSERT_NE(container, nullptr);
    const auto stories = container->TryResolve<salon::rules::IStorySystem>();
    ASSERT_NE(stories, nullptr);
    // Stops the test here if the story is unknown, as the next line dereferences the result.
    ASSERT_NE(stories->Find("MAIN_CHAPTER_1"), nullptr);
    EXPECT_TRUE(stories->Find("MAIN_CHAPTER_1")->IsPlayed());
    EXPECT_FALSE(stories->Find("MAIN_CHAPTER_2")->IsPlayed());

    const auto currency = container->TryResolve<salon::rules::ICurrencyService>();
    ASSERT_NE(currency, nullptr);
    const int start = currency->ReputationAmount();
    ASSERT_EQ(start, 80);
    // What a client's payment adds.
    currency->AddReputation(30, "ClientAttended", salon::rules::eCurrencyConcept::Client);
    // 80 + 30 = 110, still under chapter 2's 200, so the whole amount is added.
    EXPECT_EQ(currency->ReputationAmount(), 110);
    EXPECT_FALSE(currency->MaxReputationReached());
    // 110 + 500 would be 610; the sum is cut to 200 and the rest is lost to the balance, not
    // refused as a whole.
    currency->AddReputation(500, "ClientAttended", salon::rules::eCurrencyConcept::Client);
    EXPECT_EQ(currency->ReputationAmount(), 200);
    EXPECT_TRUE(currency->MaxReputationReached());
}

// Errors and exceptions a log holds, one per line.
std::string Errors(const platform::LogCapture& log) {
    // Joined into one string so that a comparison with "" prints every offending line when it
    // fails.
    std::string errors;
    for (const auto& line : log.Entries())
        if (line.type == platform::LogType::Error || line.type == platform::LogType::Exception)
            errors += line.message + "\n";
    return errors;
}

// The ids of the story menu's tiles, opened from the HUD's story button as a player opens it; empty when the
// menu did not show.
std::vector<std::string> StoryMenuTiles(core::app::Application& application) {
    auto& world = application.engine().world();
    const auto hud = world.FindObjectOfType<salon::ui::hud::VeskoMainMenu>();
    // Without a HUD or its story button there is nothing to press, and the caller sees the same
    // empty list as for a menu that did not show.
    if (!hud.Get() || !hud->summaryStoryButton) return {};
    hud->summaryStoryButton->onClick.Invoke();
    // Half a second of game time for the menu to open before it is looked up.
    for (int i = 0; i < 30; ++i) application.Frame(1.0f / 60.0f);
    const auto menu = world.FindObjectOfType<salon::ui::menus::story::StoryMenu>();
    // A menu that exists but is hidden counts as not shown.
    auto* list = menu.Get() && menu->IsVisible ? menu->CharactersDisplayer() : nullptr;
    std::vector<std::string> ids;
    if (!list) return ids;
    // A tile without a model still adds an empty id, so positions in the list match positions on
    // screen and two lists can be compared in order.
    for (const auto& element : list->Elements())
        ids.push_back(element->StoryCharacterModel ? element->StoryCharacterModel->id : "");
    return ids;
}

// Runs two sessions on one data directory: the first makes the choice and saves it, the second
// must load it. The tiles read before the choice are kept outside the first session's scope to be
// compared with those of the second.
TEST(StoriesInGame, TheSecondChapterAsksForTheLoveInterestWhomTheSaveKeepsAndTheStoryMenuShows) {
    // Declared ahead of both applications, so the error check at the end covers both sessions.
    platform::LogCapture log;
    gametest::LocalGameRig rig;
    ASSERT_TRUE(rig.started);
    ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, rig.options.dataDir));
    // The story system and the save both hold the choice as a number, with 0 for none, hence the
    // cast.
    const auto elena = static_cast<int>(salon::rules::eLoveInterest::ELENA);
    std::vector<std::string> tilesBefore;
    {
        // Lives in its own scope so that the first application is destroyed before the save is
        // read and the second one boots.
        core::app::Application application(rig.options, rig.connection.Registration());
        ASSERT_TRUE(application.Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(application));
        const auto container = gametest::GameContainer(application);
        const auto stories = container->TryResolve<salon::rules::IStorySystem>();
        ASSERT_NE(stories, nullptr);
        ASSERT_EQ(stories->LoveInterest(), 0) << "none chosen yet";
        for (int i = 0; i < 60; ++i) application.Frame(1.0f / 60.0f);  // the start-up shows the HUD
        tilesBefore = StoryMenuTiles(application);
        ASSERT_FALSE(tilesBefore.empty());
        EXPECT_EQ(std::ranges::count(tilesBefore, "LOVE_INTEREST"), 1) << "the generic entry";
        for (int i = 0; i < 30; ++i) application.Frame(1.0f / 60.0f);  // its closing

        // The chapter's lines tapped through up to the choice, on which the cut-scene waits.
        stories->Find("MAIN_CHAPTER_2")->Play();
        // Play must start the cut-scene at once, with no frame in between. It is called directly,
        // so the 80 reputation in the save does not hold back a chapter that needs 200.
        ASSERT_TRUE(gametest::CutScenePlaying(application));
        salon::ui::menus::loveinterest::LoveInterestMenu* menu = nullptr;
        // At most 3600 frames, a minute of game time, so a scene that never asks fails the test
        // instead of hanging it. The loop also ends when the menu appears or the cut-scene stops.
        for (int i = 0; i < 3600 && !menu && gametest::CutScenePlaying(application); ++i) {
            application.Frame(1.0f / 60.0f);
            menu = gametest::ShownLoveInterestMenu(application);
            // A tap every tenth frame (i = 9, 19, 29 and so on), and none in the frame where the
            // menu is found, so no tap is sent once the choice is up.
            if (!menu && i % 10 == 9) gametest::TapDialog(application);
        }
        ASSERT_NE(menu, nullptr) << "the chapter asks for the love interest";
        // Two seconds without input: the scene must neither end nor move on by itself while the
        // choice is open.
        for (int i = 0; i < 120; ++i) application.Frame(1.0f / 60.0f);
        EXPECT_TRUE(gametest::CutScenePlaying(application)) << "it waits on the choice";
        EXPECT_FALSE(gametest::TapDialog(application)) << "no line is on screen meanwhile";
        EXPECT_FALSE(menu->selectButton->Interactable()) << "nobody selected yet";
        EXPECT_EQ(stories->LoveInterest(), 0);

        const auto& candidates = menu->loveInterestCharacterDisplayerWidget->Elements();
        // Starts at the size, which is no valid index, so the assertion after the loop fails if
        // ELENA is not among the candidates.
        std::size_t at = candidates.size();
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (candidates[i]->StoryCharacterModel->id == "ELENA") at = i;
        ASSERT_LT(at, candidates.size());
        ASSERT_TRUE(gametest::ChooseLoveInterest(application, at));
        // The choice already holds when the helper returns, before the rest of the cut-scene is
        // played through.
        EXPECT_EQ(stories->LoveInterest(), elena);
        ASSERT_TRUE(gametest::FramesThroughCutScene(application));
        EXPECT_TRUE(stories->Find("MAIN_CHAPTER_2")->IsPlayed());
        EXPECT_TRUE(gametest::GameplayRunning(application));
        for (int i = 0; i < 30; ++i) application.Frame(1.0f / 60.0f);
    }
    // The finished cut-scene saved the choice.
    const auto document = gametest::ReadLocalSaveDocument(rig.options.dataDir);
    ASSERT_TRUE(document.is_object());
    // A missing key reads as -1, which cannot be mistaken for the 0 of no choice.
    EXPECT_EQ(document["stories"].value("LoveInterest", -1), elena);

    // Boots from the same options without writing the fixture again, so what it loads is what the
    // first session saved.
    core::app::Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(application.Boot());
    ASSERT_TRUE(gametest::FramesUntilGameplay(application));
    const auto stories = gametest::GameContainer(application)->TryResolve<salon::rules::IStorySystem>();
    ASSERT_NE(stories, nullptr);
    EXPECT_EQ(stories->LoveInterest(), elena) << "loaded again";
    EXPECT_TRUE(stories->Find("MAIN_CHAPTER_2")->IsPlayed());
    for (int i = 0; i < 60; ++i) application.Frame(1.0f / 60.0f);
    // The chosen one takes the generic entry's place, and nothing else moves.
    auto expected = tilesBefore;
    // Replaces in place, so order is checked too: tiles A, LOVE_INTEREST, B must become A, ELENA,
    // B. The generic entry was counted once above, so one tile changes.
    std::ranges::replace(expected, std::string("LOVE_INTEREST"), std::string("ELENA"));
    EXPECT_EQ(StoryMenuTiles(application), expected);
    EXPECT_EQ(Errors(log), "");
}

// A new account: no save anywhere; frames until the first chapter's cut-scene plays.
struct NewGame {
    // Members are destroyed in reverse order: the container reference goes first, then the
    // application, then the rig it runs on, and the log last, so it outlives the application's
    // shutdown.
    platform::LogCapture log;
    gametest::LocalGameRig rig;
    std::unique_ptr<core::app::Application> app;
    std::shared_ptr<platform::DiContainer> container;

    // Reports failure by returning false, because GoogleTest's ASSERT macros need a function
    // returning void; callers wrap it in ASSERT_TRUE.
    bool BootToFirstCutScene() {
        if (!rig.started) return false;
        // Set before the application is built from these options; the check for the welcome task's
        // log line relies on it.
        rig.options.taskLogs = true;
        app = std::make_unique<core::app::Application>(rig.options, rig.connection.Registration());
        if (!app->Boot()) return false;
        // Up to 20 seconds of game time. The sleep makes each frame take at least a millisecond of
        // real time as well, so work that does not advance with the frames gets a chance to
        // finish.
        for (int i = 0; i < 1200 && !gametest::CutScenePlaying(*app); ++i) {
            app->Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        container = gametest::GameContainer(*app);
        return container && gametest::CutScenePlaying(*app);
    }
    template <class T>
    auto Get() const {
        // Usable only after BootToFirstCutScene has returned true, since the container is null
        // until then.
        return container->TryResolve<T>();
    }
};

TEST(StoriesInGame, ANewGameOpensOnTheFirstChapterWithAClientAtTheReceptionAndThenCapsAtTheSecond) {
    NewGame game;
    ASSERT_TRUE(game.BootToFirstCutScene());
    const auto cutScenes = game.Get<salon::rules::ICutSceneSystem>();
    const auto stories = game.Get<salon::rules::IStorySystem>();
    const auto root = game.Get<salon::game::root::GameSystem>();
    ASSERT_TRUE(cutScenes && stories && root);
    EXPECT_EQ(cutScenes->CurrentCutScene()->Id(), "MAIN_CHAPTER_1");
    EXPECT_FALSE(stories->Find("MAIN_CHAPTER_1")->IsPlayed());
    // The start-up goes on under the cut-scene: the welcome task completes without its screen.
    for (int i = 0; i < 60; ++i) game.app->Frame(1.0f / 60.0f);
    // The two flags are checked as a pair: cut-scene on and gameplay off here, and the reverse
    // once the scene has ended.
    EXPECT_TRUE(root->IsCutsceneRunning);
    EXPECT_FALSE(root->IsGameplayRunning);
    const auto ui = game.Get<core::ui::UISystem>();
    ASSERT_TRUE(ui && ui->mainMenu_);
    EXPECT_FALSE(ui->mainMenu_->IsVisible) << "the HUD stays hidden under the cut-scene";
    EXPECT_TRUE(game.log.ContainsSubstring("#Tasks# TaskTryShowWelcomeMenu completed"));
    const auto welcome = game.Get<salon::game::IWelcomeMenuController>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_FALSE(welcome->HasToShow()) << "a new game has no time away to credit";

    // One client, standing at the reception's entry while the salon is frozen.
    const auto clients = game.Get<salon::rules::IClientsSystem>();
    ASSERT_NE(clients, nullptr);
    ASSERT_EQ(clients->Clients().size(), 1u);
    // The zone is found as a general zone controller; the cast gives null if it is missing or of
    // another type, which the next assertion catches.
    const auto reception = std::dynamic_pointer_cast<salon::rules::ReceptionController>(
        game.Get<modules::zones::Primary::IZonesSystem>()->Find("B_RECEPTION_AREA"));
    ASSERT_NE(reception, nullptr);
    const auto queue = reception->ReceptionView().Get()->queueView.Get();
    ASSERT_NE(queue, nullptr);
    const auto entry = queue->GetEntryWorldPoint();
    const auto* client = clients->Clients().front()->BaseView().Get();
    ASSERT_NE(client, nullptr);
    // Adds the distances along x and z and leaves height out: offsets of 0.004 and 0.005 make
    // 0.009 and pass.
    EXPECT_LT(std::abs(client->Position().x - entry.x) + std::abs(client->Position().z - entry.z), 0.01f);

    ASSERT_TRUE(gametest::FramesThroughCutScene(*game.app));
    EXPECT_TRUE(stories->Find("MAIN_CHAPTER_1")->IsPlayed());
    EXPECT_TRUE(root->IsGameplayRunning);
    EXPECT_FALSE(root->IsCutsceneRunning);
    // Reputation now runs up to chapter 2's need.
    const auto currency = game.Get<salon::rules::ICurrencyService>();
    // Far more than any amount needed, so the balance shows the cap itself. Chapter 1 is played by
    // now, which moves the cap on to chapter 2's 200.
    currency->AddReputation(100000, "ClientAttended", salon::rules::eCurrencyConcept::Client);
    EXPECT_EQ(currency->ReputationAmount(), 200);
    EXPECT_EQ(Errors(game.log), "");
}

TEST(StoriesInGame, EveryChapterOfTheStoryPlaysToItsEndWhenTappedThrough) {
    NewGame game;
    ASSERT_TRUE(game.BootToFirstCutScene());
    // The first chapter starts by itself and must end before another story is played; the loop
    // below then skips it as played.
    ASSERT_TRUE(gametest::FramesThroughCutScene(*game.app));
    const auto stories = game.Get<salon::rules::IStorySystem>();
    const auto cutScenes = game.Get<salon::rules::ICutSceneSystem>();
    ASSERT_TRUE(stories && cutScenes);
    int played = 0;
    for (const auto& story : stories->Stories()) {
        const auto id = story->StaticModel().id;
        // Adds the story's id to any failure in this pass of the loop, which would otherwise not
        // say which chapter broke.
        SCOPED_TRACE(id);
        if (story->IsPlayed()) continue;
        story->Play();
        ASSERT_TRUE(cutScenes->IsAnyCutScenePlaying());
        EXPECT_EQ(cutScenes->CurrentCutScene()->Id(), id);
        // Asserted rather than expected: the next Play needs the current cut-scene to be over, so
        // the test stops at the first one that does not end.
        ASSERT_TRUE(gametest::FramesThroughCutScene(*game.app));
        EXPECT_TRUE(story->IsPlayed());
        EXPECT_TRUE(gametest::GameplayRunning(*game.app));
        ++played;
    }
    // Guards against a loop that passes by doing nothing: if stories were missing or already
    // marked as played, the checks above would be skipped without a failure.
    EXPECT_EQ(played, 10);
    // Searched for separately because Errors only picks up lines logged as errors or exceptions.
    EXPECT_FALSE(game.log.ContainsSubstring("#CutScene# the"));
    EXPECT_EQ(Errors(game.log), "");
}

}  // namespace
