#pragma once

namespace core {

// When a check counts as failed: OnFalse (the default) fails a false condition, OnTrue a true one.
enum class EErrorMode : int { OnTrue = 0, OnFalse = 1 };

}  // namespace core
