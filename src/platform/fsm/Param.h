#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/fsm/Variable.h"
#include "platform/fsm/VariableKind.h"

namespace platform::fsm {

// An action parameter: a constant authored in the machine file, or a reference to a machine (or global)
// variable, read and written through. A parameter authored as null is unset: it reads the type's default.
template <class T>
class Param {
  public:
    Param() = default;
    explicit Param(T constant) : constant_(std::move(constant)), set_(true) {}

    [[nodiscard]] T Value() const { return variable_ ? variable_->value : constant_; }
    // Writes the variable; an unset or constant parameter keeps the value for its own reads only.
    void SetValue(T value) {
        if (variable_)
            variable_->value = std::move(value);
        else
            constant_ = std::move(value);
    }

    [[nodiscard]] bool IsSet() const { return set_; }
    [[nodiscard]] bool IsVariable() const { return variable_ != nullptr; }
    [[nodiscard]] std::string VariableName() const { return variable_ ? variable_->name : std::string(); }

    void BindConstant(T value) {
        constant_ = std::move(value);
        variable_.reset();
        set_ = true;
    }
    void BindVariable(std::shared_ptr<Variable<T>> variable) {
        variable_ = std::move(variable);
        set_ = variable_ != nullptr;
    }

  private:
    // The variable first: a parameter of a small type then takes three words, not four.
    std::shared_ptr<Variable<T>> variable_;
    T constant_{};
    bool set_ = false;
};

using IntParam = Param<int>;
using FloatParam = Param<float>;
using BoolParam = Param<bool>;
using StringParam = Param<std::string>;
using Vector2Param = Param<Vector2>;
using Vector3Param = Param<Vector3>;
using QuaternionParam = Param<Quaternion>;
using GameObjectParam = Param<Ref<GameObject>>;

// An event parameter: an event name, or a text variable whose value is the name sent. Unset (or an empty
// name) sends nothing.
class EventParam {
  public:
    EventParam() = default;
    explicit EventParam(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] std::string Name() const { return variable_ ? variable_->value : name_; }
    [[nodiscard]] bool IsSet() const { return !(variable_ ? variable_->value : name_).empty(); }
    // The name's index in its machine's event table (-1: no transition names it); kUnresolved for a
    // variable, or for a name bound without a machine.
    static constexpr int kUnresolved = -2;
    [[nodiscard]] int EventIndex() const { return variable_ ? kUnresolved : index_; }

    void BindName(std::string name, int index = kUnresolved) {
        name_ = std::move(name);
        index_ = index;
        variable_.reset();
    }
    void BindVariable(std::shared_ptr<Variable<std::string>> variable) { variable_ = std::move(variable); }

  private:
    std::string name_;
    std::shared_ptr<Variable<std::string>> variable_;
    int index_ = kUnresolved;
};

}  // namespace platform::fsm
