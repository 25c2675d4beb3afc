#pragma once

namespace core {

class ObjectExtensions {
  public:
    // A plain null test of the reference.
    template <class P>
    static bool IsNull(const P& reference) {
        return reference == nullptr;
    }
};

}  // namespace core
