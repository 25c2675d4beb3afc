/*
 * Turns a parsed Json tree into C++ values. ReadValue picks a branch by the target's type at
 * compile time and calls itself for nested values; a record's Describe hands its members to a
 * JsonReader, which calls ReadValue again. Shared objects take a longer path through creation
 * converters, type tags and the registry, ending in PopulateObjectMembers. Failures are thrown as
 * JsonError, and the enclosing records, maps and lists add their part of the path as the error
 * passes.
 */
#pragma once

#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/json/IJsonCreationConverter.h"
#include "core/json/IntReactivePropertyConverter.h"
#include "core/json/Json.h"
#include "core/json/JsonConcepts.h"
#include "core/json/JsonContext.h"
#include "core/json/JsonError.h"
#include "core/json/JsonExtensionData.h"
#include "core/json/JsonRecordUnit.h"
#include "core/json/JsonScalars.h"
#include "core/json/JsonTypeEntry.h"
#include "core/json/JsonTypeNames.h"
#include "core/json/StringReactivePropertyConverter.h"
#include "core/json/UnixDateTimeConverter.h"

namespace core::json {

// Declared ahead because JsonReader calls it while ReadValue itself builds JsonReaders.
template <class T>
void ReadValue(const Json& in, T& target, const JsonContext& context);

// The visitor a record's Describe is walked with when the record is read or populated: members present in
// the object are read into place, absent ones keep their values, unknown ones are skipped.
class JsonReader {
  public:
    JsonReader(const Json& in, const JsonContext& context) : in_(in), context_(context) {}

    template <class M>
    void operator()(std::string_view key, M& member, MemberOption = MemberOption::None) {
        if constexpr (std::is_same_v<M, JsonExtensionData>) {
            // Takes the whole object, not one member, so its key is never looked up.
            member.ReadFrom(in_);
        } else {
            const auto it = in_.find(std::string(key));
            if (it == in_.end()) return;
            try {
                ReadValue(*it, member, context_);
            } catch (JsonError& e) {
                // Segments arrive from the inside out. For a bad id in the third element of items,
                // the path grows from id to [2].id and then to items[2].id, the bracket joining
                // without a dot.
                e.PrependPath(key);
                throw;
            }
        }
    }

  private:
    const Json& in_;
    const JsonContext& context_;
};

namespace detail {

// The "$type" of an object node when it is its first member; empty otherwise (a later "$type" is an
// ordinary unknown member).
inline const Json* LeadingTypeTag(const Json& in) {
    if (!in.is_object() || in.empty()) return nullptr;
    const auto first = in.begin();
    return first.key() == "$type" ? &first.value() : nullptr;
}

// The registered type a leading "$type" names, checked against the declared type: an unknown tag or one
// that the declared type cannot hold fails the read. No tag gives null.
inline const JsonTypeEntry* ResolveTypeTag(const Json& in, const std::type_info& declared,
                                           const JsonContext& context) {
    const Json* tag = LeadingTypeTag(in);
    if (!tag) return nullptr;
    // A tag that is not a string finds no entry and fails below; dump() only gives the message its
    // text.
    const std::string text = tag->is_string() ? tag->get<std::string>() : tag->dump();
    const JsonTypeEntry* entry = tag->is_string() ? context.FindTag(text) : nullptr;
    if (!entry) throw JsonError("Type specified in JSON '" + text + "' is not allowed.");
    // createAs is keyed by the declared types the entry can be held as, so a registered type that
    // does not fit is refused before anything is created.
    if (!entry->createAs.contains(std::type_index(declared))) {
        throw JsonError("Type specified in JSON '" + text + "' is not compatible with " +
                        TypeDisplayName(declared) + ".");
    }
    return entry;
}

[[noreturn]] inline void Unexpected(const Json& in, std::string_view expected) {
    throw JsonError("Unexpected token " + std::string(TokenKindName(in)) + " when reading " +
                    std::string(expected) + ".");
}

template <class K>
K ParseKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        K key{};
        const char* end = text.data() + text.size();
        // The whole text must be consumed: "12" gives 12, while "12a", " 12" and "+12" fail, as
        // does a number too large for K.
        const auto [ptr, ec] = std::from_chars(text.data(), end, key);
        if (text.empty() || ec != std::errc() || ptr != end) {
            throw JsonError("Could not convert string '" + text + "' to dictionary key type " +
                            TypeDisplayName(typeid(K)) + ".");
        }
        return key;
    }
}

