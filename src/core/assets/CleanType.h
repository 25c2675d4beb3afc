#pragma once

namespace core::assets {

// When an asset taken from a bundle is released: when the scene is left, or by its caller.
enum class CleanType { ON_EXIT_SCENE = 0, MANUAL = 1 };

}  // namespace core::assets
