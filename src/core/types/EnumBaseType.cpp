/*
 * Numbers enumeration members as they are built and compares them by that number, not by name.
 * Construction order therefore fixes both identity and sort order, and building members in another
 * order changes their values. Trim and EqualsIgnoreCase serve the name lookup in Parse and treat
 * only ASCII blanks and letters specially.
 */
#include "core/types/EnumBaseType.h"

#include "platform/log/TypeName.h"

namespace core {

int EnumBaseType::id_ = 0;

EnumBaseType::EnumBaseType(std::string_view name) : value_(id_++), name_(name) {
    for (char& c : name_) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

int EnumBaseType::CompareTo(const EnumBaseType* other) const {
    if (other == nullptr) return -1;
    // Member 2 compared with member 5 gives 5 - 2 = 3, so member 5 sorts first.
    return other->value_ - value_;
}

bool EnumBaseType::Equals(const EnumBaseType* other) const {
    return other != nullptr && other->value_ == value_;
}

bool EnumBaseType::AreEqual(const EnumBaseType* a, const EnumBaseType* b) {
    if (a == nullptr) return b == nullptr;
    return a->Equals(b);
}

std::string_view EnumBaseType::Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    // Once a non-blank exists, last is never before first, so the length below is at least 1.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool EnumBaseType::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string EnumBaseType::TypeName(const std::type_info& type) { return platform::TypeName(type); }

}  // namespace core
