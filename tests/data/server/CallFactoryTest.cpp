/*
 * Checks how creators of call classes register with the call factory and which of them serves a
 * request. A scene's creators register when its container is finalized, and Create then asks the
 * current one for a new call. The tests tell creators apart by the route of the call they return,
 * and count logged errors to see whether a live registration was replaced.
 */
#include <gtest/gtest.h>

#include "CallTestRig.h"
#include "data/server/CallFactory.h"
#include "data/server/CallFactoryOverwrite.h"
#include "platform/log/LogCapture.h"

using namespace calltest;
using data::server::CallBase;
using data::server::CallCreator;
using data::server::CallFactory;

namespace {

// These tests create calls but do not send them, so the engine need not run.
Rig::Options IdleRig() {
    Rig::Options o;
    o.startEngine = false;
    return o;
}

// Two creators of the same class, told apart by the route they give.
struct EchoFactoryA : CallCreator<CallEcho> {
    std::shared_ptr<CallBase> CreateCall() override {
        // The base creator makes the call first; setting the route afterwards replaces the
        // "/Test/Echo" it comes with.
        auto call = CallCreator<CallEcho>::CreateCall();
        call->set_command("from A");
        return call;
    }
};
struct EchoFactoryB : CallCreator<CallEcho> {
    std::shared_ptr<CallBase> CreateCall() override {
        auto call = CallCreator<CallEcho>::CreateCall();
        call->set_command("from B");
        return call;
    }
};

// The route is set in OnInjected, so whoever builds this class must see that it runs; the binding
// in the last test calls it by hand after Inject.
class CallLoudEcho : public CallEcho {
  public:
    void OnInjected() { set_command("/Loud/Echo"); }
};

}  // namespace

TEST(CallFactory, CreatesFreshInjectedCallsWithTheirOwnParameters) {
    Rig rig(IdleRig());
    auto first = rig.factory->Create<CallEcho>();
    auto second = rig.factory->Create<CallEcho>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->command(), "/Test/Echo");
    first->AddParameter("only", "first");
    // The parameters belong to one call. A shared instance or a shared map would show the entry
    // added to the first call here.
    EXPECT_TRUE(second->callParameters.empty());
}

TEST(CallFactory, SecondRegistrationIsLoggedOnceAndWins) {
    Rig rig(IdleRig());
    // Capturing starts after the rig is built, so its own registration adds nothing to the count.
    platform::LogCapture log;
    platform::DiContainer scene(rig.container.get());
    // A replaces the rig's creator and B then replaces A, which makes two errors and leaves B to
    // answer. Swapping the two bindings would change the expected route.
    scene.Bind<EchoFactoryA>().AsSingle().NonLazy();
    scene.Bind<EchoFactoryB>().AsSingle().NonLazy();
    scene.Finalize();
    // The rig registered CallEcho first, so both scene factories overwrite.
    EXPECT_EQ(log.Count(platform::LogType::Error), 2);
    EXPECT_TRUE(log.ContainsSubstring("Overwriting call: CallFactory already contains "));
    EXPECT_TRUE(log.ContainsSubstring("CallEcho registered call type."));
    EXPECT_EQ(rig.factory->Create<CallEcho>()->command(), "from B");
}

TEST(CallFactory, RebuiltSceneRegistersAgainWithoutAnOverwriteError) {
    Rig rig(IdleRig());
    {
        // This container must be destroyed before the second one registers; with both alive, the
        // second would log an overwrite as in the test above. The overwrite of the rig's creator
        // happens here, before capturing starts, so it is not counted either.
        platform::DiContainer first(rig.container.get());
        first.Bind<EchoFactoryA>().AsSingle().NonLazy();
        first.Finalize();
    }
    platform::LogCapture log;
    platform::DiContainer second(rig.container.get());
    second.Bind<EchoFactoryB>().AsSingle().NonLazy();
    second.Finalize();
    // The first scene's creator went with its container: nothing live was overwritten.
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    EXPECT_EQ(rig.factory->Create<CallEcho>()->command(), "from B");
}

TEST(CallFactory, UnregisteredClassGivesNoneAndLogsItsName) {
    platform::LogCapture log;
    CallFactory factory;
    // Create reports a class without a creator by a null result and a log entry, not by an
    // exception, so a caller has to test the pointer.
    EXPECT_EQ(factory.Create<CallEcho>(), nullptr);
    ASSERT_EQ(log.Count(platform::LogType::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("CallFactory::Create doesn't contains definition for "));
    EXPECT_TRUE(log.ContainsSubstring("calltest::CallEcho"));
}

TEST(CallFactory, OverwriteMakesRequestsForTheOriginalProduceTheSubclassSilently) {
    Rig rig(IdleRig());
    platform::LogCapture log;
    platform::DiContainer scene(rig.container.get());
    scene.Bind<CallLoudEcho>()
        .FromMethod([](platform::DiContainer& c) {
            auto call = std::make_shared<CallLoudEcho>();
            call->Inject(c);
            call->OnInjected();
            return call;
        })
        .AsTransient();
    // Requests for CallEcho now produce a CallLoudEcho. Unlike a plain second creator, this
    // replacement logs no error, although the rig has already registered the class.
    scene.Bind<data::server::CallFactoryOverwrite<CallEcho, CallLoudEcho>>().AsSingle().NonLazy();
    scene.Finalize();
    auto call = rig.factory->Create<CallEcho>();
    ASSERT_NE(call, nullptr);
    // Create returns a pointer to the requested class, so a cast is needed to see which class was
    // really built.
    EXPECT_NE(dynamic_cast<CallLoudEcho*>(call.get()), nullptr);
    EXPECT_EQ(call->command(), "/Loud/Echo");
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}
