/*
 * Stores a prize and then runs the overridable layout steps in a fixed order.
 */
#include "framework_extras/template_ui/GachaPrizeView.h"

namespace framework_extras::template_ui {

void GachaPrizeView::Setup(const Prize& prize) {
    // Stored first, because the steps may read model_.
    model_ = prize;
    Show();
}

void GachaPrizeView::Show() {
    SetupJson();
    SetupValue();
    SetupHighlitght();
}

}  // namespace framework_extras::template_ui
