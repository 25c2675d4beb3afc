/*
 * Checks components that feed rendering: a day-cycle value and mask planes written to shader
 * globals, a body turned by physics, and an image effect applied after rendering. The fixture
 * holds one engine, one set of shader globals and a container that binds them. Components are
 * built detached where they need injection or fields before they wake, then instantiated into the
 * world. The tests step the engine and read back the globals, the rotation or the recorded passes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/visuals/CameraImageEffect.h"
#include "core/visuals/Rotate.h"
#include "core/visuals/SetDayCycleTime.h"
#include "core/visuals/SetMaskPlanes.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/PostRenderHook.h"
#include "platform/rendering/RenderTexture.h"
#include "platform/rendering/ShaderGlobals.h"

namespace core {
namespace {

using platform::Vector3;
using platform::Vector4;

// The first three components allow for rounding in the rotation maths. The fourth is not computed
// from a rotation, so it must match exactly.
void ExpectNear(Vector4 actual, Vector4 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
    EXPECT_EQ(actual.w, expected.w) << what;
}

struct ShaderScriptsTest : ::testing::Test {
    platform::Engine engine;
    std::shared_ptr<platform::rendering::ShaderGlobals> globals =
        std::make_shared<platform::rendering::ShaderGlobals>();
    platform::DiContainer container;

    // Bound in the constructor so that any component injected later in a test receives the same
    // globals the test reads.
    ShaderScriptsTest() { container.Bind<platform::rendering::ShaderGlobals>().FromInstance(globals); }

    // A component on a new object, injected as the scene container would before it wakes.
    template <class T>
    platform::Ref<T> Add(const std::string& name) {
        // A detached object does not wake yet, which leaves room to inject it first. The result of
        // Instantiate is returned because that is the component living in the engine's world.
        auto object = platform::GameObject::CreateDetached(name);
        auto component = object->AddComponent<T>();
        container.Inject(component);
        return engine.world().Instantiate(*component);
    }
};

TEST_F(ShaderScriptsTest, TheAnimatedDayCycleWrapsEverySecondsPerDay) {
    const auto cycle = Add<SetDayCycleTime>("Sky");
    // After these steps the shader global and the component's own dayProgress must agree on the
    // same fraction of a day.
    for (int i = 0; i < 10; ++i) engine.Step(2.5f);
    EXPECT_FLOAT_EQ(globals->GetGlobalFloat("_CyclePosition"), 0.5f);
    EXPECT_FLOAT_EQ(cycle->dayProgress, 0.5f);

    cycle->isAnimated = false;
    // With animation off, a value handed in from outside must still be in the global after another
    // frame has run.
    cycle->OnDayProgressChanged(0.25f);
    engine.Step(2.5f);
    EXPECT_FLOAT_EQ(globals->GetGlobalFloat("_CyclePosition"), 0.25f) << "the day clock drives it now";

    cycle->isAnimated = true;
    // A zero length would be a divisor of 0 when time is turned into a fraction, so this case must
    // end in a plain 0.
    cycle->secondsPerDay = 0;
    engine.Step(1.0f);
    EXPECT_EQ(globals->GetGlobalFloat("_CyclePosition"), 0.0f) << "a day of no length gives no NaN";
}

TEST_F(ShaderScriptsTest, MaskPlanesAreWrittenOnceWhenTheyStart) {
    auto planes = platform::GameObject::CreateDetached("Mask");
    const auto mask = planes->AddComponent<SetMaskPlanes>();
    // The fields are filled in before instantiation, because the planes are written at start and
    // later edits would come too late.
    mask->plane1Position = {1, 2, 3};
    mask->plane2Rotation = {90, 0, 0};
    mask->plane3Rotation = {0, 0, 90};
    mask->plane4Position = {-4, 0, 0.5f};
    mask->plane4Rotation = {180, 0, 0};
    container.Inject(mask);
    engine.world().Instantiate(*planes);
    EXPECT_FALSE(globals->HasGlobalVector("_Plane1Normal")) << "nothing before the first frame";
    engine.Step(0.1f);

    struct Row {
        const char* name;
        Vector4 expected;
    };
    // A normal is the up vector (0, 1, 0) turned by the plane's angles in degrees. Plane 1 has no
    // rotation and keeps it; 90 about x gives +z, 90 about z gives -x, and 180 about x gives -y.
    // Positions and normals both carry 0 as fourth component.
    const std::vector<Row> rows = {
        {"_Plane1Position", {1, 2, 3, 0}},     {"_Plane1Normal", {0, 1, 0, 0}},
        {"_Plane2Normal", {0, 0, 1, 0}},       {"_Plane3Normal", {-1, 0, 0, 0}},
        {"_Plane4Position", {-4, 0, 0.5f, 0}}, {"_Plane4Normal", {0, -1, 0, 0}},
    };
    for (const auto& row : rows) ExpectNear(globals->GetGlobalVector(row.name), row.expected, row.name);
}

TEST_F(ShaderScriptsTest, RotateTurnsItsBodyEveryPhysicsStep) {
    // Built on the fixture's engine, so the engine steps below also drive physics. The test takes
    // no physics steps itself.
    platform::physics::PhysicsWorld physics(engine.world(), engine);
    auto object = platform::GameObject::CreateDetached("Fan");
    object->AddComponent<platform::physics::Rigidbody>();
    const auto rotate = object->AddComponent<Rotate>();
    rotate->RotationSpeed = 45;
    rotate->Axis = {0, 1, 0};
    const auto fan = engine.world().Instantiate(*object);
    for (int i = 0; i < 4; ++i)
        engine.Step(0.5f);  // capped at a third of a second a frame: 1.32 s in 66 steps
    const Vector3 forward = fan->transform().rotation() * Vector3::Forward();
    // 66 steps of 0.02 s at 45 degrees per second make 59.4 degrees. Turned about y, the forward
    // vector then has x = sin 59.4, about 0.861, and z = cos 59.4, about 0.509.
    const float degrees = 45 * 66 * physics.fixedDeltaTime;
    EXPECT_NEAR(forward.x, std::sin(degrees * 3.14159265f / 180), 1e-3f);
    EXPECT_NEAR(forward.z, std::cos(degrees * 3.14159265f / 180), 1e-3f);
}

TEST_F(ShaderScriptsTest, TheImageEffectCopiesEachRenderedFrameThroughItsMaterial) {
    const auto camera = engine.world().CreateGameObject("Camera");
    // Two effects on one camera form a chain: the second must work on the output of the first, not
    // on the rendered frame, so the passes add up in the order the components were added.
    camera->AddComponent<CameraImageEffect>()->EffectMaterial =
        std::make_shared<platform::rendering::Material>("Vignette");
    camera->AddComponent<CameraImageEffect>()->EffectMaterial =
        std::make_shared<platform::rendering::Material>("Blur");
    platform::rendering::RenderTexture rendered("frame");
    // Seeds the source with one named pass, which must come first in the output's list.
    rendered.SetPasses({"scene"});
    platform::rendering::RenderTexture output("screen");
    platform::rendering::RunPostRenderHook(*camera, rendered, output);
    EXPECT_EQ(output.passes(), (std::vector<std::string>{"scene", "Vignette", "Blur"}));
}

}  // namespace
}  // namespace core
