/*
 * Takes the container along its main path, from binding through Finalize, resolving and ticking to
 * disposal, and checks the errors it logs on the way. Recorder objects write what happens to them
 * as "name:call" lines into a ResolveJournal that the fixture binds, so order and number of calls
 * are compared as one list. Hooks run between Finalize and Dispose, and many tests clear the
 * journal after Finalize to leave out the injection and init lines. The last tests bind components
 * owned by an Engine's world, which the container must neither keep alive nor call once they are
 * destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"

using namespace platform;

namespace {

// Every test object writes what happened to it here; it is itself resolved from the container.
struct ResolveJournal {
    std::vector<std::string> lines;
};

struct IService {
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};
struct IOther {
    virtual ~IOther() = default;
};

// Records its own construction, injection and lifecycle calls under its name.
class Recorder : public IService, public IOther, public IInitializable, public ITickable, public IDisposable {
  public:
    explicit Recorder(std::string name = "recorder") : name_(std::move(name)) {}
    void Inject(DiContainer& container) {
        // The journal has to be fetched before the first Write, or the "inject" line would be
        // dropped.
        journal_ = container.Resolve<ResolveJournal>();
        Write("inject");
    }
    // A separate line from Inject, so the tests can see that it follows the injection.
    void OnInjected() { Write("injected"); }
    void Initialize() override { Write("init"); }
    void Tick() override { Write("tick"); }
    void Dispose() override { Write("dispose"); }
    std::string Name() const override { return name_; }
    // For objects built by a method, which the container does not inject: they get a journal
    // without an "inject" line being written.
    void SetJournal(std::shared_ptr<ResolveJournal> journal) { journal_ = std::move(journal); }

  private:
    void Write(const std::string& what) {
        // A recorder that was neither injected nor given a journal stays silent, so it can be
        // bound by name alone.
        if (journal_) journal_->lines.push_back(name_ + ":" + what);
    }
    std::string name_;
    std::shared_ptr<ResolveJournal> journal_;
};

// Makes a distinct type for each number, so several recorders can be bound under their own types
// in one container. The number shows in the lines: Named<2> writes "r2:init".
template <int N>
class Named : public Recorder {
  public:
    Named() : Recorder("r" + std::to_string(N)) {}
};

struct Plain : IService {
    // Shared by the whole process; the fixture's SetUp zeroes it before each test.
    static inline int constructed = 0;
    Plain() { ++constructed; }
    std::string Name() const override { return "plain"; }
};

// A scene component bound into a container: records its hooks in a journal that outlives it.
class SceneService : public Cloneable<SceneService>,
                     public IService,
                     public IInitializable,
                     public ITickable,
                     public IDisposable {
  public:
    void Initialize() override { Write("init"); }
    void Tick() override { Write("tick"); }
    void Dispose() override { Write("dispose"); }
    std::string Name() const override { return "scene"; }
    std::shared_ptr<ResolveJournal> journal;

  private:
    // There is no null check, so a test must set the journal after adding the component and before
    // the container runs a hook.
    void Write(const std::string& what) { journal->lines.push_back("scene:" + what); }
};

struct NeedsArgument {
    // Without a default constructor, a plain binding has no way to make this type.
    explicit NeedsArgument(int value) : value(value) {}
    int value;
};

class DiContainerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Plain::constructed = 0;
        // Binds the journal in the fixture's container alone. A test that builds an unrelated
        // container has to bind the journal there again.
        container.Bind<ResolveJournal>().FromInstance(journal);
    }
    const std::vector<std::string>& Lines() const { return journal->lines; }

  public:
    // Members are destroyed in reverse order: the container goes first, and dispose hooks running
    // then still find the journal and the log capture.
    LogCapture log;
    std::shared_ptr<ResolveJournal> journal = std::make_shared<ResolveJournal>();
    DiContainer container;
};

// ---- Resolution ----------------------------------------------------------------------------------

TEST_F(DiContainerTest, LazySingleIsCreatedOnFirstResolveAndSharedAfterwards) {
    container.Bind<IService>().To<Plain>().AsSingle();
    container.Finalize();
    // Plain has no lifecycle interface, so Finalize has no reason to make it early.
    EXPECT_EQ(Plain::constructed, 0);
    auto first = container.Resolve<IService>();
    auto second = container.Resolve<IService>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Plain::constructed, 1);
}

TEST_F(DiContainerTest, NonLazySingleIsCreatedAtFinalize) {
    container.Bind<IService>().To<Plain>().AsSingle().NonLazy();
    // NonLazy does not construct at the binding either; the object waits for Finalize, when other
    // bindings are in place.
    EXPECT_EQ(Plain::constructed, 0);
    container.Finalize();
    EXPECT_EQ(Plain::constructed, 1);
}

TEST_F(DiContainerTest, ABindingWithoutLifetimeIsReportedAndBindsNothing) {
    (void)container.Bind<Plain>().FromMethod([](DiContainer&) { return std::make_shared<Plain>(); });
    EXPECT_TRUE(log.ContainsSubstring("names no lifetime (AsSingle or AsTransient); nothing is bound"));
    EXPECT_EQ(container.TryResolve<Plain>(), nullptr);
    log.Clear();
    // The incomplete binding left the key free, so this is not a duplicate.
    container.Bind<Plain>().FromMethod([](DiContainer&) { return std::make_shared<Plain>(); }).AsSingle();
    EXPECT_FALSE(log.ContainsSubstring("names no lifetime"));
    EXPECT_NE(container.TryResolve<Plain>(), nullptr);
}

TEST_F(DiContainerTest, TransientGivesANewObjectOnEveryResolve) {
    container.Bind<Plain>().AsTransient();
    auto first = container.Resolve<Plain>();
    auto second = container.Resolve<Plain>();
    ASSERT_NE(first, nullptr);
    // Both objects are still held here, so differing pointers do mean two objects.
    EXPECT_NE(first, second);
    EXPECT_EQ(Plain::constructed, 2);
}

TEST_F(DiContainerTest, TransientsUnderIdsResolveFromAChildContainer) {
    container.Bind<IService>().WithId("LOCAL").To<Named<1>>().AsTransient();
    container.Bind<IService>().WithId("SERVER").To<Named<2>>().AsTransient();
    container.Bind<IService>().WithId("CHECK_STATISTIC").To<Named<3>>().AsSingle();
    DiContainer scene(&container);
    const auto local = scene.Resolve<IService>("LOCAL");
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Name(), "r1");
    // The parent's transient lifetime holds for requests through the child too: a new object comes
    // back.
    EXPECT_NE(scene.Resolve<IService>("LOCAL"), local);
    EXPECT_EQ(scene.Resolve<IService>("SERVER")->Name(), "r2");
    EXPECT_EQ(scene.Resolve<IService>("CHECK_STATISTIC"), scene.Resolve<IService>("CHECK_STATISTIC"));
    // Bindings under ids do not answer a request that names none.
    EXPECT_EQ(scene.TryResolve<IService>(), nullptr);
}

TEST_F(DiContainerTest, EveryKeyOfAMultiInterfaceBindingResolvesToTheSameInstance) {
    container.Bind<IService, IOther, Recorder>().To<Recorder>().AsSingle();
    // The id covers all three keys: Named<1>, IService and IOther.
    container.BindInterfacesAndSelfTo<Named<1>, IService, IOther>().WithId("one").AsSingle();

    auto self = container.Resolve<Recorder>();
    ASSERT_NE(self, nullptr);
    // Each key yields a pointer to its own base part of the object, so the expected address is
    // found by casting the same object to that base.
    EXPECT_EQ(container.Resolve<IService>().get(), static_cast<IService*>(self.get()));
    EXPECT_EQ(container.Resolve<IOther>().get(), static_cast<IOther*>(self.get()));

    auto named = container.Resolve<Named<1>>("one");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(container.Resolve<IService>("one").get(), static_cast<IService*>(named.get()));
    EXPECT_EQ(container.Resolve<IOther>("one").get(), static_cast<IOther*>(named.get()));
    EXPECT_EQ(container.Resolve<IService>("one")->Name(), "r1");

    auto given = std::make_shared<Recorder>("given");
    // An object made by the test goes through the same key handling as one made by the container.
    container.BindInterfacesAndSelfTo<Recorder, IService, IOther>().WithId("given").FromInstance(given);
    EXPECT_EQ(container.Resolve<Recorder>("given"), given);
    EXPECT_EQ(container.Resolve<IService>("given").get(), static_cast<IService*>(given.get()));
    EXPECT_EQ(container.Resolve<IOther>("given").get(), static_cast<IOther*>(given.get()));
}

TEST_F(DiContainerTest, IdsKeepBindingsOfOneTypeApart) {
    auto main = std::make_shared<Recorder>("main");
    auto other = std::make_shared<Recorder>("other");
    container.Bind<IService>().WithId("Main").FromInstance(main);
    container.Bind<IService>().FromInstance(other);
    EXPECT_EQ(container.Resolve<IService>("Main")->Name(), "main");
    EXPECT_EQ(container.Resolve<IService>()->Name(), "other");
    // An unknown id does not fall back to the binding without an id, although one exists.
    EXPECT_EQ(container.TryResolve<IService>("Nope"), nullptr);
}

TEST_F(DiContainerTest, MissingKeyLogsAnErrorNamingTheTypeWhileTryResolveStaysSilent) {
    EXPECT_EQ(container.TryResolve<IService>(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    EXPECT_EQ(container.Resolve<IService>("Main"), nullptr);
    // The single error comes from Resolve; the TryResolve above had left the count at zero.
    ASSERT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("IService"));
    EXPECT_TRUE(log.ContainsSubstring("\"Main\""));
    EXPECT_FALSE(container.HasBinding<IService>());
}

TEST_F(DiContainerTest, SceneContainerFallsBackToItsParentAndShadowsIt) {
    container.Bind<IService>().FromInstance(std::make_shared<Recorder>("app"));
    container.Bind<IOther>().To<Recorder>().AsSingle();
    DiContainer scene(&container);
    // The same key in the child hides the parent's for lookups made through the child; the parent
    // goes on answering its own.
    scene.Bind<IService>().FromInstance(std::make_shared<Recorder>("scene"));

    EXPECT_EQ(scene.Resolve<IService>()->Name(), "scene");
    EXPECT_EQ(container.Resolve<IService>()->Name(), "app");
    // The child does not make a second copy of the parent's single.
    EXPECT_EQ(scene.Resolve<IOther>(), container.Resolve<IOther>());
    EXPECT_TRUE(scene.HasBinding<ResolveJournal>());
    EXPECT_EQ(scene.Resolve<ResolveJournal>(), journal);
}

TEST_F(DiContainerTest, DuplicateKeyLogsAnErrorAndTheFirstBindingWins) {
    container.Bind<IService>().FromInstance(std::make_shared<Recorder>("first"));
    container.Bind<IService, IOther>().To<Recorder>().AsSingle();

    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("duplicate binding"));
    EXPECT_EQ(container.Resolve<IService>()->Name(), "first");
    // The later binding's other key still binds.
    EXPECT_NE(container.Resolve<IOther>(), nullptr);
}

TEST_F(DiContainerTest, FromMethodReceivesTheContainerAndBuildsItsOwnObject) {
    container.Bind<NeedsArgument>().AsSingle();  // no default constructor and no method
    // The refusal comes at the binding, before anything is resolved, and leaves the key free for
    // the method bound next.
    EXPECT_TRUE(log.ContainsSubstring("cannot be default-constructed"));
    EXPECT_FALSE(container.HasBinding<NeedsArgument>());

    container.Bind<NeedsArgument>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<NeedsArgument>(
                static_cast<int>(c.Resolve<ResolveJournal>()->lines.size()) + 41);
        })
        .AsSingle();
    // Added after the binding and before the first resolve. The method runs at the resolve and
    // sees one line, giving 1 + 41 = 42; run at the binding it would have given 41.
    journal->lines.push_back("x");
    EXPECT_EQ(container.Resolve<NeedsArgument>()->value, 42);
}

TEST_F(DiContainerTest, CreationFailuresAreLoggedAndAnswerNull) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<IService>(DiContainer&)> method;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"throws", [](DiContainer&) -> std::shared_ptr<IService> { throw std::runtime_error("boom"); },
         "IService threw std::runtime_error: boom"},
        {"throws a non-standard value", [](DiContainer&) -> std::shared_ptr<IService> { throw 7; },
         "threw int"},
        {"null", [](DiContainer&) { return std::shared_ptr<IService>(); }, "gave no object"},
        {"circular", [](DiContainer& c) { return c.Resolve<IService>("circular"); }, "circular dependency"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        log.Clear();
        // The container is shared by the rows, so each binds under its own name as id to avoid a
        // duplicate.
        container.Bind<IService>().WithId(row.name).FromMethod(row.method).AsSingle();
        // Neither an exception nor a thrown int gets out to the caller. In the circular row the
        // inner request for the same key is cut off with null, so the method returns null too
        // instead of recursing.
        EXPECT_EQ(container.Resolve<IService>(row.name), nullptr);
        EXPECT_TRUE(log.ContainsSubstring(row.logged));
    }
}

// ---- Injection -----------------------------------------------------------------------------------

TEST_F(DiContainerTest, DefaultConstructedObjectsGetInjectThenOnInjected) {
    container.Bind<Recorder>().AsSingle();
    // Requested as IService, which has no Inject, yet the object is injected as the Named<2> it
    // really is.
    container.Bind<IService>().To<Named<2>>().AsTransient();
    ASSERT_NE(container.Resolve<Recorder>(), nullptr);
    ASSERT_NE(container.Resolve<IService>(), nullptr);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"recorder:inject", "recorder:injected", "r2:inject", "r2:injected"}));
}

TEST_F(DiContainerTest, InstancesAreInjectedAtFinalizeUnlessAlreadyInjected) {
    auto bound = std::make_shared<Recorder>("bound");
    auto early = std::make_shared<Recorder>("early");
    container.Bind<Recorder>().FromInstance(bound);
    container.Bind<IService>().FromInstance(early);
    container.Bind<IOther>().FromInstance(bound);  // same object again
    container.Inject(early);                       // e.g. a scene component injected by the engine
    // Binding an instance does not inject it: "bound" has written nothing so far.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"early:inject", "early:injected"}));

    container.Finalize();
    // "bound" sits under two keys and is injected once, while "early" is not injected again. Both
    // injections come before the first init, and the inits follow binding order.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"early:inject", "early:injected", "bound:inject",
                                                 "bound:injected", "bound:init", "early:init"}));
}

// ---- Factories -----------------------------------------------------------------------------------

struct Product {
    Product(std::string path, int count) : path(std::move(path)), count(count) {}
    void Inject(DiContainer& container) { journal = container.Resolve<ResolveJournal>(); }
    std::string path;
    int count;
    std::shared_ptr<ResolveJournal> journal;
    // Set by the custom factory method in one test; it does not own the container.
    DiContainer* owner = nullptr;
};

TEST_F(DiContainerTest, DefaultFactoryConstructsFromItsArgumentsAndInjects) {
    container.BindFactory<Product, std::string, int>();
    // The argument types are part of the factory's key, so a request must name the same signature
    // as the binding.
    auto factory = container.Resolve<Factory<Product(std::string, int)>>();
    ASSERT_NE(factory, nullptr);
    auto a = factory->Create("a", 1);
    auto b = factory->Create("b", 2);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->path, "b");
    EXPECT_EQ(b->count, 2);
    // The product is injected from the container that the factory was bound in.
    EXPECT_EQ(a->journal, journal);
}

TEST_F(DiContainerTest, CustomFactoryMethodReceivesTheContainerAndTheArguments) {
    // Product needs a path and a count but this factory takes the path alone, so the default way
    // of building would not fit and the method supplies the 3.
    container.BindFactory<Product, std::string>("Loader").FromMethod([](DiContainer& c, std::string path) {
        auto product = std::make_shared<Product>(path + "/x", 3);
        product->owner = &c;
        return product;
    });
    auto product = container.Resolve<Factory<Product(std::string)>>("Loader")->Create("dir");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->path, "dir/x");
    EXPECT_EQ(product->owner, &container);
}

TEST_F(DiContainerTest, FactoryWithoutAWayToBuildLogsAnErrorAndGivesNull) {
    // Binding and resolving the factory both succeed even though a string cannot build this type;
    // the error appears when Create is called.
    container.BindFactory<NeedsArgument, std::string>();
    EXPECT_EQ(container.Resolve<Factory<NeedsArgument(std::string)>>()->Create("x"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("has no creation method"));
}

// ---- Lifecycle -----------------------------------------------------------------------------------

TEST_F(DiContainerTest, InitializeRunsAfterAllBindingsInBindingOrderOncePerObject) {
    // r1 is lazy but initialisable, so Finalize creates it; it is bound under three keys.
    container.BindInterfacesAndSelfTo<Named<1>, IService, IOther>().AsSingle();
    auto shared = std::make_shared<Recorder>("shared");
    // The same object goes under two keys here and on the next line, to show that it is
    // initialised once.
    container.Bind<Recorder>().FromInstance(shared);
    container.Bind<IService>().WithId("again").FromInstance(shared);
    container.Bind<Named<3>>().AsSingle().NonLazy();
    // Up to this point no object has been injected or initialised.
    EXPECT_TRUE(Lines().empty());

    container.Finalize();
    // The journal also holds injection lines, so the init lines are picked out before the
    // comparison.
    std::vector<std::string> inits;
    for (const auto& line : Lines())
        if (line.ends_with(":init")) inits.push_back(line);
    // The lazy r1 comes first because binding order decides, not which objects already existed.
    EXPECT_EQ(inits, (std::vector<std::string>{"r1:init", "shared:init", "r3:init"}));

    container.Finalize();  // a second call does nothing
    EXPECT_EQ(std::count(Lines().begin(), Lines().end(), "r1:init"), 1);
    EXPECT_TRUE(log.ContainsSubstring("Finalize called again"));
}

TEST_F(DiContainerTest, SingleCreatedAfterFinalizeIsInitializedAndTickedFromThen) {
    // Declared as IService, so only the created object shows it is initialisable.
    container.Bind<IService>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<IService> {
            auto recorder = std::make_shared<Recorder>("late");
            // The container does not inject what a method returns, so the journal is handed over
            // here and no "late:inject" line appears below.
            recorder->SetJournal(c.Resolve<ResolveJournal>());
            return recorder;
        })
        .AsSingle();
    container.Finalize();
    container.Tick();
    // The single has not been made yet, so neither Finalize nor Tick had anything to call.
    EXPECT_TRUE(Lines().empty());

    // This request makes the object. Finalize is already over, so the object gets its own init and
    // takes part in the next Tick.
    ASSERT_NE(container.Resolve<IService>(), nullptr);
    container.Tick();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"late:init", "late:tick"}));
}

TEST_F(DiContainerTest, TickTicksSinglesInBindingOrderOnlyBetweenFinalizeAndDispose) {
    container.Bind<Named<1>>().AsSingle();
    // Bound under two keys but a single object, so it must tick once per round.
    container.Bind<IService, Named<2>>().To<Named<2>>().AsSingle();
    container.Bind<ContainerHandle>()
        .WithId("MainContainer")
        .FromInstance(std::make_shared<ContainerHandle>(container.handle()));
    container.Bind<Plain>().AsTransient();
    // Before Finalize a Tick is ignored, and it does not make the lazy singles either.
    container.Tick();
    EXPECT_TRUE(Lines().empty());

    container.Finalize();
    // Removes the injection and init lines, leaving the ticks to compare.
    journal->lines.clear();
    container.Tick();
    container.Tick();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"r1:tick", "r2:tick", "r1:tick", "r2:tick"}));
    EXPECT_EQ(container.Resolve<ContainerHandle>("MainContainer")->Get().get(), &container);

    container.Dispose();
    journal->lines.clear();
    container.Tick();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DiContainerTest, SceneContainerNeitherTicksNorDisposesTheBoundParent) {
    const auto app = std::make_shared<DiContainer>();
    app->Bind<ResolveJournal>().FromInstance(journal);
    app->Bind<Named<1>>().AsSingle();
    app->Finalize();
    {
        DiContainer scene(app->handle());
        // The parent is bound as an ordinary instance as well, and the child must still not pass
        // its own Tick or disposal on to it.
        scene.Bind<DiContainer>().FromInstance(app);
        scene.Finalize();
        journal->lines.clear();
        scene.Tick();
        EXPECT_TRUE(Lines().empty());
    }
    EXPECT_TRUE(Lines().empty());  // no dispose reached the parent's objects
    app->Tick();
    // The parent still drives its single, so the end of the child did not dispose it.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"r1:tick"}));
}

// ---- Handles -------------------------------------------------------------------------------------

TEST_F(DiContainerTest, HandlesReadAsNoneOnceTheContainerIsDisposedOrGone) {
    const auto owned = std::make_shared<DiContainer>();
    const auto fromOwned = owned->handle();
    EXPECT_EQ(fromOwned.Get(), owned);
    // The two owners are the variable `owned` and the temporary that Get returns; the handle
    // itself adds none.
    EXPECT_EQ(fromOwned.Get().use_count(), 2);  // a held handle shares ownership for the call
    // The container object still exists through `owned`; disposal alone is enough to make the
    // handle read as none.
    owned->Dispose();
    EXPECT_FALSE(fromOwned);

    ContainerHandle fromStack;
    {
        // A container on the stack has no shared owner, yet it gives out a working handle that
        // ends with the scope.
        DiContainer scoped;
        fromStack = scoped.handle();
        EXPECT_EQ(fromStack.Get().get(), &scoped);
    }
    EXPECT_FALSE(fromStack);
}

TEST_F(DiContainerTest, AContainerWhoseParentIsGoneResolvesOnlyItsOwnBindings) {
    auto app = std::make_shared<DiContainer>();
    app->Bind<ResolveJournal>().FromInstance(journal);
    // The child is given a handle that does not own the parent, so the reset below really destroys
    // it.
    DiContainer scene(app->handle());
    scene.Bind<Named<1>>().AsSingle();
    EXPECT_EQ(scene.Resolve<ResolveJournal>(), journal);

    app.reset();
    EXPECT_EQ(scene.Parent(), nullptr);
    EXPECT_FALSE(scene.HasBinding<ResolveJournal>());
    // The lookup ends at the child with a logged error instead of following a pointer to the
    // destroyed parent.
    EXPECT_EQ(scene.Resolve<ResolveJournal>(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("no binding"));
    // The child's own single can still be made; its journal lookup fails, which leaves it silent
    // but usable.
    EXPECT_NE(scene.Resolve<Named<1>>(), nullptr);
}

TEST_F(DiContainerTest, AFactoryKeptPastItsContainerMakesNothing) {
    auto owner = std::make_shared<DiContainer>();
    owner->Bind<ResolveJournal>().FromInstance(journal);
    owner->BindFactory<Product, std::string, int>();
    // The shared pointer keeps the factory alive past its container, but does not keep the
    // container alive.
    const auto factory = owner->Resolve<Factory<Product(std::string, int)>>();
    ASSERT_NE(factory->Create("a", 1), nullptr);

    owner.reset();
    // Create notices that the container is gone, logs it and gives null instead of building a
    // product it could not inject.
    EXPECT_EQ(factory->Create("b", 2), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("outlived its container"));
}

TEST_F(DiContainerTest, DisposeRunsInReverseBindingOrderOncePerObjectAndTheDestructorDisposes) {
    auto shared = std::make_shared<Recorder>("shared");
    {
        DiContainer scene(&container);
        scene.Bind<Named<1>>().AsSingle();
        scene.Bind<Recorder>().FromInstance(shared);
        scene.Bind<IService>().FromInstance(shared);
        scene.Bind<Named<2>>().AsSingle();
        scene.Finalize();
        // The scene ends at the next brace, so what the journal holds afterwards was written by
        // the destructor's disposal.
        journal->lines.clear();
    }
    // Bound as r1, shared, r2 and disposed the other way round; the second key of "shared" adds no
    // second call.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"r2:dispose", "shared:dispose", "r1:dispose"}));
}

TEST_F(DiContainerTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
    struct Faulty : ITickable {
        void Tick() override { throw std::runtime_error("tick fault"); }
    };
    // Bound first, so its throw comes before r1's turn and r1's tick shows that the round went on.
    container.Bind<Faulty>().AsSingle();
    container.Bind<Named<1>>().AsSingle();
    container.Finalize();
    journal->lines.clear();
    container.Tick();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"r1:tick"}));
    EXPECT_TRUE(log.ContainsSubstring("tick fault"));
}

// ---- Installers ----------------------------------------------------------------------------------

class ListInstaller : public Installer {
  public:
    // The vector is held by reference, so it must outlive the installer; the test declares it
    // first.
    ListInstaller(std::string id, std::vector<std::string>& order) : id_(std::move(id)), order_(order) {}
    void InstallBindings(DiContainer& container) override {
        order_.push_back(id_);
        // Its own id lets several installers bind IService into one container without a clash.
        container.Bind<IService>().WithId(id_).FromInstance(std::make_shared<Recorder>(id_));
    }

  private:
    std::string id_;
    std::vector<std::string>& order_;
};

TEST_F(DiContainerTest, InstallRunsInstallersInOrderAndSkipsNullOnes) {
    std::vector<std::string> order;
    std::vector<std::shared_ptr<Installer>> installers = {
        std::make_shared<ListInstaller>("b", order), nullptr, std::make_shared<ListInstaller>("a", order)};
    container.Install(installers);
    ListInstaller single("c", order);
    container.Install(single);
    // The order is the one given, "b" before "a", and the null entry between them does not stop
    // the rest.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(log.ContainsSubstring("null installer"));
    EXPECT_EQ(container.Resolve<IService>("a")->Name(), "a");
}

}  // namespace

// ---- Scene components ----------------------------------------------------------------------------

TEST_F(DiContainerTest, ABoundComponentIsNeitherResolvedNorDrivenOnceDestroyed) {
    enum class Bound { ByRef, ByInterfacePointer };
    struct Row {
        const char* what;
        Bound bound;
        bool heldPastTheFrame;  // its memory outlives the destroy; only the destroyed mark tells
    };
    const Row rows[] = {
        {"freed with its object", Bound::ByRef, false},
        {"destroyed, memory still held", Bound::ByRef, true},
        {"bound by an interface pointer", Bound::ByInterfacePointer, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Engine engine;
        // Declared after the engine, so the container is destroyed first, while the world that
        // owns the component still exists.
        DiContainer scene;
        Ref<SceneService> component = engine.world().CreateGameObject("Holder")->AddComponent<SceneService>();
        component->journal = journal;
        if (row.bound == Bound::ByRef) {
            scene.Bind<IService, SceneService>().FromInstance(component);
        } else {
            // The container is handed a shared pointer here, yet it must not hold on to it: the
            // check after the destroy expects the component's memory to be gone.
            scene.Bind<IService>().FromInstance(std::shared_ptr<IService>(component.weak().lock()));
        }
        scene.Finalize();
        scene.Tick();
        // A component is asked for as a handle; Resolve would refuse it, since a shared pointer
        // could keep it alive.
        ASSERT_NE(scene.ResolveRef<IService>(), nullptr);
        EXPECT_EQ(scene.ResolveRef<IService>()->Name(), "scene");

        auto destroy = [&] {
            engine.world().Destroy(*component);
            engine.Step(0.1f);
        };
        // The order matters: the silent TryResolveRef is checked while the log is still empty, and
        // ResolveRef then logs its error.
        auto check = [&] {
            log.Clear();
            scene.Tick();
            EXPECT_EQ(scene.TryResolveRef<IService>(), nullptr);
            EXPECT_EQ(log.Count(LogType::Error), 0);
            EXPECT_EQ(scene.ResolveRef<IService>(), nullptr);
            EXPECT_TRUE(log.ContainsSubstring("the component was destroyed"));
            // Disposal must skip the destroyed component too, so the journal ends at the init and
            // tick from before the destroy.
            scene.Dispose();
            EXPECT_EQ(Lines(), (std::vector<std::string>{"scene:init", "scene:tick"}));
        };
        if (row.heldPastTheFrame) {
            // Taken before the destroy, so the memory survives it and an expired pointer cannot
            // give the destruction away.
            const auto held = component.Lock();
            destroy();
            ASSERT_TRUE(held);
            check();
        } else {
            destroy();
            // Shows that the container held no owning pointer to the component.
            EXPECT_TRUE(component.weak().expired());
            check();
        }
        journal->lines.clear();
    }
}

namespace {

// Keeps what the container answers for the whole scene, as a task or a controller does.
struct SceneServiceUser {
    void Inject(DiContainer& c) { service = c.TryResolve<SceneService>(); }
    void Use() {
        // The test before the call is what keeps it off a destroyed component, as the field then
        // reads as none.
        if (service) service->Dispose();
    }
    // Takes whatever type TryResolve returns for a component. That is a handle which turns empty
    // when the component is destroyed, so the field can be kept for the whole scene.
    decltype(std::declval<DiContainer&>().TryResolve<SceneService>()) service;
};

}  // namespace

TEST_F(DiContainerTest, AKeptComponentIsNotCalledOnceItsObjectIsDestroyed) {
    for (const bool heldPastTheFrame : {false, true}) {
        SCOPED_TRACE(heldPastTheFrame ? "memory still held" : "freed with its object");
        Engine engine;
        DiContainer scene;
        Ref<SceneService> component = engine.world().CreateGameObject("Holder")->AddComponent<SceneService>();
        component->journal = journal;
        scene.Bind<SceneService>().FromInstance(component);
        // Made at Finalize, while the component is alive, so the user does start with a service.
        scene.Bind<SceneServiceUser>().AsSingle().NonLazy();
        scene.Finalize();
        const auto user = scene.Resolve<SceneServiceUser>();
        ASSERT_TRUE(user->service);
        journal->lines.clear();

        const auto destroy = [&] {
            engine.world().Destroy(*component);
            engine.Step(0.1f);
        };
        if (heldPastTheFrame) {
            const auto held = component.Lock();  // someone else keeps the memory, not the object, alive
            destroy();
            user->Use();
        } else {
            destroy();
            EXPECT_TRUE(component.weak().expired()) << "the consumer keeps the component alive";
            user->Use();
        }
        // A call that got through would have left a "scene:dispose" line.
        EXPECT_TRUE(Lines().empty()) << Lines().front();
        EXPECT_FALSE(user->service);
        journal->lines.clear();
    }
}

TEST_F(DiContainerTest, AnInterfaceAComponentAnswersIsResolvedOnlyAsAHandle) {
    Engine engine;
    DiContainer scene;
    Ref<SceneService> component = engine.world().CreateGameObject("Holder")->AddComponent<SceneService>();
    component->journal = journal;
    scene.Bind<IService>().FromInstance(component);
    scene.Bind<IService>().WithId("pointer").FromInstance(std::shared_ptr<IService>(component.weak().lock()));
    // An alias to a component must behave like the component's own binding.
    scene.Bind<IService>().WithId("alias").FromResolve<IService>();
    // The contrast case: the container makes and owns this object, so it may be shared.
    scene.Bind<IService>().WithId("owned").To<Plain>().AsSingle();
    scene.Finalize();

    for (const std::string id : {"", "pointer", "alias"}) {
        SCOPED_TRACE(id);
        log.Clear();
        EXPECT_EQ(scene.Resolve<IService>(id), nullptr);
        EXPECT_EQ(scene.TryResolve<IService>(id), nullptr);
        // One error from each call: unlike for a missing key, TryResolve is not silent here, since
        // the binding exists but cannot be given as a shared pointer.
        EXPECT_EQ(log.Count(LogType::Error), 2);
        EXPECT_TRUE(log.ContainsSubstring("resolve it with ResolveRef"));
        // The same id works when asked for as a handle, and it leads to the original component,
        // through the alias as well.
        EXPECT_EQ(scene.ResolveRef<IService>(id).Get(), component.Get());
    }
    // An object the container owns is still shared, and reachable as a handle too.
    EXPECT_EQ(scene.Resolve<IService>("owned")->Name(), "plain");
    EXPECT_EQ(scene.ResolveRef<IService>("owned").Get(), scene.Resolve<IService>("owned").get());

    // Taken before the destroy, to show that a handle already given out turns to none, just as a
    // new lookup does.
    const auto kept = scene.ResolveRef<IService>();
    engine.world().Destroy(*component);
    engine.Step(0.1f);
    EXPECT_EQ(kept, nullptr);
    EXPECT_EQ(scene.TryResolveRef<IService>(), nullptr);
}
