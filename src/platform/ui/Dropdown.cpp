/*
 * Keeps the chosen index and the caption in step. Clicks go through SetValue, which clamps,
 * refreshes the caption and then notifies; changing the option list refreshes the caption but
 * raises no event.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/PointerEventData.h"

namespace platform::ui {

void Dropdown::SetValue(int value) {
    const int clamped = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Runs even when the index is unchanged, since the public options may have been edited, and
    // before the event so listeners see the new caption.
    RefreshCaption();
    if (changed) onValueChanged.Invoke(value_);
}

std::string Dropdown::currentText() const {
    return value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : std::string();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& added) {
    options.insert(options.end(), added.begin(), added.end());
    RefreshCaption();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable() || options.empty()) return;
    // With three options, index 2 gives 3 % 3 = 0; the empty check above keeps the divisor from
    // being zero.
    SetValue((value_ + 1) % static_cast<int>(options.size()));
}

void Dropdown::RefreshCaption() {
    if (const auto caption = captionText.Get()) caption->text = currentText();
}

}  // namespace platform::ui
