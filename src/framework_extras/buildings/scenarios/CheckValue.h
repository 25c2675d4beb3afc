#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace framework_extras::buildings::scenarios {

// A checked value reduced to what an equality check compares: numbers by value whatever their type (an
// expected 96.0 equals a whole 96), texts, flags, and absence (a null pointer or an empty optional, so an
// expected "absent" equals a missing instance).
class CheckValue {
  public:
    enum class Kind { Absent, Present, Flag, Number, Text };

    template <class T>
    static CheckValue Of(const T& value) {
        if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::nullopt_t>) {
            return CheckValue(Kind::Absent);
        } else if constexpr (std::is_pointer_v<T>) {
            return CheckValue(value ? Kind::Present : Kind::Absent);
        } else if constexpr (IsSharedPtr<T>::value) {
            return CheckValue(value ? Kind::Present : Kind::Absent);
        } else if constexpr (IsOptional<T>::value) {
            return value ? Of(*value) : CheckValue(Kind::Absent);
        } else if constexpr (std::is_same_v<T, bool>) {
            CheckValue made(Kind::Flag);
            made.flag_ = value;
            return made;
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            CheckValue made(Kind::Number);
            made.number_ = static_cast<double>(value);
            return made;
        } else {
            static_assert(std::is_convertible_v<const T&, std::string_view>,
                          "a check compares numbers, texts, flags "
                          "or presence");
            CheckValue made(Kind::Text);
            made.text_ = std::string(std::string_view(value));
            return made;
        }
    }

    [[nodiscard]] bool operator==(const CheckValue& other) const;
    // The value as the report shows it: numbers in their shortest form, texts quoted.
    [[nodiscard]] std::string ToString() const;

  private:
    template <class T>
    struct IsSharedPtr : std::false_type {};
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    explicit CheckValue(Kind kind) : kind_(kind) {}

    Kind kind_;
    bool flag_ = false;
    double number_ = 0.0;
    std::string text_;
};

}  // namespace framework_extras::buildings::scenarios
