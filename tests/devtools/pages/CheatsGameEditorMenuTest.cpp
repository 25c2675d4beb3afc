// The overlay's "Cheats" page: the cheat components of the loaded scenes with a button per command, and the
// game speed and time fields; first over components of its own, then in the booted game, whose game scene
// places the salon's cheats.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/cheats/CheatsGameRig.h"
#include "devtools/overlay/GameEditor.h"
#include "devtools/pages/CheatsGameEditorMenu.h"
#include "devtools/pages/GameEditorRegister.h"
#include "modules/time/Primary/ITimeService.h"
#include "platform/engine/Engine.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/ContextCommands.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/time/Clock.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

using devtools::overlay::GameEditor;
using devtools::pages::CheatsGameEditorMenu;
using Names = std::vector<std::string>;

namespace {

// A cheat component that writes its object's name and the command run into a journal.
class JournalCheats final : public platform::Cloneable<JournalCheats>, public platform::IContextCommands {
  public:
    // Borrowed and possibly null, in which case a command runs without recording anything. Place()
    // points it at the rig's journal.
    std::vector<std::string>* journal = nullptr;

    std::vector<platform::ContextCommand> ContextCommands() override {
        std::vector<platform::ContextCommand> commands;
        for (const char* label : {"First", "Second"}) {
            // The lambda holds a bare pointer to this component, so it must not run after the
            // component is destroyed. The label pointer is fine to keep because it points at a
            // string literal.
            commands.push_back({label, [this, label] {
                                    if (journal) journal->push_back(name() + ":" + label);
                                }});
        }
        return commands;
    }

    static constexpr std::string_view kTypeName = "JournalCheats";
    template <class V>
    void Describe(V&) {}
};

// An engine with the overlay and its pages, and the page closed again at the end (it is shared).
struct CheatsPageRig {
    static constexpr platform::Vector2 kScreen{540, 960};

    // Declared first and so destroyed last, after the reference to the editor that lives in its
    // world.
    platform::Engine engine;
    platform::Ref<GameEditor> editor;
    platform::gui::ImmediateGui gui;
    std::vector<std::string> journal;
    std::shared_ptr<CheatsGameEditorMenu> page = CheatsGameEditorMenu::instance();

    CheatsPageRig() {
        editor = engine.world().CreateGameObject("GameEditor")->AddComponent<GameEditor>();
        editor->isShown = true;
        EXPECT_TRUE(devtools::pages::GameEditorRegister::RegisterPages());
    }
    ~CheatsPageRig() {
        if (editor) editor->ClearMenu();
    }
    platform::Ref<JournalCheats> Place(const std::string& name) {
        auto cheats = engine.world().CreateGameObject(name)->AddComponent<JournalCheats>();
        cheats->journal = &journal;
        return cheats;
    }
    // Draws a single GUI frame by calling OnGUI directly. The engine is not stepped here; a test
    // that needs the world to move on calls engine.Step itself.
    void Pass() {
        gui.RunPass(kScreen, 1.0f / 60.0f, [this] { editor->OnGUI(kScreen); });
    }
    // Hovering, pressing and releasing each get a pass of their own, since ImGui works out a click
    // from how the button changes between frames.
    void Click(platform::Vector2 point) {
        gui.MovePointer(point);
        Pass();
        gui.SetPointerButton(0, true);
        Pass();
        gui.SetPointerButton(0, false);
        Pass();
    }
};

}  // namespace

TEST(CheatsPage, ListsEachCheatComponentWithItsCommandsAndItsButtonRunsTheCommand) {
    CheatsPageRig rig;
    rig.Place("Alpha");
    rig.engine.world().CreateGameObject("Plain");  // no cheats: not listed
    rig.Place("Beta");
    // The components are placed before this call because the page gathers them when it opens.
    rig.editor->StartNewMenuStack("Cheats");
    const auto entries = rig.page->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].title, "JournalCheats (Alpha)");
    EXPECT_EQ(entries[1].title, "JournalCheats (Beta)");
    EXPECT_EQ(entries[1].commands, (Names{"First", "Second"}));

    // Press takes a position in Entries() and a command label, so 1 means Beta, the second object
    // placed.
    EXPECT_TRUE(rig.page->Press(1, "Second"));
    EXPECT_EQ(rig.journal, (Names{"Beta:Second"}));
    platform::LogCapture log;
    // Two ways to miss: a label the component does not offer, and index 2, one past the last of
    // two entries. Neither may add to the journal.
    EXPECT_FALSE(rig.page->Press(1, "Third"));
    EXPECT_FALSE(rig.page->Press(2, "First")) << "no third component";
    EXPECT_EQ(rig.journal.size(), 1u);

    // Through the GUI: the first button down the page column is the first component's first command.
    rig.journal.clear();
    rig.Pass();
    rig.Pass();
    // Searches down the column instead of relying on an exact button position: y runs 50, 54 and
    // so on up to 198, at most 38 clicks. The loop ends at the first recorded command, so the
    // journal holds just the topmost button that was hit.
    for (float y = 50; y < 200 && rig.journal.empty(); y += 4) rig.Click({30, y});
    EXPECT_EQ(rig.journal, (Names{"Alpha:First"}));
}

