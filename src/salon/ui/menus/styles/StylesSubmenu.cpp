/*
 * Joins a list of styles to an info panel. A selection in the list comes back through this class,
 * which gives the style to the panel and then tells the menu's listener. The link exists only
 * between SubscribeToEvents and UnSubscribeToEvents or Dispose.
 */
#include "salon/ui/menus/styles/StylesSubmenu.h"

#include "salon/ui/menus/styles/IStylesMenuEventsListener.h"

namespace salon::ui::menus::styles {

void StylesSubmenu::Initialize() {
    if (const auto list = stylesDisplayerWidget.Get()) list->Initialize();
    if (const auto info = styleInfoWidget.Get()) info->Initialize();
}

void StylesSubmenu::Dispose() {
    // Dropped first, so a selection raised while the list is torn down can't reach the info panel.
    styleSelected_.Unsubscribe();
    if (const auto list = stylesDisplayerWidget.Get()) list->Dispose();
    if (const auto info = styleInfoWidget.Get()) info->Dispose();
}

void StylesSubmenu::SubscribeToEvents() {
    if (const auto list = stylesDisplayerWidget.Get()) {
        // The callback captures a reference and looks it up at each call instead of capturing
        // this, so a call that comes after the submenu is gone does nothing.
        styleSelected_ = list->onStyleSelected.AddListener(
            [self = platform::RefTo<StylesSubmenu>(*this)](std::shared_ptr<rules::StyleController> style) {
                if (const auto submenu = self.Get()) submenu->OnStyleSelected(style);
            });
        list->SubscribeToEvents();
    }
    if (const auto info = styleInfoWidget.Get()) info->SubscribeToEvents();
}

void StylesSubmenu::UnSubscribeToEvents() {
    if (const auto list = stylesDisplayerWidget.Get()) list->UnSubscribeToEvents();
    if (const auto info = styleInfoWidget.Get()) info->UnSubscribeToEvents();
    styleSelected_.Unsubscribe();
}

void StylesSubmenu::SetData(std::shared_ptr<IStylesMenuEventsListener> listener,
                            std::vector<std::shared_ptr<rules::StyleController>> styles) {
    listener_ = std::move(listener);
    // Passes the member, since the parameter was emptied by the move above.
    if (const auto info = styleInfoWidget.Get()) info->SetListener(listener_);
    if (const auto list = stylesDisplayerWidget.Get()) list->SetData(std::move(styles));
}

void StylesSubmenu::Refresh() {
    if (const auto list = stylesDisplayerWidget.Get()) list->Refresh();
    if (const auto info = styleInfoWidget.Get()) info->Refresh();
}

void StylesSubmenu::SelectFirst() {
    if (const auto list = stylesDisplayerWidget.Get()) list->SelectFirst();
}

// The panel shows the new style before the listener hears of the selection. The listener gets no
// style, only the signal.
void StylesSubmenu::OnStyleSelected(const std::shared_ptr<rules::StyleController>& style) {
    if (const auto info = styleInfoWidget.Get()) {
        info->SetStyle(style);
        info->Refresh();
    }
    if (listener_) listener_->OnStyleSelected();
}

}  // namespace salon::ui::menus::styles
