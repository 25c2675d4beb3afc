#pragma once

#include <functional>
#include <string>

namespace salon::ui::framework {

// A two-button question as the choice popup asks it: texts already localised, and what confirming does.
struct ChoiceRequest {
    std::string title;
    std::string message;
    std::string rejectText;
    std::string acceptText;
    std::function<void()> onConfirm;
};

}  // namespace salon::ui::framework
