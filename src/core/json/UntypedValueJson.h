#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/json/Json.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonTypeNames.h"
#include "core/json/JsonWriter.h"
#include "core/json/UntypedValue.h"

// How UntypedValue writes a held list, dictionary or record. A unit that stores one in an UntypedValue
// (a call parameter that is not a text, a number or a boolean) includes this header.

namespace core::json {

template <class T>
void UntypedValue::Held<T>::Write(Json& out, const JsonContext& context) const {
    if constexpr (std::is_same_v<T, Json>) {
        out = value;  // a node read from JSON is written back as it came (without its tags)
        return;
    } else {
        WriteTagged(out, context);
    }
}
template <class T>
void UntypedValue::Held<T>::WriteTagged(Json& out, const JsonContext& context) const {
    WriteValue(value, out, context);
    if (!context.writeTypeTags || out.is_null()) return;
    if (out.is_array()) {
        Json wrapped = Json::object();
        wrapped["$type"] = TypeTag<T>(context);
        wrapped["$values"] = std::move(out);
        out = std::move(wrapped);
    } else if (out.is_object() && !detail::LeadingTypeTag(out)) {
        out = WithLeadingTag(RuntimeTag(context), std::move(out));
    }
}

template <class T>
std::string UntypedValue::Held<T>::RuntimeTag(const JsonContext& context) const {
    if constexpr (detail::IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        if constexpr (std::is_polymorphic_v<E>)
            return detail::RecordTag(typeid(*value), context);
        else
            return TypeTag<E>(context);
    } else {
        return TypeTag<T>(context);
    }
}

}  // namespace core::json
