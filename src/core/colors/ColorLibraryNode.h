/*
 * Pairs a colour with its lookup key; uniqueness is not enforced.
 */
#pragma once

#include <string>

#include "platform/values/Color.h"

namespace core {

struct ColorLibraryNode {
    std::string key;
    platform::Color color;
};

}  // namespace core
