#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

// A choice among text options, the chosen one shown on the caption. Headless it has no pop-up list: a
// click moves to the next option (wrapping round), as picking from the list would.
class Dropdown : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler {
  public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; the caption follows.
    void SetValue(int value);
    // The chosen option's text; empty without options.
    std::string currentText() const;
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& added);

    void OnPointerClick(PointerEventData& eventData) override;

    static constexpr std::string_view kTypeName = "Dropdown";
    template <class V>
    void Describe(V& v) {
        Selectable::Describe(v);
        v("options", options);
        v("captionText", captionText);
        v("value", value_);
    }

  private:
    void RefreshCaption();
    int value_ = 0;
};

}  // namespace platform::ui
