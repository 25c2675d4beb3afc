#pragma once

namespace salon::ui::framework {

// The top bar as the menus and the UI system drive it: its draw order and its fades. The HUD's header
// widget is the implementation; the screens' framework reaches it only through this port, since the HUD
// is built on the framework.
class IHeaderWidget {
  public:
    virtual ~IHeaderWidget() = default;

    // Draws the bar at `orderLayer` of its canvas.
    virtual void ChangeSortingOrder(int orderLayer) = 0;
    // Back to the resting order, under every open menu.
    virtual void ResetSortingLayer() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Every counter, then only the gems counter.
    virtual void Refresh() = 0;
    virtual void RefreshGems() = 0;
};

}  // namespace salon::ui::framework