// A collection under an untyped member arrives as {"$type": .., "$values": [..]}; a typed collection
// accepts that form only with its own tag.
template <class T>
const Json& UnwrapCollection(const Json& in, const JsonContext& context) {
    const Json* tag = LeadingTypeTag(in);
    if (!tag) return in;
    const std::string expected = TypeTag<T>(context);
    if (!tag->is_string() || tag->get<std::string>() != expected) {
        throw JsonError("Type specified in JSON '" +
                        (tag->is_string() ? tag->get<std::string>() : tag->dump()) +
                        "' is not compatible with " + expected + ".");
    }
    if constexpr (MapLike<T>) {
        return in;  // a dictionary keeps its entries beside the tag
    } else {
        const auto values = in.find("$values");
        if (values == in.end()) throw JsonError("Missing \"$values\" beside \"$type\" " + expected + ".");
        return *values;
    }
}

}  // namespace detail

// Does not check the node's kind; callers make sure that it is an object first.
template <class T>
void ReadRecordMembers(const Json& in, T& record, const JsonContext& context) {
    JsonReader reader(in, context);
    record.Describe(reader);
}

// Populates an object reached through a reference of declared type T, by its runtime type's description.
template <class T>
void PopulateObjectMembers(const Json& in, T& object, const JsonContext& context) {
    if (!in.is_object()) detail::Unexpected(in, "an object");
    if constexpr (std::is_polymorphic_v<T>) {
        // On a polymorphic reference, typeid gives the type of the complete object, so a derived
        // object held through a base is filled by its own description.
        const std::type_info& runtime = typeid(object);
        if (runtime != typeid(T)) {
            const JsonTypeEntry* entry = context.FindType(runtime);
            if (!entry) throw JsonError("Type " + TypeDisplayName(runtime) + " is not registered for JSON.");
            // populate takes an untyped pointer, so it must get the address of the complete
            // object; dynamic_cast to void* yields that even when T is a base at an offset.
            entry->populate(dynamic_cast<void*>(&object), in, context);
            return;
        }
    }
    if constexpr (Describable<T> && !std::is_abstract_v<T>) {
        ReadRecordMembers(in, object, context);
    } else {
        throw JsonError("Type " + TypeDisplayName(typeid(T)) + " has no JSON description.");
    }
}

