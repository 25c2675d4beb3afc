#pragma once

namespace platform {

// Single replaces every loaded scene (survivors of DontDestroyOnLoad stay); Additive loads beside them.
enum class LoadSceneMode { Single, Additive };

// What an unload lets go of besides the scene's objects: with UnloadAllEmbeddedSceneObjects also the assets
// only that scene used.
enum class UnloadSceneOptions { None, UnloadAllEmbeddedSceneObjects };

}  // namespace platform
