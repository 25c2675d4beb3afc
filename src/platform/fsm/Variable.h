#pragma once

#include <string>
#include <utility>

namespace platform::fsm {

// One named machine variable. Parameters that reference it share it, so a write through one is seen by all.
template <class T>
struct Variable {
    Variable(std::string n, T v) : name(std::move(n)), value(std::move(v)) {}

    std::string name;
    T value;
};

}  // namespace platform::fsm
