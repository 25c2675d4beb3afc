#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/fsm/ActionArena.h"
#include "platform/fsm/Variable.h"
#include "platform/fsm/VariableKind.h"

namespace platform::fsm {

// A set of named, typed variables. A name is unique across kinds; a lookup names the kind as well, and a
// name held by another kind answers none.
class Variables {
  public:
    Variables() = default;
    // Copies hold their own variables (with the same values), never the source's.
    Variables(const Variables& other);
    // The same, with the copies made in `arena` (side by side with what else is made there).
    Variables(const Variables& other, const std::shared_ptr<ActionArena>& arena);
    Variables& operator=(const Variables& other);
    Variables(Variables&&) noexcept = default;
    Variables& operator=(Variables&&) noexcept = default;

    template <class T>
    [[nodiscard]] std::shared_ptr<Variable<T>> Find(std::string_view name) const {
        for (const auto& variable : List<T>()) {
            if (variable->name == name) return variable;
        }
        return nullptr;
    }

    // Adds a variable; none when the name is already taken (by any kind).
    template <class T>
    std::shared_ptr<Variable<T>> Add(std::string name, T value) {
        if (KindOf(name)) return nullptr;
        auto variable = std::make_shared<Variable<T>>(std::move(name), std::move(value));
        List<T>().push_back(variable);
        return variable;
    }

    // What a copy of these made in an arena takes of it.
    [[nodiscard]] std::size_t ArenaBytes() const;

    // The kind of the variable of that name, if any.
    [[nodiscard]] std::optional<VariableKind> KindOf(std::string_view name) const;

    template <class T>
    [[nodiscard]] const std::vector<std::shared_ptr<Variable<T>>>& List() const {
        return std::get<std::vector<std::shared_ptr<Variable<T>>>>(lists_);
    }

  private:
    template <class T>
    std::vector<std::shared_ptr<Variable<T>>>& List() {
        return std::get<std::vector<std::shared_ptr<Variable<T>>>>(lists_);
    }

    template <class T>
    using ListOf = std::vector<std::shared_ptr<Variable<T>>>;
    std::tuple<ListOf<int>, ListOf<float>, ListOf<bool>, ListOf<std::string>, ListOf<Vector2>,
               ListOf<Vector3>, ListOf<Quaternion>, ListOf<Ref<GameObject>>>
        lists_;
};

}  // namespace platform::fsm
