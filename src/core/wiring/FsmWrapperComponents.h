#pragma once

namespace platform {
class ComponentRegistry;
}

namespace core::wiring {

// Registers "Fsm" (fields: "isManualUpdate", bool, default true) and "AsyncLoadedFsm" (the same, plus
// "folderPath" and "prefix", texts) for scene and template files. Fields of the wrong kind keep their
// default.
void RegisterFsmWrapperComponents(platform::ComponentRegistry& registry);

}  // namespace core::wiring
