#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

// A named command a component placed in a scene offers to the developer, as an editor offers on a
// component's context menu.
struct ContextCommand {
    std::string label;
    std::function<void()> run;
};

// Implemented by the components that offer context commands; the list may follow the component's data
// (labels named after game content), so it is asked for each time.
class IContextCommands {
  public:
    virtual ~IContextCommands() = default;
    [[nodiscard]] virtual std::vector<ContextCommand> ContextCommands() = 0;
};

// The labels the component offers, in its order; none when it offers no commands.
[[nodiscard]] std::vector<std::string> ContextCommandLabels(Component& component);
// Runs the command of that label; false, with a log line, when the component offers none such. Whatever
// the command throws is logged and goes no further.
bool RunContextCommand(Component& component, std::string_view label);

}  // namespace platform