// Reads a member declared as std::shared_ptr<T>. In order: a creation converter claiming T makes the
// object; a leading "$type" picks a registered type (the existing object is kept when it already has that
// type); an existing object is populated in place; otherwise a new T is made.
template <class T>
void ReadSharedObject(const Json& in, std::shared_ptr<T>& target, const JsonContext& context) {
    if (in.is_null()) {
        target.reset();
        return;
    }
    // A pointee such as a vector or a string has no runtime type to choose, so it is read in place
    // and created first if needed. Others who share it see the change.
    if constexpr (!Describable<T> && !std::is_polymorphic_v<T>) {
        if (!target) target = std::make_shared<T>();
        ReadValue(in, *target, context);
    } else {
        if (!in.is_object()) detail::Unexpected(in, "an object");
        if (IJsonCreationConverterBase* creator = context.FindCreator(typeid(T))) {
            // The cast from void is valid because CreateErased converts a shared_ptr of the
            // claimed type, and FindCreator matched that type exactly.
            auto made = std::static_pointer_cast<T>(creator->CreateErased(typeid(T), in));
            if (!made)
                throw JsonError("The creation converter of " + TypeDisplayName(typeid(T)) +
                                " made no object.");
            // Filled before it is assigned, so an error leaves the old object in target.
            PopulateObjectMembers(in, *made, context);
            target = std::move(made);
            return;
        }
        if (const JsonTypeEntry* entry = detail::ResolveTypeTag(in, typeid(T), context)) {
            // Keeping an object of the same type preserves its identity for other holders and its
            // values for absent members; an object of another type is replaced below.
            if (target && std::type_index(typeid(*target)) == entry->type) {
                PopulateObjectMembers(in, *target, context);
                return;
            }
            // The creator is looked up by the declared type because the void pointer is cast
            // straight back to T. ResolveTypeTag has already checked that the key exists.
            auto made = std::static_pointer_cast<T>(entry->createAs.at(std::type_index(typeid(T)))());
            PopulateObjectMembers(in, *made, context);
            target = std::move(made);
            return;
        }
        // Filled in place, so an error part-way leaves the members read so far.
        if (target) {
            PopulateObjectMembers(in, *target, context);
            return;
        }
        // make_shared<T> would not compile for such types, yet an existing object can still be
        // populated above.
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            throw JsonError("Could not create an instance of type " + TypeDisplayName(typeid(T)) +
                            ": it is an interface or abstract type.");
        } else {
            auto made = std::make_shared<T>();
            PopulateObjectMembers(in, *made, context);
            target = std::move(made);
        }
    }
}

