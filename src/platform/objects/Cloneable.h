#pragma once

#include <memory>

#include "platform/objects/Component.h"

namespace platform {

// Gives a component type its Clone hook from its copy constructor:
//     class Spinner : public Cloneable<Spinner> { ... };
//     class Special : public Cloneable<Special, Spinner> { ... };   // deriving from another component
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;

    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace platform
