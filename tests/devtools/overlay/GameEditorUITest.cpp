/*
 * Exercises the static helpers of GameEditorUI in two ways. The field parsers, the float formatter
 * and the index check are plain functions and run over tables of rows. The pickers, the back
 * button and the collapsible header draw widgets, so those tests wrap them in a small "Probe"
 * window and run it through the rig's gui, one pass per frame. Pointer changes made between passes
 * take effect in the next one, which is why a press is spread over several passes.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "devtools/overlay/GameEditorRig.h"
#include "devtools/overlay/GameEditorUI.h"

using devtools::overlay::GameEditorUI;
using gameeditortest::EditorRig;

namespace {

struct IntCase {
    const char* edited;
    int expected;
};

struct FloatCase {
    const char* shown;
    const char* edited;
    float expected;
};

struct FormatCase {
    float value;
    const char* text;
};

}  // namespace

TEST(GameEditorUIFields, IntFieldKeepsDigitsAndMinusAndFallsBackToTheOldValue) {
    // The old value is 7, so an expected 7 means the text was refused. Other characters are
    // dropped before parsing: "4a2" gives 42 and " -3 " gives -3. "1-2" keeps its minus, is no
    // number and falls back, as does 2147483648, one above the largest 32-bit int.
    const std::vector<IntCase> rows{
        {"42", 42},
        {"-17", -17},
        {"4a2", 42},
        {"", 7},
        {"-", 7},
        {"1-2", 7},
        {"2147483647", 2147483647},
        {"2147483648", 7},
        {" -3 ", -3},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GameEditorUI::ParseIntField(row.edited, 7), row.expected) << row.edited;
}

TEST(GameEditorUIFields, FloatFieldKeepsAnUneditedValueAndReadsAnEditedText) {
    // The old value -7.25 matches no shown text, so the first row proves that an unedited field
    // returns the old value and does not parse "-2.5" back.
    const std::vector<FloatCase> rows{
        {"-2.5", "-2.5", -7.25f},  // not edited: the value as it was, its sign included
        {"1.5", "2.5", 2.5f},     {"1.5", "-2.5", -2.5f}, {"1.5", "", -7.25f},      {"1.5", "-", -7.25f},
        {"1.5", "3x.5", 3.5f},    {"1.5", ".", -7.25f},   {"1.5", "1.2.3", -7.25f},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GameEditorUI::ParseFloatField(row.shown, row.edited, -7.25f), row.expected) << row.edited;
}

TEST(GameEditorUIFields, FloatsShowWithoutALeadingZeroAndWithOneToSevenDecimals) {
    const std::vector<FormatCase> rows{{0.0f, ".0"},      {1.5f, "1.5"},           {-2.0f, "-2.0"},
                                       {0.25f, ".25"},    {-0.5f, "-.5"},          {-0.0f, ".0"},
                                       {100.0f, "100.0"}, {0.1234567f, ".1234567"}};
    for (const auto& row : rows) EXPECT_EQ(GameEditorUI::FormatFloat(row.value), row.text) << row.value;
}

TEST(GameEditorUIPickers, AnIndexOutOfRangeShowsTheFirstName) {
    // Valid indices for three names are 0 to 2. An empty list gives 0 as well, which is no valid
    // index into it.
    EXPECT_EQ(GameEditorUI::ShownIndex(-1, 3), 0);
    EXPECT_EQ(GameEditorUI::ShownIndex(3, 3), 0);
    EXPECT_EQ(GameEditorUI::ShownIndex(2, 3), 2);
    EXPECT_EQ(GameEditorUI::ShownIndex(0, 0), 0);

    EditorRig rig;
    const std::vector<std::string> names{"Value1", "Value2", "Value3"};
    bool open = false;
    // Starts at a value the picker cannot return here, so a pass that never ran the lambda would
    // fail the check.
    int byIndex = -5;
    std::string byName;
    rig.gui.RunPass(EditorRig::kScreen, 1.0f / 60.0f, [&] {
        ImGui::Begin("Probe");
        byIndex = GameEditorUI::ListPicker("Index", 7, names, open);
        byName = GameEditorUI::ListPicker("Name", std::string("Missing"), names, open);
        ImGui::End();
    });
    EXPECT_EQ(byIndex, 0);
    EXPECT_EQ(byName, "Value1");
    EXPECT_FALSE(open) << "nothing was pressed";
}

// The button is the probe window's first item, at its top-left corner.
TEST(GameEditorUIButtons, BackReturnsTheOverlayToThePageBelow) {
    EditorRig rig;
    rig.AddPage("TestUI");
    rig.AddPage("TestUI2", false);
    rig.editor->EnableMenu("TestUI");
    rig.editor->PushMenu("TestUI2");
    int pressed = 0;
    const auto probe = [&] {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(200, 200));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::Begin("Probe", nullptr, ImGuiWindowFlags_NoDecoration);
        if (GameEditorUI::BackButton()) ++pressed;
        ImGui::End();
        ImGui::PopStyleVar();
    };
    rig.gui.MovePointer({6, 6});
    // ImGui finds the hovered window from the previous frame's layout, so the probe must be drawn
    // before the button goes down.
    rig.gui.RunPass(EditorRig::kScreen, 1.0f / 60.0f, probe);
    rig.gui.RunPass(EditorRig::kScreen, 1.0f / 60.0f, probe);
    rig.gui.SetPointerButton(0, true);
    rig.gui.RunPass(EditorRig::kScreen, 1.0f / 60.0f, probe);
    rig.gui.SetPointerButton(0, false);
    // An ImGui button reports its press on release over the item, so the count reaches 1 in this
    // pass.
    rig.gui.RunPass(EditorRig::kScreen, 1.0f / 60.0f, probe);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(rig.editor->currentMenuName(), "TestUI");
    EXPECT_TRUE(rig.editor->menuStack().empty());
}

TEST(GameEditorUISections, ACollapsedHeaderPressedOpensTheSection) {
    EditorRig rig;
    bool open = false;
    const auto probe = [&] {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(200, 200));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::Begin("Probe", nullptr, ImGuiWindowFlags_NoDecoration);
        // The caller holds the open state: each pass feeds the last result back in.
        open = GameEditorUI::StartCollapse("Section", open);
        GameEditorUI::EndCollapse();
        ImGui::End();
        ImGui::PopStyleVar();
    };
    rig.gui.MovePointer({6, 6});
    rig.gui.RunPass(EditorRig::kScreen, 1.0f / 60.0f, probe);
    EXPECT_FALSE(open);
    rig.gui.SetPointerButton(0, true);
    rig.gui.RunPass(EditorRig::kScreen, 1.0f / 60.0f, probe);
    rig.gui.SetPointerButton(0, false);
    rig.gui.RunPass(EditorRig::kScreen, 1.0f / 60.0f, probe);
    EXPECT_TRUE(open);
    rig.gui.RunPass(EditorRig::kScreen, 1.0f / 60.0f, probe);
    EXPECT_TRUE(open) << "stays open without a press";
}
