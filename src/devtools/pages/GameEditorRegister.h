#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"

namespace devtools::pages {

// Registers the debug pages on the overlay when it starts: TestUI, TestUI2, CoreServer, InApp, Player,
// Cheats.
// The overlay must be awake by then.
class GameEditorRegister : public platform::Cloneable<GameEditorRegister> {
  public:
    // False, with a log line, when there is no overlay or it refused a page (the first repeated name stops
    // the registration).
    static bool RegisterPages();

    static constexpr std::string_view kTypeName = "GameEditorRegister";
    template <class V>
    void Describe(V& v) {
        (void)v;
    }

  protected:
    void Start() override { RegisterPages(); }
};

}  // namespace devtools::pages
