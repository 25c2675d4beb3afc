#pragma once

namespace platform {

// Single replaces every loaded scene (survivors of DontDestroyOnLoad stay); Additive loads beside them.
enum class LoadSceneMode { Single, Additive };

}  // namespace platform
