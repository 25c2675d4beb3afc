#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace platform {

class ComponentRegistry;
class GameObject;
class Scene;
class SceneManager;

// Builds a scene from its file. Scene file format (UTF-8 JSON, every member optional):
//
//   {
//     "projectContext": { "installers": [ {"ref": "kernelInstaller"} ],
//                         "objects": [ { "name": "Kernel", "components": [ { "type": "DIKernelInstaller",
//                                                                           "id": "kernelInstaller" } ] } ]
//                                                                           },
//     "context":        { "installers": [ {"ref": "sceneInstaller"}, {"path": "Context/Audio"} ] },
//     "objects": [
//       { "id": "root", "name": "Root", "tag": "Untagged", "layer": 0, "active": true,
//         "dontDestroyOnLoad": false,
//         "transform": { "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
//         "components": [
//           { "type": "Spinner", "id": "spinner", "enabled": true,
//             "fields": { "speed": 2.5, "target": {"ref": "other"} } } ],
//         "children": [ { "name": "Child" } ] } ]
//   }
//
// - "rotation" is Euler degrees [x, y, z] or a quaternion [x, y, z, w].
// - "type" names a ComponentRegistry entry; its configure function receives "fields" (default {}). A member
//   of "fields" the component's description does not name is reported (file, object, type, member).
// - References ({"ref": id} or {"path": "Root/Child"}, see ReferenceResolver) resolve within the file,
//   after every object of the file has been created.
// - "context" lists installer components (components that are also platform::Installer) of this file,
//   installed in order into the scene's own container, whose parent is the engine's application container.
//   A scene file without "context" gets no container and its components are not injected.
// - "projectContext" holds the application-wide objects and the installers of the application container.
//   It is used only while the engine has no application container (the boot scene); its objects go to the
//   survivors' scene (they outlive every scene change) and are injected by the application container.
//   References may cross between the project objects and the scene objects of the same file.
// - Walkable waypoint graphs are components of type "WaypointGraph"; their format is in
//   platform/pathfinding/WaypointGraph.h.
// - An object tagged "EditorOnly" (developer tools) is built only in development builds, those compiled
//   with assertions; a release build leaves it and its children out.
// - "dontDestroyOnLoad" on a root object moves it to the survivors' scene once loaded. Its components outlive
//   the scene's container, so the application container injects them instead (when there is one).
//
// Order of a load: objects and components are created; components are configured; the containers are
// built (application first) and each injects its components; objects wake (Awake, OnEnable) root by root
// in file order, project objects first; then the containers' initialisables run, application first.
// The loader registers the containers it builds as engine tickables. Before its installers run, a new
// application container goes through the scene manager's setup (the engine binds the device store there).
//
// A file that is not JSON, a member of the wrong kind, an unknown component type or a reference that
// cannot be resolved is logged as an error (tag "#Scene# ") and skipped; the rest of the file loads.
class SceneLoader {
  public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* kEditorOnlyTag = "EditorOnly";
    // Objects tagged "EditorOnly" are built in development builds only: those compiled with assertions.
#ifdef NDEBUG
    static constexpr bool kBuildsEditorOnly = false;
#else
    static constexpr bool kBuildsEditorOnly = true;
#endif

    // Fills the (empty, not yet loaded) scene from the parsed file and wakes it.
    static void Populate(SceneManager& scenes, const std::shared_ptr<Scene>& scene, const Json& file);
    // Builds a detached object tree (a template for Instantiate) from one object entry of the format above.
    // The caller owns the template; `source` names its file in log lines.
    static std::shared_ptr<GameObject> BuildDetached(const ComponentRegistry& registry,
                                                     const Json& objectEntry,
                                                     std::string_view source = "template");
};

}  // namespace platform
