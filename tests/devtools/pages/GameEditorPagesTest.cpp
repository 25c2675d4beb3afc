/*
 * Tests the overlay's pages without booting the game: how they register, how one opens over
 * another, what they show when services are missing, how purchase results are worded, and the echo
 * call. PagesRig puts a GameEditor in its own engine, or in a host engine when a test supplies
 * services, and registers the pages with it. The page objects are shared instances that outlive a
 * test, so the rig's destructor closes the open page and disables those it lists. The echo test
 * uses a host whose server replies are queued before each call.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "data/calls/CallEcho.h"
#include "data/server/CallTestRig.h"
#include "devtools/overlay/GameEditor.h"
#include "devtools/overlay/GameEditorUI.h"
#include "devtools/pages/CoreServerGameEditorMenu.h"
#include "devtools/pages/GameEditorRegister.h"
#include "devtools/pages/InAppGameEditorMenu.h"
#include "devtools/pages/PlayerInfoGameEditorMenu.h"
#include "devtools/pages/TestUIGameEditorMenu.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "services/purchases/PURCHASE_RESULT.h"

using devtools::overlay::GameEditor;
using devtools::overlay::GameEditorUI;
using namespace devtools::pages;
using Names = std::vector<std::string>;

namespace {

// An overlay in an engine of its own, with the system's pages registered.
struct PagesRig {
    // Built even when a host is passed in, but the overlay then goes into the host's world.
    platform::Engine engine;
    platform::Ref<GameEditor> editor;
    platform::gui::ImmediateGui gui;

    // The host is borrowed and must outlive the rig, whose destructor still reaches the editor in
    // that world.
    explicit PagesRig(platform::Engine* host = nullptr) {
        auto& world = (host ? *host : engine).world();
        editor = world.CreateGameObject("GameEditor")->AddComponent<GameEditor>();
        editor->isShown = true;
        EXPECT_TRUE(GameEditorRegister::RegisterPages());
    }
    ~PagesRig() {
        // The pages are shared: none stays open, and none keeps this test's services.
        if (editor) editor->ClearMenu();
        // Pages are disabled whether or not the test opened them, so Disable has to cope with a
        // page that was never enabled.
        for (const auto& page : std::vector<std::shared_ptr<devtools::overlay::IGameEditorMenu>>{
                 TestUIGameEditorMenu::instance(), TestUIGameEditorMenu2::instance(),
                 CoreServerGameEditorMenu::instance(), InAppGameEditorMenu::instance(),
                 PlayerInfoGameEditorMenu::instance()})
            page->Disable();
    }
    void Pass() {
        gui.RunPass({540, 960}, 1.0f / 60.0f, [this] { editor->OnGUI({540, 960}); });
    }
};

}  // namespace

TEST(GameEditorRegister, RegistersTheSixPagesAndTheBarShowsFiveInOrder) {
    PagesRig rig;
    // The sixth page, TestUI2, is left out of the bar and is reached by pushing it from TestUI.
    EXPECT_EQ(rig.editor->menuBarNames(), (Names{"TestUI", "CoreServer", "InApp", "Player", "Cheats"}));
}

TEST(GameEditorRegister, RegisteringAgainFailsOnTheFirstRepeatedName) {
    PagesRig rig;
    platform::LogCapture log;
    // The rig's constructor has already registered everything, so this second round collides on
    // its first name, TestUI.
    EXPECT_FALSE(GameEditorRegister::RegisterPages());
    EXPECT_TRUE(log.ContainsSubstring("A page named TestUI is registered already"));
    EXPECT_EQ(log.Count(platform::LogType::Error), 1) << "it stops at the first";
}

TEST(GameEditorPages, TestUI2OpenedFromTestUIReturnsToItWithBack) {
    PagesRig rig;
    rig.editor->StartNewMenuStack("TestUI");
    rig.editor->PushMenu(TestUIGameEditorMenu2::instance()->name());
    // The stack holds the pages underneath, not the one on show, so it contains TestUI while
    // TestUI2 is current.
    EXPECT_EQ(rig.editor->menuStack(), (Names{"TestUI"}));
    const auto probe = [] {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(200, 200));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::Begin("Probe", nullptr, ImGuiWindowFlags_NoDecoration);
        GameEditorUI::BackButton();
        ImGui::End();
        ImGui::PopStyleVar();
    };
    rig.gui.MovePointer({6, 6});
    // One pass per entry: two with the button up, so that the probe has been laid out, then down,
    // then up, where the click counts.
    for (const bool down : {false, false, true, false}) {
        rig.gui.SetPointerButton(0, down);
        rig.gui.RunPass({540, 960}, 1.0f / 60.0f, probe);
    }
    EXPECT_EQ(rig.editor->currentMenuName(), "TestUI");
}

// Without the services a page needs, it says so on one line and draws nothing else.
TEST(GameEditorPages, APageWhoseServicesAreMissingShowsOneLineInstead) {
    PagesRig rig;
    for (const char* name : {"TestUI", "CoreServer", "InApp", "Player"}) {
        rig.editor->StartNewMenuStack(name);
        const auto page = std::dynamic_pointer_cast<GameEditorPage>(rig.editor->GetCurrentMenu());
        ASSERT_TRUE(page) << name;
        EXPECT_FALSE(page->missingServices().empty()) << name;
        // The passes have no checks of their own; they make the page draw while its services are
        // absent.
        rig.Pass();
        rig.Pass();
    }
    const auto inApp = InAppGameEditorMenu::instance();
    // InApp is no longer the open page here, since Player was opened last, yet its line still
    // names the four services in this order.
    EXPECT_EQ(
        inApp->MissingServicesLine(),
        "This scene's container lacks IGameStaticModel, INativeInAppSystem, IInAppSystem, IInGameSystem");
}

TEST(GameEditorPages, APurchaseResultLabelsItsSectionExceptWhenPurchasingIsUnavailable) {
    using services::purchases::PURCHASE_RESULT;
    EXPECT_EQ(InAppGameEditorMenu::ResultLabel("Native InApp", PURCHASE_RESULT::CANCEL),
              "Native InApp canceled");
    EXPECT_EQ(InAppGameEditorMenu::ResultLabel("InGame", PURCHASE_RESULT::IN_PROCESS), "InGame in process");
    EXPECT_EQ(InAppGameEditorMenu::ResultLabel("InApp", PURCHASE_RESULT::PURCHASING_UNAVAILABLE), "");
}

// The echo call through the call engine, answered by a scripted server.
TEST(GameEditorPages, CoreServerSendsTheEchoAndShowsNotSentAgainWhenReopened) {
    calltest::Rig calls;
    // The page looks for its services in the scene's container, so this must be set before the
    // page is opened.
    calls.engine.world().activeScene()->SetContainer(calls.container);
    auto echoCreator = std::make_shared<data::calls::CallEcho::Factory>();
    // The factory is made by hand and not through a binding, so the test itself has to inject it
    // and then call OnInjected.
    echoCreator->Inject(*calls.container);
    echoCreator->OnInjected();
    PagesRig rig(&calls.engine);
    const auto page = CoreServerGameEditorMenu::instance();

    rig.editor->StartNewMenuStack("CoreServer");
    EXPECT_TRUE(page->missingServices().empty());
    EXPECT_EQ(page->echoText(), "Not sent");
    calls.http->EnqueueReply(R"({"result":1,"errorCode":0,"message":"Echo test string"})");
    page->SendEcho();
    EXPECT_EQ(page->echoText(), "Sent, not replied");
    // Waits for any change of text, not for success, so a failed echo shows up in the next check
    // as a wrong text.
    calls.FramesUntil([&] { return page->echoText() != "Sent, not replied"; });
    EXPECT_EQ(page->echoText(), "echo success");
    ASSERT_FALSE(calls.http->Sent().empty());
    EXPECT_NE(calls.http->Sent().back().url.find("echo"), std::string::npos) << calls.http->Sent().back().url;

    // The page object stays the same across closing and reopening, so this shows that opening
    // resets the text.
    rig.editor->ClearMenu();
    rig.editor->StartNewMenuStack("CoreServer");
    EXPECT_EQ(page->echoText(), "Not sent");

    calls.http->EnqueueReply(R"({"result":2,"errorCode":99})");
    page->SendEcho();
    calls.FramesUntil([&] { return page->echoText() != "Sent, not replied"; });
    EXPECT_EQ(page->echoText(), "echo fail") << "a refusal, as a network failure, reads as a failed echo";
}
