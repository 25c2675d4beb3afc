#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/fsm/Action.h"
#include "platform/fsm/ActionArena.h"

namespace platform::fsm {

// Action classes that machine files can name: class name -> factory. An action class names itself with a
// `static constexpr std::string_view kTypeName` and describes its parameters in Describe (ParamVisitor);
// it registers with one line, `registry.Register<Wait>();`.
class ActionRegistry {
  public:
    using Create = std::function<std::shared_ptr<Action>()>;
    using CreateIn = std::function<std::shared_ptr<Action>(const std::shared_ptr<ActionArena>&)>;

    // Registering a name again replaces the earlier entry. `arenaBytes` is what one action made in an
    // arena takes of it (0: unknown, or made on the heap).
    void Register(std::string typeName, Create create, CreateIn createIn = {}, std::size_t arenaBytes = 0);
    template <class T>
    requires std::is_base_of_v<Action, T>
    void Register(std::string typeName) {
        Register(
            std::move(typeName), [] { return WithHooks<T>(std::make_shared<T>()); },
            [](const std::shared_ptr<ActionArena>& arena) {
                return WithHooks<T>(std::allocate_shared<T>(ArenaAllocator<T>(arena)));
            },
            ArenaBytesOf<T>());
    }

    template <class T>
    requires std::is_base_of_v<Action, T>
    void Register() { Register<T>(std::string(T::kTypeName)); }

    [[nodiscard]] bool Contains(std::string_view typeName) const;
    // A new action of that class, or none for an unknown name.
    [[nodiscard]] std::shared_ptr<Action> Make(std::string_view typeName) const;
    // The same, made in the arena when the class was registered by type (on the heap otherwise).
    [[nodiscard]] std::shared_ptr<Action> Make(std::string_view typeName,
                                               const std::shared_ptr<ActionArena>& arena) const;
    // What one action of that class takes of an arena (0 for an unknown name or one made on the heap), so
    // a machine can size its arena for all of its actions at once.
    [[nodiscard]] std::size_t ArenaBytes(std::string_view typeName) const;

  private:
    template <class T>
    static std::shared_ptr<Action> WithHooks(std::shared_ptr<T> action) {
        static_cast<Action&>(*action).hooks_ = Action::HooksOf<T>();
        return action;
    }

    struct Entry {
        Create create;
        CreateIn createIn;
        std::size_t arenaBytes = 0;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform::fsm
