#pragma once

#include <string>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/ParamVisitor.h"

namespace platform::fsm::actions {

// Base of the comparisons: evaluates on entry (and on every step when `everyFrame`), sends the event of the
// outcome when it is set, and finishes unless `everyFrame`.
class Compare : public Action {
  public:
    BoolParam everyFrame;

    void OnEnter() override;
    void OnUpdate() override { Evaluate(); }

  protected:
    // Sends the outcome's event.
    virtual void Evaluate() = 0;
    void Send(const EventParam& event) const {
        if (event.IsSet()) SendEvent(event);
    }
};

// "IntCompare": `integer1` against `integer2`; `equal`, `lessThan`, `greaterThan`.
class IntCompare : public Compare {
  public:
    static constexpr std::string_view kTypeName = "IntCompare";

    IntParam integer1;
    IntParam integer2;
    EventParam equal;
    EventParam lessThan;
    EventParam greaterThan;

    void Describe(ParamVisitor& v) override;

  protected:
    void Evaluate() override;
};

// "FloatCompare": `float1` against `float2` within `tolerance`; `equal`, `lessThan`, `greaterThan`.
class FloatCompare : public Compare {
  public:
    static constexpr std::string_view kTypeName = "FloatCompare";

    FloatParam float1;
    FloatParam float2;
    FloatParam tolerance;
    EventParam equal;
    EventParam lessThan;
    EventParam greaterThan;

    void Describe(ParamVisitor& v) override;

  protected:
    void Evaluate() override;
};

// "BoolTest": `boolVariable`; `isTrue`, `isFalse`.
class BoolTest : public Compare {
  public:
    static constexpr std::string_view kTypeName = "BoolTest";

    BoolParam boolVariable;
    EventParam isTrue;
    EventParam isFalse;

    void Describe(ParamVisitor& v) override;

  protected:
    void Evaluate() override;
};

// "StringCompare": `stringVariable` against `compareTo`; `equalEvent`, `notEqualEvent`.
class StringCompare : public Compare {
  public:
    static constexpr std::string_view kTypeName = "StringCompare";

    StringParam stringVariable;
    StringParam compareTo;
    EventParam equalEvent;
    EventParam notEqualEvent;

    void Describe(ParamVisitor& v) override;

  protected:
    void Evaluate() override;
};

}  // namespace platform::fsm::actions
