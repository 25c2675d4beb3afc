/*
 * Keeps a single debug overlay reachable through a static slot, shows or hides it on a long press
 * and draws its bar and open page. Update passes the pointer to WatchLongPress, which flips
 * isShown; OnGUI and OnDrawGizmos do nothing visible while that flag is off. Pages can be
 * registered only after Awake, and the stack and the open page are held as names looked up in the
 * page map. Each change of page goes through EnableMenu, which disables the old page before it
 * enables the new one.
 */
#include "devtools/overlay/GameEditor.h"

#include <imgui.h>

#include <utility>

#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"

namespace devtools::overlay {

namespace {

platform::Ref<GameEditor>& InstanceSlot() {
    static platform::Ref<GameEditor> slot;
    return slot;
}

// A static object, so the reference that layout() hands out stays valid when there are no
// settings.
const core::gameeditor::PlatformGameEditorSettings& DefaultLayout() {
    static const core::gameeditor::PlatformGameEditorSettings layout;
    return layout;
}

constexpr ImGuiWindowFlags kFixedWindow = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                          ImGuiWindowFlags_NoSavedSettings;

}  // namespace

platform::Ref<GameEditor> GameEditor::instance() { return InstanceSlot(); }

void GameEditor::DrawInstanceGui() {
    const auto editor = instance();
    if (!editor) return;
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    editor->OnGUI({size.x, size.y});
}

void GameEditor::Inject(platform::DiContainer& container) {
    settings = container.TryResolve<core::gameeditor::GameEditorSettings>();
    if (settings) settings->EnableMobileUI();
    input_.Inject(container);
    application_.Inject(container);
}

void GameEditor::Awake() {
    if (const auto other = InstanceSlot(); other && other.Get() != this) {
        // One overlay only: a second one removes itself.
        if (auto owner = gameObject()) GetWorld()->Destroy(*owner);
        // awake_ stays false on this path, so RegisterMenu refuses pages on the duplicate.
        return;
    }
    InstanceSlot() = platform::RefTo<GameEditor>(*this);
    menusDictionary_.clear();
    menuBarMenusList_.clear();
    awake_ = true;
}

void GameEditor::OnDestroy() {
    // The pages outlive the overlay; the open one lets go of the services of the scene going away, so a
    // later overlay (after a restart) opens it on the new scene's services.
    if (!currentMenuName_.empty()) ClearMenu();
    // A duplicate's destruction must not empty the slot, which still names the first overlay.
    if (InstanceSlot().Get() == this) InstanceSlot() = {};
}

void GameEditor::Update() {
    const auto* world = GetWorld();
    const auto* input = input_.Get(*this);
    const auto* application = application_.Get(*this);
    if (!world || !input || !application || !WatchesLongPress(application->build())) return;
    const platform::Vector2 pointer = input->mousePosition();
    WatchLongPress(input->GetMouseButton(0), {pointer.x, pointer.y, 0.0f}, world->clock().deltaTime());
}

void GameEditor::WatchLongPress(bool pointerHeld, platform::Vector3 pointer, float deltaTime) {
    if (!pointerHeld) {
        pressHandled_ = false;
        pressTime_ = 0.0f;
        return;
    }
    // Zero time marks the first held frame, so the start is stored before any time is added.
    if (pressTime_ == 0.0f) startPressPosition_ = pointer;
    pressTime_ += deltaTime;
    // With frames of 0.25 seconds the sum reaches 1.0 on the fourth held frame and passes this
    // check. After that pressHandled_ stops every later frame until the release resets it.
    if (pressHandled_ || pressTime_ < TOGGLE_PRESS_TIME) return;
    // A press that has wandered is used up without toggling; only a new press can toggle.
    pressHandled_ = true;
    // The squares are compared to spare a square root. From (100, 100) to (101, 101) gives 2,
    // which toggles; to (102, 100) gives 4, which is not below the limit and does not.
    const platform::Vector3 moved = pointer - startPressPosition_;
    if (moved.x * moved.x + moved.y * moved.y + moved.z * moved.z < MAX_PRESS_DISTANCE_SQR) Toggle();
}

bool GameEditor::RegisterMenu(std::shared_ptr<IGameEditorMenu> menu) {
    if (!menu) return false;
    if (!awake_) {
        platform::Log::Error("#GameEditor# Page " + menu->name() + " registered before the overlay woke up");
        return false;
    }
    if (menusDictionary_.count(menu->name()) != 0) {
        platform::Log::Error("#GameEditor# A page named " + menu->name() + " is registered already");
        return false;
    }
    // The map takes its copy of the pointer first, because the next line moves the pointer away.
    // The map is ordered by name, while the bar keeps the order of registration.
    menusDictionary_.emplace(menu->name(), menu);
    if (menu->showInMenuBar()) menuBarMenusList_.push_back(std::move(menu));
    return true;
}

std::shared_ptr<IGameEditorMenu> GameEditor::GetCurrentMenu() const {
    if (currentMenuName_.empty()) return nullptr;
    const auto found = menusDictionary_.find(currentMenuName_);
    return found == menusDictionary_.end() ? nullptr : found->second;
}

// The name is looked up before anything changes, so an unknown one leaves the open page enabled
// and current.
void GameEditor::EnableMenu(const std::string& name) {
    std::shared_ptr<IGameEditorMenu> next;
    if (!name.empty()) {
        const auto found = menusDictionary_.find(name);
        if (found == menusDictionary_.end()) {
            platform::Log::Error("#GameEditor# No page named " + name + " is registered");
            return;
        }
        next = found->second;
    }
    if (const auto current = GetCurrentMenu()) current->Disable();
    // Set between the two calls: a page asking for the current menu sees the old page during
    // Disable and the new one during Enable.
    currentMenuName_ = name;
    if (next) next->Enable();
}

void GameEditor::PushMenu(const std::string& name) {
    if (!currentMenuName_.empty()) menuStack_.push_back(currentMenuName_);
    EnableMenu(name);
}

void GameEditor::PopMenu() {
    if (menuStack_.empty()) return;
    // Taken out before pop_back, since EnableMenu receives a reference and the stack's own string
    // is destroyed by the pop.
    const std::string top = std::move(menuStack_.back());
    menuStack_.pop_back();
    EnableMenu(top);
}

void GameEditor::StartNewMenuStack(const std::string& name) {
    menuStack_.clear();
    // PushMenu puts the open page on the stack just emptied. With A open over a stack of [X],
    // starting B leaves [A], so one GoBack returns to A.
    PushMenu(name);
}

void GameEditor::ClearMenu() {
    menuStack_.clear();
    EnableMenu("");
}

// The bar's strip counts over the whole width and the column's strip over the whole height. With a
// bar height of 30 and a padding of 5, y = 34 is inside the bar's strip and y = 35 is not.
bool GameEditor::InGameEditor(float x, float y) const {
    if (!isShown) return false;
    const auto& sizes = layout();
    if (y < static_cast<float>(sizes.menuBarHeight() + sizes.menuBarPadding())) return true;
    return isLeftPaneOpen() && x < static_cast<float>(sizes.menuWidth() + sizes.menuBarPadding());
}

std::vector<std::string> GameEditor::menuBarNames() const {
    std::vector<std::string> names;
    for (const auto& menu : menuBarMenusList_) names.push_back(menu->name());
    return names;
}

const core::gameeditor::PlatformGameEditorSettings& GameEditor::layout() const {
    return settings ? settings->currentPlatformSettings() : DefaultLayout();
}

void GameEditor::PressMenuBarButton(const std::string& name) {
    if (name == currentMenuName_)
        ClearMenu();
    else
        StartNewMenuStack(name);
}

// A font size of 26 gives a global scale of 2. The scale belongs to ImGui's shared IO, so it
// affects every window drawn with that context.
void GameEditor::ApplyStyle() {
    // Once: later changes of the settings are not picked up.
    isGUIStyleApplied_ = true;
    // ImGui's own font is 13 pixels high.
    ImGui::GetIO().FontGlobalScale = static_cast<float>(layout().fontSize()) / 13.0f;
}

void GameEditor::OnGUI(platform::Vector2 screenSize) {
    // Stored before the check of isShown, so menuHeight() follows the screen even while the
    // overlay is hidden.
    screenHeight_ = screenSize.y;
    if (!isShown) return;
    if (!isGUIStyleApplied_) ApplyStyle();
    const auto& sizes = layout();
    const auto p = static_cast<float>(sizes.menuBarPadding());
    const auto h = static_cast<float>(sizes.menuBarHeight());

    ImGui::SetNextWindowPos(ImVec2(p, p));
    ImGui::SetNextWindowSize(ImVec2(screenSize.x - 2 * p, h));
    std::string pressed;
    bool anyPressed = false;
    if (ImGui::Begin("##GameEditorMenuBar", nullptr, kFixedWindow | ImGuiWindowFlags_NoScrollbar)) {
        bool first = true;
        for (const auto& menu : menuBarMenusList_) {
            if (!first) ImGui::SameLine();
            first = false;
            if (ImGui::Button(menu->name().c_str(),
                              ImVec2(static_cast<float>(sizes.menuBarButtonWidth()), 0))) {
                pressed = menu->name();
                anyPressed = true;
            }
        }
    }
    // ImGui requires End after every Begin, whatever Begin returned, so it stands outside the
    // condition.
    ImGui::End();
    // Acted on after the bar is drawn, so the pass draws one consistent bar.
    if (anyPressed) PressMenuBarButton(pressed);

    // Looked up after the press was handled, so a page just opened is drawn in this same pass and
    // one just closed is not. The local pointer also keeps the page alive if its own drawing
    // switches pages.
    if (const auto current = GetCurrentMenu()) {
        ImGui::SetNextWindowPos(ImVec2(p, h + p));
        ImGui::SetNextWindowSize(ImVec2(static_cast<float>(sizes.menuWidth()), menuHeight()));
        if (ImGui::Begin("##GameEditorPage", nullptr, kFixedWindow)) current->DrawEditor();
        ImGui::End();
    }
}

void GameEditor::OnDrawGizmos() {
    if (!isShown) return;
    if (const auto current = GetCurrentMenu()) current->DrawGizmos();
}

}  // namespace devtools::overlay
