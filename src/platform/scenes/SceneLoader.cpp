/*
 * Turns parsed scene JSON into live object trees and the dependency containers that serve them.
 * Builder first creates objects and components, queueing each component's fields; the queue runs
 * only once the trees exist, so a reference may point forward in the file. Its FileResolver,
 * filled during creation, answers those references by id or path. Populate then attaches the trees
 * to the world, builds the containers, injects components, wakes the objects and finalizes the
 * containers, in that order. BuildDetached stops after configuring and hands back a loose tree.
 * Bad entries are logged and skipped.
 */
#include "platform/scenes/SceneLoader.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/di/TickableList.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonText.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/objects/World.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/ReferenceResolver.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneManager.h"

namespace platform {

namespace {

using Json = SceneLoader::Json;

// A short account of a value for a log line: scalars as written (texts cut short), containers by kind. A
// whole entry is never written out: it may be large, and writing it recurses through every level.
std::string Describe(const Json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    constexpr std::size_t kMaxText = 60;
    std::string text = JsonText::Dump(value);
    // A dump of 100 characters comes out as its first 60 plus "...", 63 in all; one of exactly 60
    // stays whole.
    if (text.size() > kMaxText) text = text.substr(0, kMaxText) + "...";
    return text;
}

// References within one file: ids of objects and components, and the file's roots for paths.
class FileResolver final : public ReferenceResolver {
  public:
    explicit FileResolver(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    // Must be called before ConfigureAll runs, since references are looked up only then. The map
    // keeps a shared owner of the object for as long as the resolver lives.
    void AddObjectId(const std::string& id, const std::shared_ptr<GameObject>& object) {
        AddId(objects_, id, object);
    }
    void AddComponentId(const std::string& id, const std::shared_ptr<Component>& component) {
        AddId(components_, id, component);
    }
    // Calls add up, and paths are searched in the order roots were added. Populate builds the
    // project roots first, so on equal names a project root is tried before a scene root.
    void AddRoots(const std::vector<std::shared_ptr<GameObject>>& roots) {
        roots_.insert(roots_.end(), roots.begin(), roots.end());
    }

    // An explicit null gives an empty result without a log line. An id is tried before a path, and
    // an unknown id does not fall back to the path: {"ref": "x", "path": "A/B"} with no "x" gives
    // null.
    Ref<GameObject> ResolveObject(const Json& reference) const override {
        if (reference.is_null()) return nullptr;
        if (const auto id = Id(reference)) {
            if (const auto object = Lookup(objects_, *id)) return object;
            // An id that belongs to a component stands for the object carrying it, so a file may
            // name either one.
            if (const auto component = Lookup(components_, *id)) return component->gameObject();
            Report("unknown id '" + *id + "'");
            return nullptr;
        }
        if (const auto path = Path(reference)) {
            if (auto object = FindPath(*path)) return object;
            Report("no object at path '" + *path + "'");
            return nullptr;
        }
        Report("malformed reference " + Describe(reference));
        return nullptr;
    }

    // Mirrors ResolveObject: an id or path that leads to an object yields that object's first
    // component. If the object has none, the result is empty and nothing is logged here.
    Ref<Component> ResolveComponent(const Json& reference) const override {
        if (reference.is_null()) return nullptr;
        if (const auto id = Id(reference)) {
            if (const auto component = Lookup(components_, *id)) return component;
            if (const auto object = Lookup(objects_, *id)) return FirstComponent(*object);
            Report("unknown id '" + *id + "'");
            return nullptr;
        }
        if (const auto path = Path(reference)) {
            if (const auto object = FindPath(*path)) return FirstComponent(*object);
            Report("no object at path '" + *path + "'");
            return nullptr;
        }
        Report("malformed reference " + Describe(reference));
        return nullptr;
    }

  private:
    template <typename T>
    void AddId(std::map<std::string, std::shared_ptr<T>>& ids, const std::string& id,
               const std::shared_ptr<T>& target) {
        // Both maps are checked because objects and components share one id space, and
        // ResolveObject and ResolveComponent look in both. If an object takes "a" and a component
        // then claims "a", the component is still built but cannot be reached by that id.
        if (objects_.count(id) || components_.count(id)) {
            Log::Error("#Scene# " + sceneName_ + ": id '" + id + "' is used twice; the first one keeps it");
            return;
        }
        ids[id] = target;
    }

    template <typename T>
    static std::shared_ptr<T> Lookup(const std::map<std::string, std::shared_ptr<T>>& ids,
                                     const std::string& id) {
        const auto it = ids.find(id);
        return it == ids.end() ? nullptr : it->second;
    }

    // A key that is absent or does not hold a text counts as not given. So {"ref": 5} has neither
    // id nor path and ends up reported as malformed.
    static std::optional<std::string> Member(const Json& reference, const char* key) {
        if (!reference.is_object()) return std::nullopt;
        const auto it = reference.find(key);
        if (it == reference.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    }
    static std::optional<std::string> Id(const Json& reference) { return Member(reference, "ref"); }
    static std::optional<std::string> Path(const Json& reference) { return Member(reference, "path"); }

    static Ref<Component> FirstComponent(const GameObject& object) {
        // Calling front() on an empty list is undefined, hence the count check first.
        return object.componentCount() == 0 ? Ref<Component>() : object.components().front();
    }

    // Splits off the first segment as the root name and leaves the rest to FindChild.
    // "/Root/Child/Leaf" loses its leading slash, then gives root "Root" and rest "Child/Leaf";
    // "Root" alone has an empty rest and yields the root itself.
    Ref<GameObject> FindPath(std::string_view path) const {
        if (!path.empty() && path.front() == '/') path.remove_prefix(1);
        const auto slash = path.find('/');
        const auto rootName = path.substr(0, slash);
        const auto rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (const auto& root : roots_) {
            if (root->name() != rootName) continue;
            if (rest.empty()) return root;
            // Root names need not be unique: when this root lacks the child, the search goes on
            // with the next root of the same name.
            if (auto found = root->FindChild(rest)) return found;
        }
        return {};
    }

    void Report(const std::string& problem) const {
        Log::Warning("#Scene# " + sceneName_ + ": unresolved reference: " + problem);
    }

    std::string sceneName_;
    std::map<std::string, std::shared_ptr<GameObject>> objects_;
    std::map<std::string, std::shared_ptr<Component>> components_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

// Builds the object trees of one file, then configures their components once every object exists.
class Builder {
  public:
    // The registry is kept by reference and must outlive the builder. The resolver copies the
    // member sceneName_, which works because that member is declared, and so initialised, before
    // resolver_.
    Builder(const ComponentRegistry& registry, std::string sceneName, std::string source)
        : registry_(registry),
          sceneName_(std::move(sceneName)),
          source_(std::move(source)),
          resolver_(sceneName_) {}

    // The root entries of `section[key]`; `survivors` collects the roots flagged "dontDestroyOnLoad".
    std::vector<std::shared_ptr<GameObject>> BuildRoots(const Json& section, const char* key,
                                                        std::vector<std::shared_ptr<GameObject>>* survivors) {
        std::vector<std::shared_ptr<GameObject>> roots;
        // The contains check is needed because operator[] on a const JSON object requires the key
        // to exist. A section that is not an object yields no roots silently here; Installers is
        // what logs it.
        if (!section.is_object() || !section.contains(key)) return roots;
        const auto& entries = section[key];
        if (!entries.is_array()) {
            Error(std::string("\"") + key + "\" should be an array; ignored");
            return roots;
        }
        for (const auto& entry : entries) {
            auto root = BuildObject(entry, nullptr);
            if (!root) continue;
            bool survive = false;
            // Project objects are built with a null survivors list: they go to the survivors'
            // scene anyway, so their flag changes nothing. A surviving root is put in both lists,
            // because it is still attached and woken along with the others.
            if (Read(entry, "dontDestroyOnLoad", survive, root->name()) && survive && survivors) {
                survivors->push_back(root);
            }
            roots.push_back(std::move(root));
        }
        // Paths are looked up only when components are configured, so it is enough to register the
        // roots after their whole trees are built.
        resolver_.AddRoots(roots);
        return roots;
    }

    // Builds one entry and, by recursion, its children, depth first in file order. Returns null
    // for an entry that is not built, and callers must expect that. Component fields are only
    // queued here, not applied.
    std::shared_ptr<GameObject> BuildObject(const Json& entry, const std::shared_ptr<GameObject>& parent) {
        if (!entry.is_object()) {
            Error("an object entry should be a JSON object; skipped: " + Describe(entry));
            return nullptr;
        }
        if (!keepEditorOnly_) {
            const auto tag = entry.find("tag");
            // Checked before anything is created, so an omitted object registers no ids and queues
            // no components. A reference to it from elsewhere in the file is then reported as
            // unresolved.
            if (tag != entry.end() && tag->is_string() && *tag == SceneLoader::kEditorOnlyTag) return nullptr;
        }
        std::string name = "GameObject";
        // Read leaves its output alone on failure, so a missing or malformed name keeps the
        // default "GameObject". No path exists yet, so that default also labels the log line.
        Read(entry, "name", name, name);
        auto object = GameObject::CreateDetached(name);
        // The parent is set before path() is taken, so log lines show the object's full place in
        // the tree.
        if (parent) object->SetParent(parent, false);
        const std::string where = object->path();

        // One text buffer serves both id and tag. That works because it is used only when the Read
        // just made has succeeded.
        std::string text;
        if (Read(entry, "id", text, where)) resolver_.AddObjectId(text, object);
        if (Read(entry, "tag", text, where)) object->SetTag(text);
        int layer = 0;
        if (Read(entry, "layer", layer, where)) object->SetLayer(layer);
        bool active = true;
        if (Read(entry, "active", active, where)) object->SetActive(active);
        if (parent && entry.contains("dontDestroyOnLoad")) {
            Warning(where + ": \"dontDestroyOnLoad\" applies to root objects only; ignored");
        }
        if (entry.contains("transform")) ReadTransform(entry["transform"], *object, where);
        if (entry.contains("components")) BuildComponents(entry["components"], object, where);
        if (entry.contains("children")) {
            const auto& children = entry["children"];
            if (!children.is_array())
                Error(where + ": \"children\" should be an array; ignored");
            else {
                for (const auto& child : children) BuildObject(child, object);
            }
        }
        return object;
    }

    // Applies the queued fields in creation order. Call it after all BuildRoots or
    // BuildDetachedRoot calls, or references to trees not yet built or registered stay unresolved.
    // Builder's methods do not call it themselves.
    void ConfigureAll() {
        for (const auto& pending : pending_) {
            // A type without a configure function takes no fields, so whatever its "fields" holds
            // is neither read nor checked for unknown members.
            if (!pending.entry->configure) continue;
            SceneFieldReader fields(
                *pending.fields, pending.component->TypeName() + " " + pending.component->name(), resolver_);
            // A field of the wrong kind is bad file data: an error line, and the rest of the file loads.
            try {
                pending.entry->configure(*pending.component, fields);
            } catch (...) {
                Error(pending.where + ": fields of " + pending.type +
                      " could not be read: " + DescribeCurrentException());
            }
            for (const auto& member : fields.UnknownMembers()) {
                Error(source_ + ": " + pending.where + ": " + pending.type + " has no member \"" + member +
                      "\"; ignored");
            }
        }
        // Drops the queue's shared ownership of components and its raw pointers into the JSON, and
        // keeps a second call from configuring anything twice.
        pending_.clear();
    }

    // Installer components listed in `section["installers"]`, in order.
    std::vector<Installer*> Installers(const Json& section, const char* sectionName) {
        std::vector<Installer*> installers;
        if (!section.is_object()) {
            Error(std::string("\"") + sectionName + "\" should be a JSON object; no installers");
            return installers;
        }
        if (!section.contains("installers")) return installers;
        const auto& list = section["installers"];
        if (!list.is_array()) {
            Error(std::string("\"") + sectionName + ".installers\" should be an array; no installers");
            return installers;
        }
        for (const auto& reference : list) {
            Installer* installer = nullptr;
            // An object reference resolves to its first component, which need not be the
            // installer. With components [Spinner, SomeInstaller], a path to the object gives
            // Spinner, the cast fails, and GetComponent searches the same object for an Installer.
            if (const auto component = resolver_.ResolveComponent(reference).Get()) {
                installer = dynamic_cast<Installer*>(component);
                if (!installer) {
                    // An object reference: the first installer component on that object.
                    if (const auto found = component->GetComponent<Installer>()) installer = found.Get();
                }
            }
            if (installer)
                installers.push_back(installer);
            else
                Error(std::string("\"") + sectionName + "\": " + Describe(reference) +
                      " is not an installer component; skipped");
        }
        return installers;
    }

    // One root of its own (a template), outside any section.
    std::shared_ptr<GameObject> BuildDetachedRoot(const Json& entry) {
        auto root = BuildObject(entry, nullptr);
        // The tree's own root is registered so that paths such as "Root/Child" inside a template
        // can be resolved during ConfigureAll.
        if (root) resolver_.AddRoots({root});
        return root;
    }

    ReferenceResolver& resolver() { return resolver_; }

  private:
    // What ConfigureAll needs to finish one component later. The registry entry and the fields are
    // plain pointers, so neither the registry nor the JSON may change between creation and
    // configuring.
    struct PendingConfigure {
        std::shared_ptr<Component> component;
        const ComponentRegistry::Entry* entry;
        const Json* fields;  // within the file, which outlives the build
        std::string type;
        std::string where;
    };

    void BuildComponents(const Json& list, const std::shared_ptr<GameObject>& object,
                         const std::string& where) {
        if (!list.is_array()) {
            Error(where + ": \"components\" should be an array; ignored");
            return;
        }
        for (const auto& entry : list) {
            std::string type;
            if (!entry.is_object() || !Read(entry, "type", type, where)) {
                Error(where + ": a component entry needs a \"type\" text; skipped: " + Describe(entry));
                continue;
            }
            const auto* registered = registry_.Find(type);
            if (!registered) {
                Error(where + ": unknown component type '" + type + "'; skipped");
                continue;
            }
            std::shared_ptr<Component> component;
            try {
                // A throw, an empty create function and a null result all leave the component
                // null, so they meet in the check below; the loop then goes on with the next
                // entry.
                if (registered->create) component = registered->create();
            } catch (...) {
                Error(where + ": creating " + type + " threw " + DescribeCurrentException());
            }
            if (!component) {
                Error(where + ": component type '" + type + "' gave no component; skipped");
                continue;
            }
            bool enabled = true;
            // Set before the component is attached, so a disabled one is already disabled when it
            // joins the object.
            if (Read(entry, "enabled", enabled, where)) component->SetEnabled(enabled);
            std::string id;
            if (Read(entry, "id", id, where)) resolver_.AddComponentId(id, component);
            object->AttachComponent(component);
            // Static because the queue keeps its address beyond this call. With it, a component
            // without usable "fields" is still configured, from an empty object.
            static const Json noFields = Json::object();
            const Json* fields = &noFields;
            if (const auto it = entry.find("fields"); it != entry.end()) {
                if (it->is_object())
                    fields = &*it;
                else
                    Error(where + ": \"fields\" of " + type + " should be a JSON object; ignored");
            }
            pending_.push_back({component, registered, fields, type, where});
        }
    }

    void ReadTransform(const Json& entry, GameObject& object, const std::string& where) {
        if (!entry.is_object()) {
            Error(where + ": \"transform\" should be a JSON object; ignored");
            return;
        }
        auto& transform = object.transform();
        std::vector<float> values;
        if (ReadNumbers(entry, "position", {3}, values, where))
            transform.SetLocalPosition({values[0], values[1], values[2]});
        // The element count picks the form: [0, 90, 0] is read as Euler degrees, [0, 0, 0, 1] as
        // quaternion x, y, z, w. Values that fail the check leave the transform's current rotation
        // alone.
        if (ReadNumbers(entry, "rotation", {3, 4}, values, where)) {
            transform.SetLocalRotation(values.size() == 3
                                           ? Quaternion::Euler(values[0], values[1], values[2])
                                           : Quaternion{values[0], values[1], values[2], values[3]});
        }
        if (ReadNumbers(entry, "scale", {3}, values, where))
            transform.SetLocalScale({values[0], values[1], values[2]});
    }

    // Returns true only if the array has an accepted size and holds nothing but numbers. On false,
    // out may be stale or half filled ([1, "x", 3] leaves just 1), so callers must not use it. An
    // absent key is no error.
    bool ReadNumbers(const Json& entry, const char* key, std::initializer_list<std::size_t> sizes,
                     std::vector<float>& out, const std::string& where) {
        if (!entry.contains(key)) return false;
        const auto& value = entry[key];
        bool sizeOk = false;
        for (const auto size : sizes) sizeOk = sizeOk || (value.is_array() && value.size() == size);
        if (sizeOk) {
            out.clear();
            for (const auto& number : value) {
                if (!number.is_number()) {
                    sizeOk = false;
                    break;
                }
                out.push_back(number.get<float>());
            }
        }
        if (!sizeOk)
            Error(where + ": \"" + key + "\" should be an array of " + std::to_string(*sizes.begin()) +
                  (sizes.size() > 1 ? " or " + std::to_string(*(sizes.begin() + 1)) : std::string()) +
                  " numbers; ignored");
        return sizeOk;
    }

    // Copies a member into out if its kind matches T, which is bool, int or, in the last branch, a
    // text. False covers both an absent key, silently, and a wrong kind, which is logged; out then
    // keeps its previous value, which callers use as the default.
    template <typename T>
    bool Read(const Json& entry, const char* key, T& out, const std::string& where) {
        if (!entry.is_object()) return false;
        const auto it = entry.find(key);
        if (it == entry.end()) return false;
        bool ok = false;
        const char* kind = "";
        if constexpr (std::is_same_v<T, bool>) {
            ok = it->is_boolean();
            kind = "true or false";
        } else if constexpr (std::is_same_v<T, int>) {
            // No conversion is made: 2.0 is a floating-point number in JSON terms and is refused
            // for an integer member.
            ok = it->is_number_integer();
            kind = "an integer";
        } else {
            ok = it->is_string();
            kind = "a text";
        }
        if (!ok) {
            Error(where + ": \"" + key + "\" should be " + kind + "; ignored");
            return false;
        }
        out = it->template get<T>();
        return true;
    }

    void Error(const std::string& problem) const { Log::Error("#Scene# " + sceneName_ + ": " + problem); }
    void Warning(const std::string& problem) const { Log::Warning("#Scene# " + sceneName_ + ": " + problem); }

    const ComponentRegistry& registry_;
    std::string sceneName_;
    std::string source_;  // the file, for lines that name it
    FileResolver resolver_;
    std::vector<PendingConfigure> pending_;
    // Left out, objects tagged "EditorOnly" are not built, nor their children.
    bool keepEditorOnly_ = SceneLoader::kBuildsEditorOnly;
};

std::vector<Ref<Component>> ComponentsOf(const std::vector<std::shared_ptr<GameObject>>& roots) {
    std::vector<Ref<Component>> components;
    for (const auto& root : roots) {
        root->Walk([&components](const GameObject& object) {
            for (const auto& component : object.components()) components.push_back(component);
            return true;
        });
    }
    return components;
}

std::shared_ptr<DiContainer> BuildContainer(TickableList& tickables, std::shared_ptr<DiContainer> container,
                                            const std::vector<Installer*>& installers,
                                            const std::vector<Ref<Component>>& components) {
    // All installers run before the first injection, so a component can receive a binding from any
    // of them, whatever their order in the list.
    for (auto* installer : installers) container->Install(*installer);
    for (const auto& component : components) container->Inject(component);
    tickables.Add(container);
    return container;
}

// Roots flagged to survive move out of the scene once loaded, so whatever they keep must outlive it.
std::vector<std::shared_ptr<GameObject>> Without(const std::vector<std::shared_ptr<GameObject>>& roots,
                                                 const std::vector<std::shared_ptr<GameObject>>& survivors) {
    std::vector<std::shared_ptr<GameObject>> staying;
    for (const auto& root : roots) {
        // Compares pointers, not names, so two roots with the same name are told apart. The file
        // order of the remaining roots is kept.
        if (std::find(survivors.begin(), survivors.end(), root) == survivors.end()) staying.push_back(root);
    }
    return staying;
}

}  // namespace

void SceneLoader::Populate(SceneManager& scenes, const std::shared_ptr<Scene>& scene, const Json& file) {
    if (!file.is_object()) {
        Log::Error("#Scene# " + scene->name() +
                   ": the scene file should hold a JSON object; the scene loads empty");
        scene->loaded_ = true;
        return;
    }
    World& world = scenes.world_;
    Builder builder(*scenes.registry_, scene->name(), scene->path().empty() ? scene->name() : scene->path());
    const auto& survivorScene = world.survivorScene();

    // The application container comes from the first scene that lists one; later ones are ignored.
    const bool buildProject = file.contains("projectContext") && !scenes.applicationContainer_;
    const Json noSection = Json::object();
    const Json& projectSection = buildProject ? file["projectContext"] : noSection;
    std::vector<std::shared_ptr<GameObject>> survivors;
    const auto projectRoots = builder.BuildRoots(projectSection, "objects", nullptr);
    // Both sections go through one builder before ConfigureAll, which lets project and scene
    // objects refer to each other. On a duplicate id the project object wins, being built first.
    const auto sceneRoots = builder.BuildRoots(file, "objects", &survivors);
    builder.ConfigureAll();

    for (const auto& root : projectRoots) survivorScene->AddRoot(root);
    for (const auto& root : sceneRoots) scene->AddRoot(root);
    // In the world before the containers are built, so installers and injections reach their world
    // (GetWorld); nothing wakes before the activity refresh below.
    for (const auto& root : projectRoots) root->Attach(world, survivorScene);
    for (const auto& root : sceneRoots) root->Attach(world, scene);

    std::shared_ptr<DiContainer> application;
    if (buildProject) {
        application = std::make_shared<DiContainer>();
        if (scenes.setup_) scenes.setup_(*application);
        application =
            BuildContainer(scenes.tickables_, std::move(application),
                           builder.Installers(projectSection, "projectContext"), ComponentsOf(projectRoots));
        // Stored before the scene's own container is built, because the code below reads it from
        // here to use as the parent.
        scenes.applicationContainer_ = application;
    }
    std::shared_ptr<DiContainer> own;
    if (file.contains("context")) {
        const auto& app = scenes.applicationContainer_;
        // Survivors outlive this scene's container: the application container injects them when there is one.
        const auto& injectedHere = app ? Without(sceneRoots, survivors) : sceneRoots;
        own = BuildContainer(scenes.tickables_,
                             std::make_shared<DiContainer>(app ? app->handle() : ContainerHandle()),
                             builder.Installers(file["context"], "context"), ComponentsOf(injectedHere));
        scene->SetContainer(own);
        // Done after the scene container is built, and only for a file with "context"; without
        // one, survivors are not injected either.
        if (app) {
            for (const auto& component : ComponentsOf(survivors)) app->Inject(component);
        }
    }

    // Set before the refresh calls, so code that runs as objects wake finds the scene already
    // marked as loaded.
    scene->loaded_ = true;
    // The move comes before the refresh, so survivors wake in the scene they will stay in. They
    // are still in sceneRoots and therefore wake at their place in file order.
    for (const auto& root : survivors) world.DontDestroyOnLoad(*root);
    for (const auto& root : projectRoots) root->RefreshActivity();
    for (const auto& root : sceneRoots) root->RefreshActivity();

    // Only a container made in this call is finalized: application stays null when an earlier
    // scene supplied it, so a later load does not finalize it again.
    if (application) application->Finalize();
    if (own) own->Finalize();
}

std::shared_ptr<GameObject> SceneLoader::BuildDetached(const ComponentRegistry& registry,
                                                       const Json& objectEntry, std::string_view source) {
    // The fixed name "template" starts the log lines, while source appears in those about unknown
    // members. The result is null if the entry is not an object or is left out as editor-only.
    Builder builder(registry, "template", std::string(source));
    auto root = builder.BuildDetachedRoot(objectEntry);
    builder.ConfigureAll();
    return root;
}

}  // namespace platform