TEST(CheatsPage, WithoutCheatComponentsOrOnceTheyAreGoneThePageHasNothingToRun) {
    CheatsPageRig rig;
    rig.editor->StartNewMenuStack("Cheats");
    EXPECT_TRUE(rig.page->Entries().empty());
    EXPECT_FALSE(rig.page->ApplySpeed()) << "no system cheats";
    EXPECT_FALSE(rig.page->ApplyTime());
    rig.Pass();  // draws the one line

    // Added while the page is already open, so it stays unlisted until the page is closed and
    // opened again below.
    const auto cheats = rig.Place("Alpha");
    EXPECT_TRUE(rig.page->Entries().empty()) << "components are looked for when the page opens";
    rig.editor->ClearMenu();
    rig.editor->StartNewMenuStack("Cheats");
    ASSERT_EQ(rig.page->Entries().size(), 1u);
    // The page stays open through the destruction and the step after it. Its list must then drop
    // the component, so that Press(0) finds no entry and does not call into a destroyed object.
    rig.engine.world().Destroy(*cheats->gameObject());
    rig.engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(rig.page->Entries().empty());
    EXPECT_FALSE(rig.page->Press(0, "First"));
    rig.Pass();
}

namespace {

class CheatsPageInGameTest : public cheatstest::CheatsGameTest {
  public:
    void SetUp() override {
        // Comes before the base SetUp, so a build without the cheats skips without booting the
        // game. GTEST_SKIP returns from this function.
        if (!platform::SceneLoader::kBuildsEditorOnly)
            GTEST_SKIP()
                << "a compile without assertions builds no \"EditorOnly\" object: the scene has no cheats";
        CheatsGameTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // code below would go on with a game that did not boot.
        if (HasFatalFailure()) return;
        editor = GameEditor::instance();
        ASSERT_TRUE(editor) << "the game scene places the overlay";
        editor->StartNewMenuStack("Cheats");
    }
    void TearDown() override {
        // GoogleTest runs TearDown after a skipped or failed SetUp too, and then editor may still
        // be null.
        if (editor) editor->ClearMenu();
    }
    // The listed component of that title.
    [[nodiscard]] int EntryOf(const std::string& title) const {
        // The result is a position that Press accepts, or -1 when no title matches. If two entries
        // shared a title, the first would win.
        const auto entries = page->Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].title == title) return static_cast<int>(i);
        }
        return -1;
    }

    platform::Ref<GameEditor> editor;
    std::shared_ptr<CheatsGameEditorMenu> page = CheatsGameEditorMenu::instance();
};

}  // namespace

TEST_F(CheatsPageInGameTest, TheGameScenesCheatsAreListedAndUnlockEmployeesUnlocksTheStoryEmployees) {
    Names titles;
    for (const auto& entry : page->Entries()) titles.push_back(entry.title);
    EXPECT_EQ(titles, (Names{"SystemHacks (Cheats)", "EmployeeHacks (Cheats)", "StoryHacks (Cheats)"}));
    const int employees = EntryOf("EmployeeHacks (Cheats)");
    // Has to come before the casts below, where -1 would turn into a huge unsigned index.
    ASSERT_GE(employees, 0);
    const auto commands = page->Entries()[static_cast<std::size_t>(employees)].commands;
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), "Unlock Employees");
    EXPECT_EQ(commands[1], "LevelUp Ana") << "named after the game data's employees";

    const auto system = container->TryResolve<salon::rules::IEmployeesSystem>();
    ASSERT_TRUE(system);
    const Names story{"EMPLOYEE_ANA", "EMPLOYEE_LEO", "EMPLOYEE_NINA"};
    // Checking for level 0 first shows that the change to level 1 comes from the button and was
    // not already in the booted game.
    for (const auto& id : story) EXPECT_EQ(system->GetEmployeeLevel(id), 0) << id;
    ASSERT_TRUE(page->Press(static_cast<std::size_t>(employees), "Unlock Employees"));
    for (const auto& id : story) EXPECT_EQ(system->GetEmployeeLevel(id), 1) << id;
}

TEST_F(CheatsPageInGameTest, TheSpeedAndTimeFieldsChangeTheGameSpeedAndTheTimeOfDay) {
    const auto clock = container->TryResolve<platform::Clock>();
    const auto time = container->TryResolve<modules::time::Primary::ITimeService>();
    ASSERT_TRUE(clock && time);
    platform::LogCapture log;
    // The field is only the input: the clock changes when ApplySpeed reads it, as if the page's
    // own control had been used.
    page->speedField = 2.5f;
    ASSERT_TRUE(page->ApplySpeed());
    EXPECT_EQ(clock->timeScale(), 2.5f);
    EXPECT_TRUE(log.ContainsSubstring("#TIME HACK# Time x2.5"));
    // Puts the clock and the shared page's field back to 1 before the time of day is tried.
    page->speedField = 1.0f;
    ASSERT_TRUE(page->ApplySpeed());

    // Picks a time that differs from the current one: 930 if the game stands at 1745, otherwise
    // 1745. The last check can therefore not pass unless ApplyTime changed something.
    const int other = time->GameTime() == 1745 ? 930 : 1745;
    page->timeField = other;
    ASSERT_TRUE(page->ApplyTime());
    EXPECT_EQ(time->GameTime(), other);
}
