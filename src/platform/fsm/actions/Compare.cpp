/*
 * Implements the comparison actions: each Describe names the parameters to the visitor, and each
 * Evaluate picks one event and passes it to Send, which skips an unset one. OnEnter in the base
 * runs the first evaluation for all of them.
 */
#include "platform/fsm/actions/Compare.h"

#include <cmath>

namespace platform::fsm::actions {

void Compare::OnEnter() {
    // Finishing first lets the outcome's transition, when it has one, win over "FINISHED".
    if (!everyFrame.Value()) Finish();
    Evaluate();
}

void IntCompare::Describe(ParamVisitor& v) {
    v(Required("integer1"), integer1);
    v(Required("integer2"), integer2);
    v("equal", equal);
    v("lessThan", lessThan);
    v("greaterThan", greaterThan);
    v("everyFrame", everyFrame);
}

void IntCompare::Evaluate() {
    const int a = integer1.Value();
    const int b = integer2.Value();
    Send(a == b ? equal : (a < b ? lessThan : greaterThan));
}

void FloatCompare::Describe(ParamVisitor& v) {
    v(Required("float1"), float1);
    v(Required("float2"), float2);
    v("tolerance", tolerance);
    v("equal", equal);
    v("lessThan", lessThan);
    v("greaterThan", greaterThan);
    v("everyFrame", everyFrame);
}

void FloatCompare::Evaluate() {
    const float a = float1.Value();
    const float b = float2.Value();
    // The tolerance is inclusive: 2.0 against 2.5 is equal at 0.5 and less at 0.25. A NaN operand
    // fails both tests and so sends greaterThan, as do two equal infinities, whose difference is
    // NaN.
    if (std::fabs(a - b) <= tolerance.Value())
        Send(equal);
    else
        Send(a < b ? lessThan : greaterThan);
}

void BoolTest::Describe(ParamVisitor& v) {
    v(Required("boolVariable"), boolVariable);
    v("isTrue", isTrue);
    v("isFalse", isFalse);
    v("everyFrame", everyFrame);
}

void BoolTest::Evaluate() { Send(boolVariable.Value() ? isTrue : isFalse); }

void StringCompare::Describe(ParamVisitor& v) {
    v(Required("stringVariable"), stringVariable);
    v(Required("compareTo"), compareTo);
    v("equalEvent", equalEvent);
    v("notEqualEvent", notEqualEvent);
    v("everyFrame", everyFrame);
}

void StringCompare::Evaluate() {
    // An exact, case-sensitive comparison of the whole text.
    Send(stringVariable.Value() == compareTo.Value() ? equalEvent : notEqualEvent);
}

}  // namespace platform::fsm::actions
