#pragma once

#include <string_view>

namespace data::gamedata {

// The type names a game variable can carry in its "type".
struct GameVariableType {
    static constexpr std::string_view TYPE_LONG = "long";
    static constexpr std::string_view TYPE_STRING = "string";
    static constexpr std::string_view TYPE_DATETIME = "datetime";
    static constexpr std::string_view TYPE_FLOAT = "float";
    static constexpr std::string_view TYPE_IMAGE = "image";
};

}  // namespace data::gamedata
