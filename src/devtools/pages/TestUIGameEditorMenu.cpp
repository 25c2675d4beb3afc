/*
 * Shows the overlay's widget helpers at work on sample values, spread over two pages. The first
 * page also names the current scene's controller and pushes the second by its registered name; the
 * second goes back through BackButton. Each widget takes the current value and returns the new
 * one, so the page's fields carry the state from pass to pass.
 */
#include "devtools/pages/TestUIGameEditorMenu.h"

#include <imgui.h>

#include "core/kernel/Kernel.h"
#include "core/kernel/SceneModel.h"
#include "devtools/overlay/GameEditor.h"
#include "devtools/overlay/GameEditorUI.h"

namespace devtools::pages {

using overlay::GameEditorUI;

namespace {

void Box(const char* text) {
    ImGui::TextUnformatted(text);
    ImGui::Separator();
}

}  // namespace

std::shared_ptr<TestUIGameEditorMenu> TestUIGameEditorMenu::instance() {
    static const auto page = std::make_shared<TestUIGameEditorMenu>();
    return page;
}

std::shared_ptr<TestUIGameEditorMenu2> TestUIGameEditorMenu2::instance() {
    static const auto page = std::make_shared<TestUIGameEditorMenu2>();
    return page;
}

void TestUIGameEditorMenu::Enable() {
    ResetScroll();
    ClearMissing();
    // The reference is kept across Enable calls and looked up again only while it is unset. The
    // list of missing names was cleared just before, so it reflects this attempt alone.
    if (!kernel) kernel = Require<core::kernel::Kernel>(SceneContainer().get(), "Kernel");
    // The string picker needs a starting choice; one made earlier is not empty and survives the
    // next Enable.
    if (test6_.empty()) test6_ = values_.front();
    test5Open_ = false;
    test6Open_ = false;
    collapsibleOpen_ = false;
}

void TestUIGameEditorMenu::DrawEditor() {
    if (DrawMissing()) return;
    Box("Current SceneController");
    const auto scene = kernel ? kernel->currentScene : nullptr;
    // Without a kernel or a current scene an empty line is drawn, so the heading above keeps its
    // place.
    ImGui::TextUnformatted(scene ? scene->sceneControllerName.c_str() : "");
    Box("Test Settings");
    BeginScrollView("##TestUIScroll", 100.0f);
    // Taking the name from the page itself keeps the button's label and the pushed name equal to
    // the registered one.
    const std::string& next = TestUIGameEditorMenu2::instance()->name();
    if (ImGui::Button(next.c_str())) {
        if (const auto editor = overlay::GameEditor::instance()) editor->PushMenu(next);
    }
    ImGui::BeginGroup();
    test1_ = GameEditorUI::Toggle("Toggle", test1_);
    GameEditorUI::SeparatorThin();
    test2_ = GameEditorUI::IntField("IntField", test2_);
    GameEditorUI::SeparatorMedium();
    test3_ = GameEditorUI::FloatField("FloatField", test3_);
    GameEditorUI::SeparatorWide();
    test4_ = GameEditorUI::TextField("TextField", test4_);
    ImGui::EndGroup();
    collapsibleOpen_ = GameEditorUI::StartCollapse("Collapsible", collapsibleOpen_);
    if (collapsibleOpen_) {
        // The same list serves both pickers: this one tracks the choice as an integer, the next
        // one as the string itself.
        test5_ = GameEditorUI::ListPicker("ListPickerInt", test5_, values_, test5Open_);
        test6_ = GameEditorUI::ListPicker("ListPickerStr", test6_, values_, test6Open_);
    }
    GameEditorUI::EndCollapse();
    EndScrollView();
}

void TestUIGameEditorMenu2::DrawEditor() {
    ImGui::TextUnformatted("Test Settings 2");
    ImGui::Separator();
    BeginScrollView("##TestUI2Scroll", 100.0f);
    test1_ = GameEditorUI::TextField("IntField", test1_);
    GameEditorUI::BackButton();
    EndScrollView();
}

}  // namespace devtools::pages
