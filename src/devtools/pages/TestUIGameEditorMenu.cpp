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
    if (!kernel) kernel = Require<core::kernel::Kernel>(SceneContainer().get(), "Kernel");
    if (_test6.empty()) _test6 = _values.front();
    _test5Open = false;
    _test6Open = false;
    _collapsibleOpen = false;
}

void TestUIGameEditorMenu::DrawEditor() {
    if (DrawMissing()) return;
    Box("Current SceneController");
    const auto scene = kernel ? kernel->currentScene : nullptr;
    ImGui::TextUnformatted(scene ? scene->sceneControllerName.c_str() : "");
    Box("Test Settings");
    BeginScrollView("##TestUIScroll", 100.0f);
    const std::string& next = TestUIGameEditorMenu2::instance()->name();
    if (ImGui::Button(next.c_str())) {
        if (const auto editor = overlay::GameEditor::instance()) editor->PushMenu(next);
    }
    ImGui::BeginGroup();
    _test1 = GameEditorUI::Toggle("Toggle", _test1);
    GameEditorUI::SeparatorThin();
    _test2 = GameEditorUI::IntField("IntField", _test2);
    GameEditorUI::SeparatorMedium();
    _test3 = GameEditorUI::FloatField("FloatField", _test3);
    GameEditorUI::SeparatorWide();
    _test4 = GameEditorUI::TextField("TextField", _test4);
    ImGui::EndGroup();
    _collapsibleOpen = GameEditorUI::StartCollapse("Collapsible", _collapsibleOpen);
    if (_collapsibleOpen) {
        _test5 = GameEditorUI::ListPicker("ListPickerInt", _test5, _values, _test5Open);
        _test6 = GameEditorUI::ListPicker("ListPickerStr", _test6, _values, _test6Open);
    }
    GameEditorUI::EndCollapse();
    EndScrollView();
}

void TestUIGameEditorMenu2::DrawEditor() {
    ImGui::TextUnformatted("Test Settings 2");
    ImGui::Separator();
    BeginScrollView("##TestUI2Scroll", 100.0f);
    _test1 = GameEditorUI::TextField("IntField", _test1);
    GameEditorUI::BackButton();
    EndScrollView();
}

}  // namespace devtools::pages
