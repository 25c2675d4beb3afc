/*
 * Runs the effect service over a real engine, from pool creation to spawning, stopping and
 * disposal. The fixture builds templates in the scene and lists them in the settings; Service()
 * then makes the service and initialises it, which creates the pools under poolsParent. Spawned
 * instances play as the engine is stepped and go back to their pool once their particles end. The
 * last case reaches the service through the container, where Initialize() is still a separate
 * call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/vfx/VfxService.h"
#include "salon/rules/wiring/VfxModuleInstaller.h"

namespace salon::rules {
namespace {

struct VfxServiceTest : ::testing::Test {
    // Declared first because the objects below are created in its world during member
    // initialisation; for the same reason it is destroyed last.
    platform::Engine engine;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    platform::Ref<platform::GameObject> templates = engine.world().CreateGameObject("Templates");
    platform::Ref<platform::GameObject> poolsParent = engine.world().CreateGameObject("Vfx");
    std::shared_ptr<VfxSettings> settings = std::make_shared<VfxSettings>();

    VfxServiceTest() {
        // Switched off before Template() puts children under it, so the templates are made below
        // an inactive parent.
        templates->SetActive(false);
        settings->effects = {Template(eVfxType::BuildLarge, 0.5f), Template(eVfxType::StyleTransition, 1.0f)};
    }

    // Builds one template, named after the number of its type. The duration is the particles' run
    // time, which decides how long an instance plays before it returns to its pool.
    platform::Ref<Vfx> Template(eVfxType type, float duration) {
        const auto object =
            engine.world().CreateGameObject("Fx" + std::to_string(static_cast<int>(type)), templates);
        object->AddComponent<platform::ui::ParticleEffect>()->duration = duration;
        const auto vfx = object->AddComponent<Vfx>();
        vfx->type = type;
        return vfx;
    }

    std::shared_ptr<VfxService> Service() {
        auto service = std::make_shared<VfxService>(poolsParent, settings, container->handle());
        service->Initialize();
        return service;
    }

    // Counts by the object's own switch: an instance is active while it is out of the pool and
    // inactive once it has returned.
    static int Active(const std::vector<platform::Ref<Vfx>>& list) {
        int active = 0;
        for (const auto& vfx : list) active += vfx->gameObject()->activeSelf() ? 1 : 0;
        return active;
    }
};

TEST_F(VfxServiceTest, InstancesReturnToTheirPoolWhenTheirParticlesStop) {
    const auto service = Service();
    ASSERT_NE(service->PoolOf(eVfxType::BuildLarge), nullptr);
    EXPECT_EQ(service->PoolOf(eVfxType::BuildLarge)->Size(), 2);
    ASSERT_TRUE(poolsParent->GetWorld()->Find("Vfx/BuildLarge"));

    std::vector<platform::Ref<Vfx>> playing;
    // The pool starts with 2 instances, so the third spawn has to grow it to 3.
    for (int i = 0; i < 3; ++i) {
        playing.push_back(service->SpawnVfx(eVfxType::BuildLarge));
        playing.back()->SetPosition({1.0f * i, 0, 0});
        playing.back()->Play();
    }
    EXPECT_EQ(service->PoolOf(eVfxType::BuildLarge)->Size(), 3);
    EXPECT_EQ(Active(playing), 3);
    EXPECT_FLOAT_EQ(playing[2]->Position().x, 2.0f);

    // Six steps of 0.1 s pass the 0.5 s duration of the BuildLarge template, so the three
    // instances have stopped by then.
    for (int i = 0; i < 6; ++i) engine.Step(0.1f);
    EXPECT_EQ(Active(playing), 0);
    // All three are free again: three more spawns make nothing new.
    for (int i = 0; i < 3; ++i) service->SpawnVfx(eVfxType::BuildLarge);
    EXPECT_EQ(service->PoolOf(eVfxType::BuildLarge)->Size(), 3);

    service->Dispose();
    EXPECT_EQ(service->PoolOf(eVfxType::BuildLarge), nullptr);
}

TEST_F(VfxServiceTest, AnExistingContainerAndTheInstancesUnderItAreAdopted) {
    // The container is matched by the name of the type, and it must exist with its child before
    // Service() runs Initialize().
    const auto existing = engine.world().CreateGameObject("StyleTransition", poolsParent);
    const auto adopted = engine.world().Instantiate(*settings->effects[1], existing);
    const auto service = Service();
    EXPECT_EQ(poolsParent->childCount(), 2u) << "StyleTransition reused, BuildLarge made";
    // The adopted instance counts towards the starting size: one found plus one made gives 2.
    EXPECT_EQ(service->PoolOf(eVfxType::StyleTransition)->Size(), 2);
    EXPECT_EQ(service->SpawnVfx(eVfxType::StyleTransition), adopted);
}

TEST_F(VfxServiceTest, ATypeWithoutTemplateLogsAndGivesNone) {
    const auto service = Service();
    platform::LogCapture log;
    EXPECT_FALSE(service->SpawnVfx(eVfxType::BuildSmall));
    EXPECT_TRUE(log.Contains("#VFX# No Pool for vfx type BuildSmall was found."));
    // An instance that came from no pool; despawning it under a type without a pool logs the
    // object's name.
    const auto stray = engine.world().Instantiate(*settings->effects[0]);
    service->DespawnVfx(eVfxType::BuildMid, stray);
    EXPECT_TRUE(log.Contains("#VFX# No Pool for vfx " + stray->gameObject()->name() + " was found."));
}

TEST_F(VfxServiceTest, TheInstallerBindsOneServiceOverTheSettings) {
    // The settings are bound by the test before the service is resolved, while the installer gets
    // poolsParent directly as a field.
    container->Bind<VfxSettings>().FromInstance(settings);
    const auto installer = engine.world().CreateGameObject("Installers")->AddComponent<VfxModuleInstaller>();
    installer->poolsParent = poolsParent;
    installer->InstallBindings(*container);
    const auto service = container->Resolve<IVfxService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service, container->Resolve<IVfxService>());
    service->Initialize();
    EXPECT_TRUE(service->SpawnVfx(eVfxType::BuildLarge));
}

}  // namespace
}  // namespace salon::rules
