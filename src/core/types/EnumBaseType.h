#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/log/Log.h"

namespace core {

// Base of enumerations whose members are objects with a number and a name.
//
// Numbers come from one counter shared by every subclass, in the order members are built, so they are
// unique across all enumerations. A subclass builds its members together on first use and lists them by
// field name for Parse:
//
//     class StatType : public EnumBaseType {
//     public:
//         explicit StatType(std::string_view name) : EnumBaseType(name) {}
//         static const StatType& NONE();
//         static const StatType& HP();
//         const EnumBaseType* GetDefaultValue() const override { return &NONE(); }
//         static std::span<const Field> Fields();   // {"NONE", &NONE()}, {"HP", &HP()}, plus a base's fields
//     private:
//         struct All;
//         static const All& Members();
//     };
//     struct StatType::All { StatType none{"none"}; StatType hp{"hp"}; };   // numbers follow this order
//     const StatType::All& StatType::Members() { static const All all; return all; }
//     const StatType& StatType::NONE() { return Members().none; }   // likewise HP()
//
// Members live for the whole run, so plain pointers to them never dangle; a null pointer is "no member".
class EnumBaseType {
  public:
    struct Field {
        std::string_view name;
        const EnumBaseType* member;
    };

    // Value = the counter, which then grows by one; Name = `name` in upper case.
    explicit EnumBaseType(std::string_view name);
    virtual ~EnumBaseType() = default;
    EnumBaseType(const EnumBaseType&) = delete;
    EnumBaseType& operator=(const EnumBaseType&) = delete;

    int Value() const { return value_; }
    const std::string& Name() const { return name_; }

    virtual std::string ToString() const { return name_; }
    // -1 for null; else other.Value - Value, so a higher number sorts first.
    virtual int CompareTo(const EnumBaseType* other) const;
    virtual bool Equals(const EnumBaseType* other) const;
    // The member unknown names parse to.
    virtual const EnumBaseType* GetDefaultValue() const = 0;

    // Null equals only null; otherwise Equals.
    static bool AreEqual(const EnumBaseType* a, const EnumBaseType* b);
    friend bool operator==(const EnumBaseType& a, const EnumBaseType& b) { return a.Equals(&b); }

    // The field of TType named like `name` (trimmed, case ignored), as a TRet (null when it is no TRet).
    // An unknown name builds TType("new"), which takes a number, logs "<name> is not defined for type
    // <TType>" as an engine error and yields that object's GetDefaultValue().
    template <class TRet, class TType>
    static const TRet* Parse(std::string_view name);
    template <class TRet>
    static const TRet* Parse(std::string_view name) {
        return Parse<TRet, TRet>(name);
    }
    template <class TRet, class TType = TRet>
    static std::vector<const TRet*> Parse(std::span<const std::string> names);

    // The number the next member will take.
    static int PeekNextId() { return id_; }

  private:
    static std::string_view Trim(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static std::string TypeName(const std::type_info& type);

    static int id_;  // shared by every subclass; main thread only
    int value_;
    std::string name_;
};

template <class TRet, class TType>
const TRet* EnumBaseType::Parse(std::string_view name) {
    const auto trimmed = Trim(name);
    for (const Field& field : TType::Fields()) {
        if (EqualsIgnoreCase(field.name, trimmed)) return dynamic_cast<const TRet*>(field.member);
    }
    const TType fresh("new");
    platform::Log::Error(std::string(trimmed) + " is not defined for type " + TypeName(typeid(TType)));
    return dynamic_cast<const TRet*>(fresh.GetDefaultValue());
}

template <class TRet, class TType>
std::vector<const TRet*> EnumBaseType::Parse(std::span<const std::string> names) {
    std::vector<const TRet*> members;
    members.reserve(names.size());
    for (const auto& name : names) members.push_back(Parse<TRet, TType>(name));
    return members;
}

}  // namespace core
