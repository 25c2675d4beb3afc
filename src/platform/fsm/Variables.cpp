/*
 * Implements copying, sizing and kind lookup over a tuple that holds one list per variable type.
 * Each operation unpacks the tuple with std::apply and folds over the lists, so a type added to
 * the tuple is covered here without further code.
 */
#include "platform/fsm/Variables.h"

namespace platform::fsm {
namespace {

// Makes a new Variable per entry; copying the list itself would share the variables, and writes
// would reach the source.
template <class List>
List DeepCopy(const List& source) {
    List copy;
    copy.reserve(source.size());
    for (const auto& variable : source) {
        copy.push_back(std::make_shared<typename List::value_type::element_type>(*variable));
    }
    return copy;
}

template <class List>
List DeepCopyIn(const List& source, const std::shared_ptr<ActionArena>& arena) {
    using V = typename List::value_type::element_type;
    List copy;
    copy.reserve(source.size());
    for (const auto& variable : source)
        copy.push_back(std::allocate_shared<V>(ArenaAllocator<V>(arena), *variable));
    return copy;
}

}  // namespace

Variables::Variables(const Variables& other) {
    std::apply(
        [&](auto&... mine) {
            std::apply([&](const auto&... theirs) { ((mine = DeepCopy(theirs)), ...); }, other.lists_);
        },
        lists_);
}

Variables::Variables(const Variables& other, const std::shared_ptr<ActionArena>& arena) {
    std::apply(
        [&](auto&... mine) {
            std::apply([&](const auto&... theirs) { ((mine = DeepCopyIn(theirs, arena)), ...); },
                       other.lists_);
        },
        lists_);
}

// Two ints and one string give 2 * ArenaBytesOf<Variable<int>>() +
// ArenaBytesOf<Variable<std::string>>(). The lists' pointer arrays are ordinary vectors outside
// the arena and are not counted.
std::size_t Variables::ArenaBytes() const {
    return std::apply(
        [](const auto&... lists) {
            return (
                (lists.size() *
                 ArenaBytesOf<typename std::remove_cvref_t<decltype(lists)>::value_type::element_type>()) +
                ...);
        },
        lists_);
}

Variables& Variables::operator=(const Variables& other) {
    // The temporary is complete before it is moved in, so a copy that throws leaves this set
    // unchanged.
    if (this != &other) *this = Variables(other);
    return *this;
}

std::optional<VariableKind> Variables::KindOf(std::string_view name) const {
    std::optional<VariableKind> kind;
    std::apply(
        [&](const auto&... lists) {
            // decltype does not evaluate front(), so an empty list is fine here.
            auto check = [&](const auto& list) {
                using T = std::remove_cvref_t<decltype(list.front()->value)>;
                for (const auto& variable : list) {
                    if (!kind && variable->name == name) kind = VariableKindOf<T>::value;
                }
            };
            (check(lists), ...);
        },
        lists_);
    return kind;
}

}  // namespace platform::fsm
