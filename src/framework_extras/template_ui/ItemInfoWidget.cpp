/*
 * Fills the panel's labels from the item set beforehand and hides the panel again on a mouse
 * press.
 */
#include "framework_extras/template_ui/ItemInfoWidget.h"

#include <string>

#include "data/records/templates/ItemCategory.h"
#include "data/records/templates/ItemType.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"

namespace framework_extras::template_ui {

void ItemInfoWidget::Enable() {
    if (const auto object = gameObject().Get()) object->SetActive(true);
    // With no item the panel still opens, its labels keeping their former text.
    if (!item_) return;
    if (const auto label = nameLabel.Get()) label->text = item_->Id();
    if (const auto label = typeLabel.Get()) label->text = item_->Type ? item_->Type->Name() : std::string();
    if (const auto label = categoriesLabel.Get()) {
        std::string text;
        for (const auto* category : item_->Categories) {
            if (!category) continue;
            // The separator goes in only once some text exists, so a skipped null category leaves
            // no stray comma: A, null, B gives "A, B".
            if (!text.empty()) text += ", ";
            text += category->Name();
        }
        label->text = text;
    }
    if (const auto label = descriptionLabel.Get()) label->text = item_->DescriptionKey().value_or("");
}

void ItemInfoWidget::Disable() {
    if (const auto object = gameObject().Get()) object->SetActive(false);
}

// The position of the press is not looked at, so one on the panel itself closes it too.
void ItemInfoWidget::Update() {
    const auto* input = GetWorld() ? GetWorld()->input() : nullptr;
    if (input && input->GetMouseButtonDown(0)) Disable();
}

}  // namespace framework_extras::template_ui
