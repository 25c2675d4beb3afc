#include "core/colors/ColorLibrary.h"

namespace core::util {

platform::Color ColorLibrary::GetAssociatedColor(std::string_view key) const {
    for (const ColorLibraryNode& node : colors) {
        if (node.key == key) return node.color;
    }
    return defaultColor;
}

}  // namespace core::util
