/*
 * Compares two reduced values and renders one for a report; in both, the kind decides which stored
 * field counts.
 */
#include "framework_extras/buildings/scenarios/CheckValue.h"

#include "platform/log/TextForm.h"

namespace framework_extras::buildings::scenarios {

bool CheckValue::operator==(const CheckValue& other) const {
    // Values of different kinds are never equal: the flag true does not match the number 1, nor
    // does the text "1".
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Flag:
            return flag_ == other.flag_;
        case Kind::Number:
            return number_ == other.number_;
        case Kind::Text:
            return text_ == other.text_;
        case Kind::Absent:
        // Presence carries no identity, so two non-null pointers match even when they lead to
        // different objects.
        case Kind::Present:
            return true;
    }
    return false;
}

std::string CheckValue::ToString() const {
    switch (kind_) {
        case Kind::Absent:
            return "absent";
        case Kind::Present:
            return "present";
        case Kind::Flag:
            return flag_ ? "true" : "false";
        case Kind::Number:
            return platform::ToText(number_);
        case Kind::Text:
            return "\"" + text_ + "\"";
    }
    return {};
}

}  // namespace framework_extras::buildings::scenarios
