#pragma once

#include "salon/rules/styles/StyleEnums.h"

namespace salon::rules {
class StyleController;
}

namespace salon::rules::Secondary {

// Which styles the player could unlock and has not looked at yet. A style is new and unchecked when its
// level 0 can be unlocked and it carries no checked mark; the mark is kept with the saved statistics.
class INewStylesAvailableService {
  public:
    virtual ~INewStylesAvailableService() = default;
    // Any style of the type is new and unchecked.
    [[nodiscard]] virtual bool IsNewStyleAvailableAndUnchecked(eStyleType styleType) const = 0;
    [[nodiscard]] virtual bool IsNewStyleAvailableAndUnchecked(const StyleController& style) const = 0;
    virtual void SetStyleAsChecked(const StyleController& style, bool isChecked = true) = 0;
    [[nodiscard]] virtual bool IsStyleChecked(const StyleController& style) const = 0;
};

}  // namespace salon::rules::Secondary
