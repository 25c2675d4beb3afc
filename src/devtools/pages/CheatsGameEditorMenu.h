#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/pages/GameEditorPage.h"
#include "platform/objects/Ref.h"

namespace platform {
class Component;
}
namespace devtools::cheats {
class SystemHacks;
}

namespace devtools::pages {

// "Cheats": the cheat components placed in the loaded scenes, each with one button per context command it
// offers, and the game speed and time of day fields of the system cheats. A scene without cheat components
// shows one line saying so.
class CheatsGameEditorMenu final : public GameEditorPage {
  public:
    static constexpr const char* kNoCheatsLine = "No cheat components in the loaded scenes";

    static std::shared_ptr<CheatsGameEditorMenu> instance();
    CheatsGameEditorMenu() : GameEditorPage("Cheats", true) {}

    // A cheat component as the page lists it: its type, its object and the labels of its commands.
    struct Entry {
        platform::Ref<platform::Component> component;
        std::string title;
        std::vector<std::string> commands;
    };

    // Looks for the cheat components again.
    void Enable() override;
    // Drops them.
    void Disable() override;
    void DrawEditor() override;

    // The components found at the last Enable that still live; their command labels asked for anew.
    [[nodiscard]] std::vector<Entry> Entries() const;
    // What a command's button does: runs it on the listed component. False when the component is gone or
    // offers no such command.
    bool Press(std::size_t entry, const std::string& label);
    // What the speed and time buttons do: the first system cheats' SetGameSpeed / SetGameTime with the
    // field's value. False without system cheats.
    bool ApplySpeed();
    bool ApplyTime();

    float speedField = 1.0f;
    int timeField = 900;  // hour × 100 + minute

  private:
    [[nodiscard]] platform::Ref<cheats::SystemHacks> System() const;

    std::vector<platform::Ref<platform::Component>> components_;
};

}  // namespace devtools::pages
