#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "core/json/JsonFwd.h"

namespace core::json {

// A value of any kind under a member declared untyped, such as an entry of a call's parameter table.
// Text, numbers and booleans are held as such and written plain; a list, a dictionary or a record is held
// with its own type and written with a "$type" tag ({"$type", "$values"} for a list), because it is not the
// member's declared type. A record must be registered with the JSON service to be written this way.
//
//   nlohmann::ordered_map<std::string, UntypedValue> parameters;
//   parameters["os"] = "ANDROID";
//   parameters["version"] = 1.5f;
//   parameters["chats"] = std::vector<std::string>{"a", "b"};
//
// Read from JSON, scalars become their plain kinds (integers as 64-bit integers, fractions as doubles) and a
// list or an object stays a JSON node (tags checked against the registry, then dropped).
class UntypedValue {
  public:
    UntypedValue() = default;
    UntypedValue(std::nullptr_t) {}
    UntypedValue(bool value) : value_(value) {}
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) UntypedValue(I value)
        : value_(static_cast<std::int64_t>(value)) {}
    UntypedValue(float value) : value_(value) {}
    UntypedValue(double value) : value_(value) {}
    UntypedValue(std::string value) : value_(std::move(value)) {}
    UntypedValue(const char* value) : value_(std::string(value)) {}
    UntypedValue(std::string_view value) : value_(std::string(value)) {}
    // Lists, dictionaries, records and shared records.
    template <class T>
    requires(!std::is_arithmetic_v<std::decay_t<T>> && !std::is_convertible_v<T, std::string_view> &&
             !std::is_same_v<std::decay_t<T>, UntypedValue> &&
             !std::is_same_v<std::decay_t<T>, std::nullptr_t>) UntypedValue(T&& value)
        : value_(std::make_shared<const Held<std::decay_t<T>>>(std::forward<T>(value))) {}

    // A JSON node as it is; scalars become their plain kinds.
    static UntypedValue FromNode(const Json& node);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsScalar() const { return !std::holds_alternative<std::shared_ptr<const Holder>>(value_); }

    // The held value when it is exactly a T: bool, std::int64_t, float, double, std::string, Json (a node
    // read from JSON) or the type it was made from. Null otherwise.
    template <class T>
    const T* Get() const {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t> ||
                      std::is_same_v<T, float> || std::is_same_v<T, double> ||
                      std::is_same_v<T, std::string>) {
            return std::get_if<T>(&value_);
        } else {
            const auto* held = std::get_if<std::shared_ptr<const Holder>>(&value_);
            if (!held || (*held)->Type() != typeid(T)) return nullptr;
            return static_cast<const T*>((*held)->Address());
        }
    }

    // The text form for logs and analytics: texts as they are, numbers in invariant shortest form, booleans
    // "True"/"False", null as the empty text, other values as their compact JSON without tags.
    std::string ToText() const;

    void Write(Json& out, const JsonContext& context) const;
    static UntypedValue Read(const Json& in, const JsonContext& context);

    bool operator==(const UntypedValue& other) const;

  private:
    struct Holder {
        virtual ~Holder() = default;
        virtual void Write(Json& out, const JsonContext& context) const = 0;
        virtual const std::type_info& Type() const = 0;
        virtual const void* Address() const = 0;
    };

    template <class T>
    struct Held final : Holder {
        explicit Held(T v) : value(std::move(v)) {}
        // Defined in UntypedValueJson.h, which a unit that stores a list or a record includes.
        void Write(Json& out, const JsonContext& context) const override;
        void WriteTagged(Json& out, const JsonContext& context) const;
        const std::type_info& Type() const override { return typeid(T); }
        const void* Address() const override { return &value; }

        // The tag of what is actually held: a shared record is named by its pointee's type.
        std::string RuntimeTag(const JsonContext& context) const;

        T value;
    };

    static Json WithLeadingTag(const std::string& tag, Json object);

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string,
                 std::shared_ptr<const Holder>>
        value_;
};

}  // namespace core::json
