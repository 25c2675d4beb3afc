#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/json/IntReactivePropertyConverter.h"
#include "core/json/Json.h"
#include "core/json/JsonConcepts.h"
#include "core/json/JsonContext.h"
#include "core/json/JsonError.h"
#include "core/json/JsonExtensionData.h"
#include "core/json/JsonRecordUnit.h"
#include "core/json/JsonScalars.h"
#include "core/json/JsonTypeEntry.h"
#include "core/json/StringReactivePropertyConverter.h"
#include "core/json/UnixDateTimeConverter.h"
#include "core/json/Vector2Converter.h"
#include "core/json/Vector3Converter.h"

namespace core::json {

template <class T>
void WriteValue(const T& value, Json& out, const JsonContext& context);

// The visitor a record's Describe is walked with when the record is written: each member goes into the
// object node in Describe's order.
class JsonWriter {
  public:
    JsonWriter(Json& out, const JsonContext& context) : out_(out), context_(context) {}

    template <class M>
    void operator()(std::string_view key, const M& member, MemberOption option = MemberOption::None) {
        if constexpr (std::is_same_v<M, JsonExtensionData>) {
            member.WriteInto(out_);
        } else {
            Json value;
            try {
                WriteValue(member, value, context_);
            } catch (JsonError& e) {
                e.PrependPath(key);
                throw;
            }
            if (value.is_null() && (option == MemberOption::SkipNull || context_.omitNulls)) return;
            out_[std::string(key)] = std::move(value);
        }
    }

  private:
    Json& out_;
    const JsonContext& context_;
};

// Counts a record's members, so its object is sized once: growing the ordered object copies every
// member written so far (its entries cannot be moved, their keys are const).
class JsonMemberCounter {
  public:
    template <class M>
    void operator()(std::string_view, const M&, MemberOption = MemberOption::None) {
        ++count;
    }
    std::size_t count = 0;
};

template <class T>
void WriteRecordMembers(const T& record, Json& out, const JsonContext& context) {
    if (!out.is_object()) out = Json::object();
    // Describe serves reading too, so it is not const; writing only reads the members.
    T& members = const_cast<T&>(record);
    JsonMemberCounter counter;
    members.Describe(counter);
    auto& entries = out.template get_ref<Json::object_t&>();
    entries.reserve(entries.size() + counter.count);
    JsonWriter writer(out, context);
    members.Describe(writer);
}

// Writes an object reached through a reference of declared type T: with its "$type" first when its runtime
// type differs and `tagged` allows it.
template <class T>
void WriteObject(const T& object, Json& out, const JsonContext& context, bool tagged) {
    if constexpr (std::is_polymorphic_v<T>) {
        const std::type_info& runtime = typeid(object);
        if (runtime != typeid(T)) {
            const JsonTypeEntry* entry = context.FindType(runtime);
            if (!entry) throw JsonError("Type " + TypeDisplayName(runtime) + " is not registered for JSON.");
            out = Json::object();
            if (tagged && context.writeTypeTags) out["$type"] = entry->tag;
            entry->write(dynamic_cast<const void*>(&object), out, context);
            return;
        }
    }
    if constexpr (std::is_abstract_v<T>) {
        throw JsonError("Type " + TypeDisplayName(typeid(T)) + " cannot be written: it is abstract.");
    } else if constexpr (Describable<T>) {
        out = Json::object();
        WriteRecordMembers(object, out, context);
    } else {
        WriteValue(object, out, context);
    }
}

// The JSON form of one value of declared type T. Each kind is claimed by exactly one branch; the order is
// the converter order: own adapters, the rules array, dates, vectors, observables, then the plain forms.
template <class T>
void WriteValue(const T& value, Json& out, const JsonContext& context) {
    if constexpr (HasJsonAdapter<T>) {
        out = JsonAdapter<T>::Write(value);
    } else if constexpr (std::is_same_v<T, RulesArray> || std::is_same_v<T, UntypedValue>) {
        value.Write(out, context);
    } else if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (std::is_same_v<T, platform::DateTime>) {
        out = UnixDateTimeConverter::Write(value);
    } else if constexpr (std::is_same_v<T, platform::Vector2>) {
        out = Vector2Converter::Write(value);
    } else if constexpr (std::is_same_v<T, platform::Vector3>) {
        out = Vector3Converter::Write(value);
    } else if constexpr (std::is_same_v<T, platform::IntReactiveProperty>) {
        out = IntReactivePropertyConverter::Write(value);
    } else if constexpr (std::is_same_v<T, platform::StringReactiveProperty>) {
        out = StringReactivePropertyConverter::Write(value);
    } else if constexpr (detail::IsReactive<T>::value) {
        WriteValue(value.Value(), out, context);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value)
            WriteValue(*value, out, context);
        else
            out = nullptr;
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        if (!value) {
            out = nullptr;
        } else if (context.FindCreator(typeid(typename T::element_type))) {
            // A creation converter's type is written in its plain form, without tags anywhere inside.
            JsonContext untagged = context;
            untagged.writeTypeTags = false;
            WriteObject(*value, out, untagged, false);
        } else {
            WriteObject(*value, out, context, true);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (NamedEnum<T>) {
        for (const auto& [member, name] : JsonEnumNames(value)) {
            if (member == value) {
                out = std::string(name);
                return;
            }
        }
        out = static_cast<std::underlying_type_t<T>>(value);  // a value outside the table keeps its number
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        out = FloatToJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out = DoubleToJson(value);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        out = std::string(value);
    } else if constexpr (Describable<T>) {
        out = Json::object();
        WriteRecordMembers(value, out, context);
    } else if constexpr (MapLike<T>) {
        out = Json::object();
        // Map keys are unique, so entries are appended without the ordered object's linear key search.
        auto& entries = out.template get_ref<Json::object_t&>();
        entries.reserve(value.size());
        for (const auto& [key, item] : value) {
            std::string name;
            if constexpr (std::is_same_v<typename T::key_type, std::string>)
                name = key;
            else
                name = std::to_string(key);
            Json node;
            try {
                WriteValue(item, node, context);
            } catch (JsonError& e) {
                e.PrependPath(name);
                throw;
            }
            entries.emplace_back(std::move(name), std::move(node));
        }
    } else if constexpr (detail::IsVector<T>::value || detail::IsStdArray<T>::value) {
        out = Json::array();
        out.template get_ref<Json::array_t&>().reserve(value.size());
        std::size_t index = 0;
        for (const auto& item : value) {
            Json node;
            try {
                WriteValue(static_cast<const typename T::value_type&>(item), node, context);
            } catch (JsonError& e) {
                e.PrependPath("[" + std::to_string(index) + "]");
                throw;
            }
            out.push_back(std::move(node));
            ++index;
        }
    } else {
        static_assert(detail::AlwaysFalse<T>,
                      "This member type has no JSON form: give it a Describe or a JsonAdapter.");
    }
}

}  // namespace core::json
