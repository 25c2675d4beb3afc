/*
 * Gives the debug pages their shared plumbing: finding a container, reporting unresolved services
 * and framing the scrolled content. The names gathered in missing_ while a page resolves its
 * services decide whether DrawMissing takes the place of that content.
 */
#include "devtools/pages/GameEditorPage.h"

#include <imgui.h>

#include "devtools/overlay/GameEditor.h"
#include "platform/objects/Scene.h"
#include "platform/objects/World.h"

namespace devtools::pages {

std::string GameEditorPage::MissingServicesLine() const {
    std::string line = "This scene's container lacks ";
    for (std::size_t i = 0; i < missing_.size(); ++i) {
        if (i > 0) line += ", ";
        line += missing_[i];
    }
    return line;
}

std::shared_ptr<platform::DiContainer> GameEditorPage::SceneContainer() {
    const auto editor = overlay::GameEditor::instance();
    const platform::World* world = editor ? editor->GetWorld() : nullptr;
    if (!world) return nullptr;
    for (const auto& scene : world->loadedScenes()) {
        if (scene && scene->container()) return scene->container();
    }
    return nullptr;
}

bool GameEditorPage::DrawMissing() const {
    if (missing_.empty()) return false;
    ImGui::TextWrapped("%s", MissingServicesLine().c_str());
    return true;
}

// A reset asked for by ResetScroll is applied once, after BeginChild, because ImGui's scroll
// setters act on the current window. Without an overlay the height is 0, which ImGui reads as the
// remaining space.
void GameEditorPage::BeginScrollView(const char* id, float shorterBy) {
    const auto editor = overlay::GameEditor::instance();
    const float height = editor ? editor->menuHeight() - shorterBy : 0.0f;
    ImGui::BeginChild(id, ImVec2(0, height > 0 ? height : 0), false);
    if (resetScroll_) {
        ImGui::SetScrollX(0);
        ImGui::SetScrollY(0);
        resetScroll_ = false;
    }
}

void GameEditorPage::EndScrollView() { ImGui::EndChild(); }

}  // namespace devtools::pages
