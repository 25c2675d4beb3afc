/*
 * Classifies member types at compile time so that the reading and writing templates can choose a
 * JSON form for each. The traits recognise exact standard and observable templates, while the
 * concepts test what a type can do: have an adapter, offer Describe, or behave like a map. A
 * changed condition here moves types to a different branch of those templates.
 */
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json/JsonFwd.h"
#include "core/json/JsonRecord.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/values/EnumNames.h"

namespace core::json {

class UntypedValue;
class RulesArray;

// A type with its own JSON form: specialise with
//   static Json Write(const T&);  static void Read(const Json&, T& target);
// It is asked before every built-in form.
template <class T>
struct JsonAdapter;

namespace detail {

// A visitor that accepts any member; used only to detect Describe.
struct DescribeProbe {
    template <class M>
    void operator()(std::string_view, M&, MemberOption = MemberOption::None) {}
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Matches ReactiveProperty<T> itself; a class derived from it does not match.
template <class T>
struct IsReactive : std::false_type {};
template <class T>
struct IsReactive<platform::ReactiveProperty<T>> : std::true_type {};

// Depends on its template argument, so a static_assert on it fires only when the branch holding it
// is instantiated.
template <class>
inline constexpr bool AlwaysFalse = false;

}  // namespace detail

// The primary JsonAdapter is only declared, so a type without a specialisation simply fails this
// test. A specialisation must be visible before its type is first tested.
template <class T>
concept HasJsonAdapter = requires(const T& value, const Json& in, T& target) {
    { JsonAdapter<T>::Write(value) } -> std::convertible_to<Json>;
    JsonAdapter<T>::Read(in, target);
};

template <class T>
concept Describable = std::is_class_v<T> && requires(T& t, detail::DescribeProbe& probe) {
    t.Describe(probe);
};

template <class E>
concept NamedEnum = platform::NamedEnum<E>;

// Sets fail for want of mapped_type. Maps keyed by an enum fail the key test below, because
// is_integral is false for enums.
template <class M>
concept MapLike = requires(M& m, const typename M::key_type& k) {
    typename M::key_type;
    typename M::mapped_type;
    m.find(k);
    m[k];
    m.begin();
    m.end();
}
&&(std::is_same_v<typename M::key_type, std::string> || std::is_integral_v<typename M::key_type>);

}  // namespace core::json
