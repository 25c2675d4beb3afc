/*
 * Exercises the container's less direct bindings: those meant for one consumer type, aliases,
 * constructor arguments, generic interfaces, cycles closed through lazy handles, and installers
 * that run more than once. Small types keep what the container hands them in Inject, so a test can
 * ask which implementation arrived. Lifecycle calls go to a Journal that the objects resolve from
 * the container themselves, and its lines are compared as one ordered list. Clock::made counts
 * constructions over the whole process, so a test that reads it sets it to zero first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/di/Lazy.h"
#include "platform/log/LogCapture.h"

using namespace platform;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

struct ILog {
    virtual ~ILog() = default;
    virtual std::string Name() const = 0;
};
struct LoudLog : ILog {
    std::string Name() const override { return "loud"; }
};
struct QuietLog : ILog {
    std::string Name() const override { return "quiet"; }
};

// Consumers that keep whichever ILog they are given.
struct Shop {
    // Runs while the container is making a Shop, so the request counts as Shop's and can match a
    // binding made with WhenInjectedInto<Shop>.
    void Inject(DiContainer& c) { log = c.Resolve<ILog>(); }
    std::shared_ptr<ILog> log;
};
struct Bank {
    // The same request as Shop's; a different answer can only come from the type that asks.
    void Inject(DiContainer& c) { log = c.Resolve<ILog>(); }
    std::shared_ptr<ILog> log;
};
struct LazyShop {
    // Makes the handle without looking anything up. The lookup on first use must still be matched
    // against LazyShop as the consumer.
    void Inject(DiContainer& c) { log = Lazy<ILog>(c); }
    Lazy<ILog> log;
};

class DiBindingsTest : public ::testing::Test {
  protected:
    // Declared before the container and therefore destroyed after it, so messages logged during
    // the container's teardown are still captured.
    LogCapture log;
    DiContainer container;
};

// ---- Bindings for one consumer -------------------------------------------------------------------

TEST_F(DiBindingsTest, AConsumerOnlyBindingIsSeenByItsConsumerAloneAndOthersGetTheGeneralOne) {
    DiContainer app;
    app.Bind<ILog>().To<LoudLog>().AsSingle();
    app.Bind<ILog>().WhenInjectedInto<Shop>().To<QuietLog>().AsSingle();
    app.Bind<ILog>().WhenInjectedInto<LazyShop>().To<QuietLog>().AsSingle();
    DiContainer scene(&app);  // the consumer-only binding sits in the parent
    scene.Bind<Shop>().AsSingle();
    scene.Bind<Bank>().AsSingle();
    scene.Bind<LazyShop>().AsSingle();
    // The id keeps this second Shop binding apart from the one above.
    scene.Bind<Shop>()
        .WithId("built")
        .FromMethod([](DiContainer& c) {
            auto shop = std::make_shared<Shop>();
            shop->log = c.Resolve<ILog>();  // a method asks as the type it builds
            return shop;
        })
        .AsSingle();

    EXPECT_EQ(scene.Resolve<Shop>()->log->Name(), "quiet");
    EXPECT_EQ(scene.Resolve<Shop>("built")->log->Name(), "quiet");
    EXPECT_EQ(scene.Resolve<LazyShop>()->log->Name(), "quiet");  // resolved later, outside Inject
    EXPECT_EQ(scene.Resolve<Bank>()->log->Name(), "loud");
    // A direct request from the test has no consumer, so the general binding answers.
    EXPECT_EQ(scene.Resolve<ILog>()->Name(), "loud");
    // The text after << is evaluated only when the check fails, and then the count is not zero, so
    // front() has a message to read.
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Messages().front();
}

TEST_F(DiBindingsTest, WithoutAGeneralBindingOthersFindNoneAndASecondBindingForTheConsumerIsRefused) {
    container.Bind<ILog>().WhenInjectedInto<Shop>().To<QuietLog>().AsSingle();
    // Same key and same consumer as the line before: this one is refused and the first stays,
    // which is why Shop gets "quiet" below.
    container.Bind<ILog>().WhenInjectedInto<Shop>().To<LoudLog>().AsSingle();
    EXPECT_TRUE(log.ContainsSubstring("duplicate binding of"));
    container.Bind<Shop>().AsSingle();
    container.Bind<Bank>().AsSingle();

    EXPECT_EQ(container.Resolve<Shop>()->log->Name(), "quiet");
    // Drops the duplicate error, so the later check sees what resolving Bank logged.
    log.Clear();
    // Bank itself is still made; the failed lookup inside its Inject merely leaves the field null.
    EXPECT_EQ(container.Resolve<Bank>()->log, nullptr);
    // HasBinding asks on behalf of no consumer, so a binding for Shop alone does not count.
    EXPECT_FALSE(container.HasBinding<ILog>());
    EXPECT_TRUE(log.ContainsSubstring("unable to resolve"));
}

// ---- Aliases -------------------------------------------------------------------------------------

struct IClock {
    virtual ~IClock() = default;
};
struct IClockView {
    virtual ~IClockView() = default;
};
class Clock : public IClock, public IClockView, public IInitializable, public IDisposable {
  public:
    static inline int made = 0;
    Clock() { ++made; }
    void Inject(DiContainer& c) { journal = c.Resolve<Journal>(); }
    void Initialize() override { Write("init"); }
    void Dispose() override { Write("dispose"); }
    void Write(const std::string& line) {
        // A container without a Journal binding leaves the pointer null after Inject, and the
        // hooks then write nothing.
        if (journal) journal->lines.push_back(line);
    }
    std::shared_ptr<Journal> journal;
};

TEST_F(DiBindingsTest, AnAliasAnswersTheSameSingleWhichIsMadeAndDrivenOnce) {
    Clock::made = 0;
    auto journal = std::make_shared<Journal>();
    container.Bind<Journal>().FromInstance(journal);
    container.Bind<IClockView>().FromResolve<Clock>();  // bound before its source: resolved at lookup
    container.Bind<Clock>().AsSingle();
    container.Bind<IClock>().FromResolve<Clock>();
    container.Finalize();

    auto view = container.Resolve<IClockView>();
    ASSERT_NE(view, nullptr);
    // IClock and IClockView are separate bases that can lie at different addresses within one
    // Clock, so both pointers are cast back to Clock before they are compared.
    EXPECT_EQ(dynamic_cast<Clock*>(view.get()), dynamic_cast<Clock*>(container.Resolve<IClock>().get()));
    EXPECT_EQ(container.Resolve<Clock>().get(), dynamic_cast<Clock*>(view.get()));
    EXPECT_EQ(Clock::made, 1);
    container.Dispose();
    // Three keys lead to the one Clock, yet each hook appears once.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"init", "dispose"}));
}

TEST_F(DiBindingsTest, AnAliasUnderAnIdOrToNothingOrToItself) {
    container.Bind<Clock>().WithId("main").AsSingle();
    container.Bind<IClockView>().FromResolve<Clock>();  // Clock without id: only the alias below
    container.Bind<Clock>().FromResolve<Clock>();       // resolves to itself
    container.Bind<IClockView>().WithId("main").FromResolve<Clock>("main");

    // The lookup goes from IClockView to Clock and from Clock to itself; there it is cut off with
    // an error and null instead of recursing without end.
    EXPECT_EQ(container.Resolve<IClockView>(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("resolves to itself"));
    log.Clear();
    // An alias to an id that is not bound is accepted here; the failure shows at the lookup.
    container.Bind<IClock>().WithId("other").FromResolve<Clock>("missing");
    EXPECT_EQ(container.Resolve<IClock>("other"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("unable to resolve"));
    // The broken aliases under other ids leave the chain under "main" working.
    EXPECT_NE(container.Resolve<IClockView>("main"), nullptr);
}

// ---- Constructor arguments given at binding ------------------------------------------------------

struct IPaths {
    virtual ~IPaths() = default;
};
struct Paths : IPaths {
    Paths(std::string folder, int slots) : folder(std::move(folder)), slots(slots) {}
    // TryResolve makes the journal optional: a Paths made where no Journal is bound gets null and
    // no error is logged for it.
    void Inject(DiContainer& c) { journal = c.TryResolve<Journal>(); }
    std::string folder;
    int slots;
    std::shared_ptr<Journal> journal;
};

TEST_F(DiBindingsTest, ArgumentsGivenAtBindingAreCopiedIntoEveryObjectWhichIsThenInjected) {
    auto journal = std::make_shared<Journal>();
    container.Bind<Journal>().FromInstance(journal);
    std::string folder = "saves";
    container.Bind<IPaths>().To<Paths>().WithArguments(folder, 3).AsSingle();
    container.Bind<Paths>().WithId("each").To<Paths>().WithArguments(std::string("tmp"), 1).AsTransient();
    // Changed after the binding but before the object is made, which tells a copied argument from
    // a kept reference: the single must still read "saves".
    folder = "changed";

    const auto single = std::static_pointer_cast<Paths>(container.Resolve<IPaths>());
    EXPECT_EQ(single->folder, "saves");
    EXPECT_EQ(single->slots, 3);
    EXPECT_EQ(single->journal, journal);
    EXPECT_EQ(container.Resolve<IPaths>(), single);
    const auto a = container.Resolve<Paths>("each");
    const auto b = container.Resolve<Paths>("each");
    EXPECT_NE(a, b);
    // The second object is the telling one: had the first creation moved the stored argument away,
    // this folder would no longer read "tmp".
    EXPECT_EQ(b->folder, "tmp");
}

// ---- Generic interfaces --------------------------------------------------------------------------

template <typename T>
struct IRepository {
    virtual ~IRepository() = default;
    virtual std::string Kind() const = 0;
};
struct Store : IRepository<int>, IRepository<std::string> {
    // One override serves both bases, so "store" comes back through either instantiation.
    std::string Kind() const override { return "store"; }
};
struct IntList : IRepository<int> {
    std::string Kind() const override { return "ints"; }
};

TEST_F(DiBindingsTest, EachInstantiationOfAGenericInterfaceIsItsOwnKey) {
    // IRepository<int> is left out although Store implements it, so that key stays free for
    // IntList on the next line.
    container.BindInterfacesAndSelfTo<Store, IRepository<std::string>>().AsSingle();
    container.Bind<IRepository<int>>().To<IntList>().AsSingle();
    // Reaches the same Store through the interface it was not bound under; the id avoids a clash
    // with IntList's key.
    container.Bind<IRepository<int>>().WithId("store").FromResolve<Store>();
    container.BindFactory<Paths, std::string, int>();

    EXPECT_EQ(container.Resolve<IRepository<int>>()->Kind(), "ints");
    EXPECT_EQ(container.Resolve<IRepository<std::string>>()->Kind(), "store");
    EXPECT_EQ(container.Resolve<IRepository<int>>("store")->Kind(), "store");
    EXPECT_EQ(container.Resolve<Factory<Paths(std::string, int)>>()->Create("x", 2)->slots, 2);
    EXPECT_FALSE(container.HasBinding<IRepository<double>>());
}

// ---- Cycles: two-phase injection and lazy handles ------------------------------------------------

struct View;
// A controller and its view need each other: the controller owns its view; the view reaches its
// controller through a Lazy, which the container owns.
struct Controller : IInitializable {
    void Inject(DiContainer& c);  // resolves the View, which needs its definition
    void Initialize() override;
    std::shared_ptr<View> view;
    std::shared_ptr<Journal> journal;
};
struct View : IInitializable {
    void Inject(DiContainer& c) {
        controller = Lazy<Controller>(c);
        // When the Controller is requested first, it is still inside its own Inject at this point.
        // The pointer may be kept, but its members must not be read yet.
        earlyController = c.Resolve<Controller>();
        journal = c.Resolve<Journal>();
    }
    void Initialize() override {
        // Reads the journal and, through the lazy handle, the controller's view, so it must not
        // run before both objects have been injected.
        journal->lines.push_back(std::string("view:init controller has view=") +
                                 (controller->view ? "yes" : "no"));
    }
    Lazy<Controller> controller;
    // Weak because the controller already owns the view; a shared pointer back would keep both
    // alive for ever.
    std::weak_ptr<Controller> earlyController;  // resolved while the controller was being injected
    std::shared_ptr<Journal> journal;
};
void Controller::Inject(DiContainer& c) {
    // Making the View asks for the Controller again, which closes the cycle. That inner request
    // must get this very object, not a second one.
    view = c.Resolve<View>();
    journal = c.Resolve<Journal>();
}
void Controller::Initialize() {
    journal->lines.push_back(std::string("controller:init view has controller=") +
                             (view->controller ? "yes" : "no"));
}

TEST_F(DiBindingsTest, SinglesThatNeedEachOtherGetEachOtherAndAreInitialisedOnceBothAreInjected) {
    auto journal = std::make_shared<Journal>();
    container.Bind<Journal>().FromInstance(journal);
    container.Bind<Controller>().AsSingle();
    container.Bind<View>()
        .FromMethod([](DiContainer& c) {  // one side built by a method
            auto view = std::make_shared<View>();
            // The container does not call Inject on what a method returns, so the method does it
            // itself.
            view->Inject(c);
            return view;
        })
        .AsSingle();
    container.Finalize();

    const auto controller = container.Resolve<Controller>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->view, container.Resolve<View>());
    EXPECT_EQ(controller->view->controller.Get(), controller);
    EXPECT_EQ(controller->view->earlyController.lock(), controller);
    // Neither Initialize runs until both objects are wired, hence two times "yes"; the order is
    // that of the bindings.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"controller:init view has controller=yes",
                                                        "view:init controller has view=yes"}));
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Messages().front();
}

struct Faulty {
    void Inject(DiContainer&) { throw std::runtime_error("no settings"); }
};

TEST_F(DiBindingsTest, ASingleWhoseInjectionThrowsIsLoggedAndNotHandedOut) {
    container.Bind<Faulty>().AsSingle();
    // The exception stays inside the container: the half-injected object is withheld and the
    // caller sees null.
    EXPECT_EQ(container.Resolve<Faulty>(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("injecting"));
    EXPECT_TRUE(log.ContainsSubstring("no settings"));
}

TEST_F(DiBindingsTest, ALazyResolvesOnFirstUseAndAnswersNoneOnceItsContainerIsDisposed) {
    Clock::made = 0;
    container.Bind<Journal>().FromInstance(std::make_shared<Journal>());
    container.Bind<IClock>().To<Clock>().AsSingle();
    Lazy<IClock> clock(container);
    Lazy<IPaths> missing(container);
    // Making the two handles has constructed nothing.
    EXPECT_EQ(Clock::made, 0);
    EXPECT_NE(clock.Get(), nullptr);
    EXPECT_EQ(clock.Get(), container.Resolve<IClock>());
    EXPECT_EQ(Clock::made, 1);
    // Testing the handle as a condition performs the lookup too, which is what logs the error
    // checked next.
    EXPECT_FALSE(missing);
    EXPECT_TRUE(log.ContainsSubstring("unable to resolve"));
    container.Dispose();
    // The handle had already found its object, yet disposal of the container makes it answer none.
    EXPECT_EQ(clock.Get(), nullptr);
    EXPECT_FALSE(Lazy<IClock>());
}

// ---- Installers run again on a restart -----------------------------------------------------------

struct SceneSettings {
    std::string scene;
};
// Hands the scene reference it was given before each run to the single it binds.
class SceneInstaller : public Installer {
  public:
    static inline std::string sceneReference;
    void InstallBindings(DiContainer& c) override {
        ++runs;
        // The reference is copied when the installer runs, so a later change shows up in the next
        // container's settings, not in this one's.
        c.Bind<SceneSettings>().FromInstance(std::make_shared<SceneSettings>(SceneSettings{sceneReference}));
        c.Bind<IClock>().To<Clock>().AsSingle();
    }
    int runs = 0;
};

TEST_F(DiBindingsTest, AnInstallerRunsAgainIntoTheNextSceneContainerWithFreshSingles) {
    auto journal = std::make_shared<Journal>();
    DiContainer app;
    app.Bind<Journal>().FromInstance(journal);
    app.Finalize();
    SceneInstaller installer;

    SceneInstaller::sceneReference = "first";
    // Held by pointer so that the test can end this container midway while its parent lives on.
    auto first = std::make_unique<DiContainer>(&app);
    first->Install(installer);
    first->Finalize();
    // Kept past the reset, so the second clock cannot land at the same address and the inequality
    // below is meaningful.
    const auto firstClock = first->Resolve<IClock>();
    first.reset();  // the scene restarts
    // Destroying the container disposes the clock, even though the test still holds a pointer to
    // it.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"init", "dispose"}));

    SceneInstaller::sceneReference = "second";
    DiContainer second(&app);
    second.Install(installer);
    second.Finalize();
    EXPECT_EQ(installer.runs, 2);
    EXPECT_NE(second.Resolve<IClock>(), firstClock);
    EXPECT_EQ(second.Resolve<SceneSettings>()->scene, "second");
    // The second scene adds one "init" and no second "dispose", so the old clock is not driven
    // again.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"init", "dispose", "init"}));
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Messages().front();
}

}  // namespace