// Reads one value into `target`. Records and observables are populated in place; lists are read whole;
// maps get their entries set key by key (an existing observable entry is set in place, so its subscribers
// hear of it; other entries are replaced by the newly read value).
template <class T>
void ReadValue(const Json& in, T& target, const JsonContext& context) {
    // The order of the branches matters: bool must come before the integral test, which it would
    // also pass, and the optional date before the general optional, which would accept null.
    if constexpr (HasJsonAdapter<T>) {
        JsonAdapter<T>::Read(in, target);
    } else if constexpr (std::is_same_v<T, RulesArray> || std::is_same_v<T, UntypedValue>) {
        target = T::Read(in, context);
    } else if constexpr (std::is_same_v<T, Json>) {
        target = in;
    } else if constexpr (std::is_same_v<T, platform::DateTime> ||
                         std::is_same_v<T, std::optional<platform::DateTime>>) {
        // A nullable date reads only integers too: a null fails like any other token.
        target = UnixDateTimeConverter::Read(in);
    } else if constexpr (std::is_same_v<T, platform::Vector2> || std::is_same_v<T, platform::Vector3>) {
        // Components are read like members: {"x":3} read into (1, 2) gives (3, 2).
        if (!in.is_object()) detail::Unexpected(in, "a vector");
        JsonReader reader(in, context);
        reader("x", target.x);
        reader("y", target.y);
        if constexpr (std::is_same_v<T, platform::Vector3>) reader("z", target.z);
    } else if constexpr (std::is_same_v<T, platform::IntReactiveProperty>) {
        IntReactivePropertyConverter::Read(in, target);
    } else if constexpr (std::is_same_v<T, platform::StringReactiveProperty>) {
        StringReactivePropertyConverter::Read(in, target);
    } else if constexpr (detail::IsReactive<T>::value) {
        // Starting from a copy of the current value lets absent members keep theirs, and SetValue
        // is reached once, after the whole value was read without error.
        auto value = target.Value();
        ReadValue(in, value, context);
        target.SetValue(std::move(value));
    } else if constexpr (detail::IsOptional<T>::value) {
        if (in.is_null()) {
            target.reset();
        } else {
            // An empty optional needs a default value to read into; one that holds a record is
            // read in place, so absent members stay.
            if (!target) target.emplace();
            ReadValue(in, *target, context);
        }
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        ReadSharedObject(in, target, context);
    } else if constexpr (std::is_same_v<T, bool>) {
        target = ReadBool(in);
    } else if constexpr (std::is_enum_v<T>) {
        // Names are compared exactly, case included. For an enum without names, a string fails the
        // integer check below.
        if constexpr (NamedEnum<T>) {
            if (in.is_string()) {
                const std::string& text = in.get_ref<const std::string&>();
                for (const auto& [member, name] : JsonEnumNames(target)) {
                    if (name == text) {
                        target = member;
                        return;
                    }
                }
                throw JsonError("Requested value '" + text + "' was not found in " +
                                TypeDisplayName(typeid(T)) + ".");
            }
        }
        if (!in.is_number_integer()) detail::Unexpected(in, TypeDisplayName(typeid(T)));
        target = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(in));
    } else if constexpr (std::is_integral_v<T>) {
        target = ReadInteger<T>(in);
    } else if constexpr (std::is_same_v<T, float>) {
        target = ReadFloat(in);
    } else if constexpr (std::is_same_v<T, double>) {
        target = ReadDouble(in);
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = ReadText(in);
    } else if constexpr (Describable<T>) {
        if (in.is_null()) {
            // Null resets the record to its defaults, unlike an absent member, which leaves it
            // alone.
            target = T{};
            return;
        }
        if (!in.is_object()) detail::Unexpected(in, "an object");
        // Called for its checks; the returned entry is not needed.
        detail::ResolveTypeTag(in, typeid(T), context);  // a value member holds exactly its own type
        ReadRecordMembers(in, target, context);
    } else if constexpr (MapLike<T>) {
        if (in.is_null()) {
            target.clear();
            return;
        }
        const Json& entries = detail::UnwrapCollection<T>(in, context);
        if (!entries.is_object()) detail::Unexpected(entries, "a dictionary");
        const Json* tag = detail::LeadingTypeTag(entries);
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            // Only the leading tag is skipped; a "$type" further on is read as an ordinary entry.
            if (tag && it == entries.begin()) continue;
            try {
                auto key = detail::ParseKey<typename T::key_type>(it.key());
                auto existing = target.find(key);
                if constexpr (detail::IsReactive<typename T::mapped_type>::value) {
                    if (existing != target.end()) {
                        ReadValue(it.value(), existing->second, context);
                        continue;
                    }
                }
                // Starts from a fresh value, so a record entry does not merge: with x=1, y=2
                // stored, reading {"x":5} gives x=5 and y its default.
                typename T::mapped_type value{};
                ReadValue(it.value(), value, context);
                if (existing != target.end())
                    existing->second = std::move(value);
                else
                    target[key] = std::move(value);
            } catch (JsonError& e) {
                // Also covers a key that ParseKey refused, whose text then ends the path.
                e.PrependPath(it.key());
                throw;
            }
        }
    } else if constexpr (detail::IsVector<T>::value || detail::IsStdArray<T>::value) {
        // Null empties a vector, but a fixed-size array cannot be emptied, so for it null fails
        // the array check below.
        if constexpr (detail::IsVector<T>::value) {
            if (in.is_null()) {
                target.clear();
                return;
            }
        }
        const Json& items = detail::UnwrapCollection<T>(in, context);
        if (!items.is_array()) detail::Unexpected(items, "an array");
        // Elements are collected aside and moved in at the end, so an error at any index leaves
        // target as it was.
        T fresh{};
        if constexpr (detail::IsStdArray<T>::value) {
            if (items.size() != fresh.size()) {
                throw JsonError("Expected an array of " + std::to_string(fresh.size()) + " elements, got " +
                                std::to_string(items.size()) + ".");
            }
        } else {
            fresh.reserve(items.size());
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            try {
                typename T::value_type item{};
                ReadValue(items[i], item, context);
                if constexpr (detail::IsStdArray<T>::value)
                    fresh[i] = std::move(item);
                else
                    fresh.push_back(std::move(item));
            } catch (JsonError& e) {
                e.PrependPath("[" + std::to_string(i) + "]");
                throw;
            }
        }
        target = std::move(fresh);
    } else {
        static_assert(detail::AlwaysFalse<T>,
                      "This member type has no JSON form: give it a Describe or a JsonAdapter.");
    }
}

}  // namespace core::json
