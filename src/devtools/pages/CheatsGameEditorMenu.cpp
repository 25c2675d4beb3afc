/*
 * Lists the components that offer context commands or are system cheats and runs their commands
 * from buttons. Enable searches the world once and keeps references; Entries then skips the ones
 * that have died and asks the rest for their labels. DrawEditor draws from such a snapshot and
 * hands a pressed command to Press, which takes a fresh one.
 */
#include "devtools/pages/CheatsGameEditorMenu.h"

#include <imgui.h>

#include "devtools/cheats/SystemHacks.h"
#include "devtools/overlay/GameEditor.h"
#include "devtools/overlay/GameEditorUI.h"
#include "platform/objects/Component.h"
#include "platform/objects/ContextCommands.h"
#include "platform/objects/World.h"

namespace devtools::pages {

// One page object serves the whole run, so it can outlast a scene; Disable therefore drops the
// components it found.
std::shared_ptr<CheatsGameEditorMenu> CheatsGameEditorMenu::instance() {
    static const auto page = std::make_shared<CheatsGameEditorMenu>();
    return page;
}

void CheatsGameEditorMenu::Enable() {
    ResetScroll();
    components_.clear();
    const auto editor = overlay::GameEditor::instance();
    const platform::World* world = editor ? editor->GetWorld() : nullptr;
    if (!world) return;
    for (auto& component : world->FindObjectsOfType<platform::Component>(true)) {
        auto* found = component.Get();
        // dynamic_cast of a null pointer gives null, so an empty reference is skipped here.
        if (dynamic_cast<platform::IContextCommands*>(found) || dynamic_cast<cheats::SystemHacks*>(found))
            components_.push_back(std::move(component));
    }
}

void CheatsGameEditorMenu::Disable() { components_.clear(); }

std::vector<CheatsGameEditorMenu::Entry> CheatsGameEditorMenu::Entries() const {
    std::vector<Entry> entries;
    for (const auto& component : components_) {
        auto* live = component.Get();
        // Skipping dead components shifts the later ones, so an entry's index can differ from its
        // index in components_.
        if (!live) continue;
        entries.push_back(
            {component, live->TypeName() + " (" + live->name() + ")", platform::ContextCommandLabels(*live)});
    }
    return entries;
}

// The index counts live entries and is only meaningful if no listed component has died since the
// caller's own Entries call.
bool CheatsGameEditorMenu::Press(std::size_t entry, const std::string& label) {
    const auto entries = Entries();
    if (entry >= entries.size()) return false;
    auto* component = entries[entry].component.Get();
    return component && platform::RunContextCommand(*component, label);
}

// The first match in the order found wins; an empty reference tells the callers that there is
// none.
platform::Ref<cheats::SystemHacks> CheatsGameEditorMenu::System() const {
    for (const auto& component : components_) {
        if (auto* system = dynamic_cast<cheats::SystemHacks*>(component.Get()))
            return platform::Ref<cheats::SystemHacks>(system);
    }
    return {};
}

bool CheatsGameEditorMenu::ApplySpeed() {
    const auto system = System();
    if (!system) return false;
    system->SetGameSpeed(speedField);
    return true;
}

bool CheatsGameEditorMenu::ApplyTime() {
    const auto system = System();
    if (!system) return false;
    system->SetGameTime(timeField);
    return true;
}

void CheatsGameEditorMenu::DrawEditor() {
    const auto entries = Entries();
    if (entries.empty()) {
        ImGui::TextWrapped("%s", kNoCheatsLine);
        return;
    }
    BeginScrollView("##CheatsScroll");
    // The pressed command runs after the pass has walked the list, which it may change.
    std::size_t pressedEntry = entries.size();
    std::string pressedLabel;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Components may offer commands with the same label, and the entry's index keeps their
        // button IDs apart.
        ImGui::PushID(static_cast<int>(i));
        ImGui::TextUnformatted(entries[i].title.c_str());
        for (const auto& label : entries[i].commands) {
            if (ImGui::Button(label.c_str())) {
                pressedEntry = i;
                pressedLabel = label;
            }
        }
        ImGui::PopID();
        overlay::GameEditorUI::SeparatorThin();
    }
    if (System()) {
        speedField = overlay::GameEditorUI::FloatField("Game speed", speedField);
        // The field above has already stored this pass's edit, so the press applies the number as
        // now typed.
        if (ImGui::Button("SetGameSpeed")) ApplySpeed();
        timeField = overlay::GameEditorUI::IntField("Game time", timeField);
        if (ImGui::Button("SetGameTime")) ApplyTime();
    }
    EndScrollView();
    // An index equal to the size means that no command was pressed.
    if (pressedEntry < entries.size()) Press(pressedEntry, pressedLabel);
}

}  // namespace devtools::pages
