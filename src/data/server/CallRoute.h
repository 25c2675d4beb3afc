#pragma once

#include <algorithm>
#include <cstddef>

namespace data::server {

// A route's text as a template argument, so a call class names its route in its base (CallAt):
//
//   class CallFinishOpen : public CallAt<CallFinishOpen, "/ChestsService/FinishOpen", CallChestsBase> {};
template <std::size_t N>
struct CallRoute {
    // Implicit, so a string literal stands for the argument.
    constexpr CallRoute(const char (&text)[N]) { std::copy_n(text, N, value); }  // NOLINT

    [[nodiscard]] constexpr const char* c_str() const { return value; }

    char value[N];
};

}  // namespace data::server
