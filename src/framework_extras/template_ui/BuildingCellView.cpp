/*
 * Fills a building row and passes its button's click on to whoever set the selection callback.
 */
#include "framework_extras/template_ui/BuildingCellView.h"

#include "platform/ui/Button.h"

namespace framework_extras::template_ui {

void BuildingCellView::Awake() {
    const auto button = GetComponent<platform::ui::Button>().Get();
    if (!button) return;
    // The listener holds a reference rather than this, so a click that arrives after the row is
    // gone finds no cell and does nothing.
    const auto self = platform::RefTo<BuildingCellView>(*this);
    click_ = button->onClick.AddListener([self] {
        if (const auto cell = self.Get()) cell->OnCellViewClick();
    });
}

void BuildingCellView::OnDestroy() { click_.Unsubscribe(); }

void BuildingCellView::SetData(const std::shared_ptr<Building>& building) {
    building_ = building;
    if (const auto label = label_.Get())
        label->text = "Building " + (building ? building->Id() : std::string());
}

void BuildingCellView::OnCellViewClick() {
    // The callback is empty before SetCallback and after the row was disabled.
    if (callback_) callback_(building_);
}

}  // namespace framework_extras::template_ui
