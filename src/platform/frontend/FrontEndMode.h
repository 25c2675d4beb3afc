#pragma once

namespace platform {

// Which front end shows the game: a window when a display is there (Auto), or as asked.
enum class FrontEndMode { Auto, Headless, Window };

}  // namespace platform
