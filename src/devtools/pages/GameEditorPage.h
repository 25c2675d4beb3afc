#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/overlay/IGameEditorMenu.h"
#include "platform/objects/Ref.h"

namespace platform {
class DiContainer;
}

namespace devtools::pages {

// What the debug pages share: their name and menu-bar flag, the scene container they resolve their
// services from, the scroll view they draw in, and the line a page shows instead of its content when the
// container lacks a service it needs.
class GameEditorPage : public overlay::IGameEditorMenu {
  public:
    const std::string& name() const override { return name_; }
    bool showInMenuBar() const override { return showInMenuBar_; }
    void DrawGizmos() override {}

    // The services the page could not resolve at its last Enable; empty when it has them all.
    [[nodiscard]] const std::vector<std::string>& missingServices() const { return missing_; }
    // The line shown instead of the page's content while services are missing.
    [[nodiscard]] std::string MissingServicesLine() const;

    // The container of the first loaded scene that has one (the current scene's); none without a live
    // overlay or such a scene.
    [[nodiscard]] static std::shared_ptr<platform::DiContainer> SceneContainer();

  protected:
    GameEditorPage(std::string name, bool showInMenuBar)
        : name_(std::move(name)), showInMenuBar_(showInMenuBar) {}

    // Resolves T from the container (a Ref for scene components, else a shared pointer); notes `service`
    // as missing when the container lacks it.
    template <class T>
    auto Require(platform::DiContainer* container, std::string_view service);
    // The same for an interface a scene component answers: a Ref.
    template <class T>
    platform::Ref<T> RequireRef(platform::DiContainer* container, std::string_view service);
    void ClearMissing() { missing_.clear(); }
    // Draws the missing-services line when there is one; true when it did (the page draws nothing else).
    bool DrawMissing() const;
    // The page's scroll view, `menuHeight` − `shorterBy` high; every Begin needs its End.
    void BeginScrollView(const char* id, float shorterBy = 0.0f);
    static void EndScrollView();
    // The scroll view starts again from its top at the next pass.
    void ResetScroll() { resetScroll_ = true; }

  private:
    std::string name_;
    bool showInMenuBar_;
    std::vector<std::string> missing_;
    bool resetScroll_ = false;
};

}  // namespace devtools::pages

#include "platform/di/DiContainer.h"

namespace devtools::pages {

template <class T>
auto GameEditorPage::Require(platform::DiContainer* container, std::string_view service) {
    decltype(container->TryResolve<T>()) resolved{};
    if (container) resolved = container->TryResolve<T>();
    if (!resolved) missing_.emplace_back(service);
    return resolved;
}

template <class T>
platform::Ref<T> GameEditorPage::RequireRef(platform::DiContainer* container, std::string_view service) {
    platform::Ref<T> resolved;
    if (container) resolved = container->TryResolveRef<T>();
    if (!resolved) missing_.emplace_back(service);
    return resolved;
}

}  // namespace devtools::pages
