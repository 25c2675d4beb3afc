/*
 * Supplies small components that write what happens to them into a shared trace, the registration
 * that lets scene data create them by type name, and a guard that swaps the assets root.
 * RegisterFixtureTypes hands the factories a reference to the caller's trace, and its readers copy
 * JSON fields into the new components. The installer binds a greeting and a service into a
 * container; the greeters look that greeting up, so the binding has to come first for them to hear
 * it.
 */
#pragma once

// Component types the scene fixtures under tests/platform/fixtures/scenes name.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Ref.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace platform::scenetest {

using Trace = std::vector<std::string>;

// Found from the assets root, an absolute path: __FILE__ may be relative to the build folder (ccache).
inline std::filesystem::path FixtureRoot() {
    return std::filesystem::path(SALON_TESTS_DIR) / "platform" / "fixtures";
}

struct Greeting {
    std::string text;
};

class StartupService : public IInitializable {
  public:
    explicit StartupService(Trace& trace) : trace_(trace) {}
    void Initialize() override { trace_.push_back("initialize"); }

  private:
    Trace& trace_;
};

class GreetingInstaller : public Component, public Installer {
  public:
    explicit GreetingInstaller(Trace& trace) : trace_(trace) {}
    std::string greeting;
    bool installedInTheWorld = false;  // the world and its engine services were reachable while binding
    void InstallBindings(DiContainer& container) override {
        // Recorded during the call because a later check could not tell whether the world was
        // already there while binding. The null test goes first since scenes() is called through
        // that pointer.
        installedInTheWorld = GetWorld() != nullptr && GetWorld()->scenes() != nullptr;
        trace_.push_back("install:" + greeting);
        // Copies the text as it is now: changing `greeting` after this call does not alter what
        // the container hands out.
        container.Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{greeting}));
        // Bound under the interface as well as its own type, so code that knows only
        // IInitializable can reach it.
        container.BindInterfacesAndSelfTo<StartupService, IInitializable>().FromInstance(
            std::make_shared<StartupService>(trace_));
    }

  private:
    Trace& trace_;
};

class Greeter : public Component {
  public:
    explicit Greeter(Trace& trace) : trace_(trace) {}
    std::string heard;
    void Inject(DiContainer& container) override {
        const auto greeting = container.Resolve<Greeting>();
        // A null greeting turns into empty text instead of being dereferenced.
        heard = greeting ? greeting->text : "";
        trace_.push_back("inject:" + name());
    }
    void Awake() override { trace_.push_back("awake:" + name()); }
    void OnDestroy() override { trace_.push_back("destroy:" + name()); }

  private:
    Trace& trace_;
};

// Keeps its container past the Inject call and asks it for the greeting every frame.
class GreetingReader : public Component {
  public:
    ContainerHandle container;
    std::string heard = "nothing";
    void Inject(DiContainer& given) override { container = given.handle(); }
    void Update() override {
        const auto current = container.Get();
        // A missing container and a missing binding both end in null, so `heard` falls back to
        // "nothing" and does not keep the last greeting found.
        const auto greeting = current ? current->TryResolve<Greeting>() : nullptr;
        heard = greeting ? greeting->text : "nothing";
    }
};

// Spinner and Link refer to each other, so one name must be declared ahead of its class.
class Link;

class Spinner : public Component {
  public:
    float speed = 0;
    Ref<GameObject> target;
    Ref<Link> partner;
};

class Link : public Component {
  public:
    Ref<Spinner> spinner;
};

// Registers the fixture types; `trace` must outlive the engine.
inline void RegisterFixtureTypes(Engine& engine, Trace& trace) {
    auto& registry = engine.scenes().componentRegistry();
    registry.Register(
        "GreetingInstaller", [&trace] { return std::make_shared<GreetingInstaller>(trace); },
        [](Component& component, const ComponentRegistry::Json& fields, const ReferenceResolver&) {
            // The reader is given the base type; the cast holds because the factory beside it
            // makes a GreetingInstaller.
            static_cast<GreetingInstaller&>(component).greeting = fields.value("greeting", "");
        });
    registry.Register("Greeter", [&trace] { return std::make_shared<Greeter>(trace); });
    registry.Register<GreetingReader>("GreetingReader");
    registry.Register<Spinner>("Spinner", [](Spinner& spinner, const ComponentRegistry::Json& fields,
                                             const ReferenceResolver& resolver) {
        spinner.speed = fields.value("speed", 0.0f);
        // Both references are optional: an absent key leaves the Ref as constructed. Link below
        // reads its "spinner" without such a test.
        if (fields.contains("target")) spinner.target = resolver.ResolveObject(fields["target"]);
        if (fields.contains("partner")) spinner.partner = resolver.Resolve<Link>(fields["partner"]);
    });
    registry.Register<Link>(
        "Link", [](Link& link, const ComponentRegistry::Json& fields, const ReferenceResolver& resolver) {
            link.spinner = resolver.Resolve<Spinner>(fields.at("spinner"));
        });
}

// Points the assets root at the fixtures while alive.
class FixtureAssets {
  public:
    // The member initializer runs before the body, so the old root is saved before it is replaced.
    FixtureAssets() : previous_(Resources::Root()) { Resources::SetRoot(FixtureRoot()); }
    ~FixtureAssets() { Resources::SetRoot(previous_); }

  private:
    std::filesystem::path previous_;
};

}  // namespace platform::scenetest
