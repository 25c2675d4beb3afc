#pragma once

#include <string>

namespace devtools::overlay {

// A page of the debug overlay.
class IGameEditorMenu {
  public:
    virtual ~IGameEditorMenu() = default;
    // The page's key in the overlay and the label of its menu-bar button; unique among registered pages.
    [[nodiscard]] virtual const std::string& name() const = 0;
    // Without a menu-bar button a page is reached only by another page pushing it.
    [[nodiscard]] virtual bool showInMenuBar() const = 0;
    // The page becomes the open page.
    virtual void Enable() = 0;
    // The page stops being the open page.
    virtual void Disable() = 0;
    // Draws the page's widgets in the page column: every GUI pass while the overlay is shown and the page
    // is open.
    virtual void DrawEditor() = 0;
    // Under the same conditions, when the editor draws its scene gizmos.
    virtual void DrawGizmos() = 0;
};

}  // namespace devtools::overlay
