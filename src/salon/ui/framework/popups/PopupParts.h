#pragma once

#include <string>

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

namespace salon::ui::framework {

// Writes a popup's label; a label the scene does not set is skipped.
inline void WriteLabel(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (const auto live = label.Get()) live->text = text;
}

// Shows or hides the object a popup part sits on.
template <class T>
void SetPartActive(const platform::Ref<T>& part, bool active) {
    const auto live = part.Get();
    if (!live) return;
    if (auto* object = live->gameObject().Get()) object->SetActive(active);
}

}  // namespace salon::ui::framework
