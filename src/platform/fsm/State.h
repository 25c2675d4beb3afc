#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::fsm {

class Action;

// One state of a running machine: its name, its action objects in authored order and its transitions
// (event name to the index of the target state).
class State {
  public:
    explicit State(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::vector<std::shared_ptr<Action>>& Actions() const { return actions_; }
    // Index of the target state for the event, or -1.
    [[nodiscard]] int FindTransition(std::string_view eventName) const {
        for (const auto& [event, target] : transitions_) {
            if (event == eventName) return target;
        }
        return -1;
    }
    [[nodiscard]] const std::vector<std::pair<std::string, int>>& Transitions() const { return transitions_; }

  private:
    friend class Machine;

    std::string name_;
    std::vector<std::shared_ptr<Action>> actions_;
    std::vector<std::pair<std::string, int>> transitions_;
};

}  // namespace platform::fsm
