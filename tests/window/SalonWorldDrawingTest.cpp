// The returning player's salon drawn off-screen from the city camera, as the window shows it: the zones'
// areas, the people walking and seated, a job's bar filling, the zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SalonSight.h"
#include "core/app/Application.h"
#include "modules/camera/CameraBounds3dZoom.h"
#include "platform/camera/SceneCamera.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/window/OffscreenTarget.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/PersonWhere.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/jobs/VeskoTimedJobView.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace platform::window {
namespace {

using core::app::Application;
using rendering::MeshRenderer;
// Seconds of game time per frame, so 60 counted frames are one second.
constexpr float kDelta = 1.0f / 60.0f;

using windowtest::Near;
using windowtest::SalonSight;

// Boots the game on a saved salon and pairs an off-screen picture with a SalonSight that reads it.
// The members' order matters: they are destroyed from the last to the first, so the sight, which
// holds a reference to the engine, goes before the application that owns it.
class SalonWorldDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.started);
        // The save has to be in the data directory before the application boots. It is written as
        // saved now, and unlike SalonScreensRig this fixture has no step that takes a welcome-back
        // income.
        ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, rig.options.dataDir));
        application = std::make_unique<Application>(rig.options, rig.connection.Registration());
        ASSERT_TRUE(application->Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(*application));
        const auto cameraObject = engine().world().Find("WorldCamera");
        ASSERT_TRUE(cameraObject);
        camera = cameraObject->GetComponent<SceneCamera>();
        ASSERT_TRUE(camera);
        const Screen& screen = engine().screen();
        target = std::make_unique<OffscreenTarget>(screen.width, screen.height);
        ASSERT_TRUE(target->valid());
        // The sight reads whatever the target drew last, so a test calls DrawScene after running
        // frames and before looking at pixels.
        sight =
            std::make_unique<SalonSight>(engine(), [this](Vector2 point) { return target->Pixel(point); });
    }

    Engine& engine() { return application->engine(); }

    // 60 Hz frames; a player's tap every 30 s keeps the idle restart away.
    void Frames(int count) {
        auto& input = engine().input();
        for (int i = 0; i < count; ++i, ++frame_) {
            // The press falls on frames 0, 1800, 3600 and so on, the release on the frame after.
            // The counter is a member and runs on between calls, so many short calls still tap
            // once in 1800 frames.
            if (frame_ % 1800 == 0) input.PressMouseButton(0);
            if (frame_ % 1800 == 1) input.ReleaseMouseButton(0);
            application->Frame(kDelta);
        }
    }

    Vector2 Project(Vector3 world) const { return sight->Project(world); }
    bool OnScreen(Vector2 point) const { return sight->OnScreen(point); }
    Color32 ColourOf(const MeshRenderer& renderer) { return sight->ColourOf(renderer); }
    static Vector3 CenterOf(const MeshRenderer& renderer) { return SalonSight::CenterOf(renderer); }

  public:
    gametest::LocalGameRig rig;
    std::unique_ptr<Application> application;
    Ref<SceneCamera> camera;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SalonSight> sight;

  private:
    long frame_ = 0;
};

TEST_F(SalonWorldDrawingTest, TheZonesAreasHoldTheirColoursWhereTheCameraProjectsThemAndGrowWhenZoomedIn) {
    Frames(180);  // the camera's glide onto the city at the start is over
    target->DrawScene(engine());
    const auto before = sight->ZoneAreas();
    // Also keeps the loop below from passing on an empty list.
    ASSERT_GE(before.size(), 5u) << "the city camera shows the salon's zones";
    for (const auto& area : before)
        EXPECT_TRUE(SalonSight::HoldsColour(area)) << area.zone << ": " << area.share;
    EXPECT_NE(target->Pixel({2, 2}), kBackground) << "the floor or the street fills the view's corner";

    // Zoomed in as near as the zoom goes: every area shown is drawn larger.
    const auto zoomObject = engine().world().Find("WorldCamera");
    const auto zoom = zoomObject->GetComponent<modules::camera::CameraBounds3dZoom>();
    ASSERT_TRUE(zoom);
    // A smaller zoom value is a nearer view. Had the camera opened at the minimum, the zoom below
    // would change nothing and no area could grow.
    ASSERT_GT(zoom->currentZoom(), zoom->minimumZoom) << "the salon opens zoomed out of the nearest view";
    zoom->ApplyZoomFactor(zoom->minimumZoom);
    Frames(30);
    target->DrawScene(engine());
    const auto after = sight->ZoneAreas();
    int grown = 0;
    for (const auto& area : after) {
        // Matched by name and not by index, because ZoneAreas leaves out zones whose centre is off
        // the screen and zooming in can push some of them out.
        const auto earlier =
            std::find_if(before.begin(), before.end(),
                         [&](const SalonSight::AreaSeen& seen) { return seen.zone == area.zone; });
        if (earlier == before.end()) continue;
        SCOPED_TRACE(area.zone);
        // Growth has to pass five percent: an area 200 pixels wide before must now be wider than
        // 210.
        EXPECT_GT(area.pixelWidth, earlier->pixelWidth * 1.05f);
        EXPECT_TRUE(SalonSight::HoldsColour(area)) << area.share;
        ++grown;
    }
    // Without this, a view that shares no zone with the earlier one would pass with nothing
    // compared.
    EXPECT_GE(grown, 1);
}

TEST_F(SalonWorldDrawingTest, ClientsAreDrawnWalkingAndSeatedAndAJobsBarFills) {
    const auto container = gametest::GameContainer(*application);
    ASSERT_TRUE(container);
    const auto clients = container->TryResolve<salon::rules::IClientsSystem>();
    ASSERT_TRUE(clients);
    // A client walking: its figure's pixels follow it from one frame to a later one.
    bool walkedSeen = false;
    bool seatedSeen = false;
    bool barSeen = false;
    // Waits for three sights in whatever order they come and stops once all are seen. The limit is
    // 480 rounds of 30 frames, four minutes of game time; the extra frames run inside a round are
    // not counted.
    for (int step = 0; step < 60 * 240 && !(walkedSeen && seatedSeen && barSeen); step += 30) {
        Frames(30);
        // A copy: the frames run below spawn and despawn clients.
        const auto list = clients->Clients();
        for (const auto& client : list) {
            const auto view = client->View();
            const auto body = view ? windowtest::FigureOf(*view->gameObject()) : Ref<MeshRenderer>();
            if (!body) continue;
            // Asked anew for each client, since a walking client earlier in the list may have let
            // 20 more frames pass.
            const std::string where = gametest::ClientWhere(*client);
            if (!walkedSeen && where.starts_with("EnterShop")) {
                const Vector2 from = Project(CenterOf(*body));
                target->DrawScene(engine());
                // Projected and drawn with no frame between, so picture and position belong to the
                // same moment. A figure hidden behind something else is not a failure here, only a
                // client unfit for the check.
                const bool drawnThere = OnScreen(from) && Near(target->Pixel(from), ColourOf(*body));
                Frames(20);
                const Vector2 to = Project(CenterOf(*body));
                // The two axes are summed: 5 pixels across and 4 up make 9 and are enough, 4 and 3
                // make 7 and are not. A client that fails is left for this round and may be tried
                // again in a later one.
                if (!drawnThere || std::abs(to.x - from.x) + std::abs(to.y - from.y) < 8 || !OnScreen(to))
                    continue;
                target->DrawScene(engine());
                SCOPED_TRACE("a walking client");
                EXPECT_TRUE(Near(target->Pixel(to), ColourOf(*body))) << "its figure is where it walked to";
                walkedSeen = true;
            }
            if (!seatedSeen && where == "Cutting/Work") {
                SCOPED_TRACE("a seated client");
                const auto zone = engine().world().Find(client->ZoneAssociated()->CurrentAssociatedZoneId());
                ASSERT_TRUE(zone);
                // The chair: the zone's largest box.
                Ref<MeshRenderer> chair;
                for (const auto& found : zone->GetComponentsInChildren<MeshRenderer>()) {
                    if (found->shape != rendering::MeshShape::Box) continue;
                    // Size is judged by width times height, without depth: a box 2 wide and 1 high
                    // beats one 1 wide and 1.5 high.
                    if (!chair || found->size.y * found->size.x > chair->size.y * chair->size.x)
                        chair = found;
                }
                ASSERT_TRUE(chair);
                // The bounds start inside out, so the first corner replaces all four.
                float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
                const auto frame = chair->gameObject()->transform().World();
                // All eight corners are projected because, seen at an angle, a different corner
                // can be outermost on each side of the screen rectangle.
                for (const float sx : {-0.5f, 0.5f})
                    for (const float sy : {-0.5f, 0.5f})
                        for (const float sz : {-0.5f, 0.5f}) {
                            const Vector2 corner = Project(
                                frame.Apply(chair->center + Vector3{chair->size.x * sx, chair->size.y * sy,
                                                                    chair->size.z * sz}));
                            x0 = std::min(x0, corner.x), x1 = std::max(x1, corner.x);
                            y0 = std::min(y0, corner.y), y1 = std::max(y1, corner.y);
                        }
                target->DrawScene(engine());
                const Vector2 figure = Project(CenterOf(*body));
                // This rectangle encloses the chair's outline and is looser than it, so the pixel
                // check that follows is needed to show that the figure itself is visible there.
                EXPECT_TRUE(figure.x >= x0 && figure.x <= x1 && figure.y >= y0 && figure.y <= y1)
                    << "the client's figure at " << figure.x << "," << figure.y << " is not in its chair's "
                    << x0 << ".." << x1 << " x " << y0 << ".." << y1;
                EXPECT_TRUE(Near(target->Pixel(figure), ColourOf(*body)))
                    << "its figure is drawn over its chair";
                seatedSeen = true;
            }
        }
        if (!barSeen) {
            for (const auto& view : engine().world().FindObjectsOfType<salon::rules::VeskoTimedJobView>()) {
                const auto bar = view->renderer_ ? view->renderer_->gameObject()->GetComponent<MeshRenderer>()
                                                 : Ref<MeshRenderer>();
                // The view's own container, which hides the test's outer variable of that name
                // within this loop.
                const auto container = view->container_;
                // A bar whose container is scaled below 0.7 is passed over and looked at again in
                // a later round.
                if (!bar || !container || container->transform().localScale().x < 0.7f) continue;
                const auto fill =
                    bar->sharedMaterial() ? bar->sharedMaterial()->GetFloat("_Fill") : std::nullopt;
                // A bar more than half full is skipped, which leaves room for it to grow during
                // the 60 frames between the two counts.
                if (!fill || *fill > 0.5f) continue;
                // The lit part's pixels along the bar's middle line, now and a little later.
                const auto lit = [&] {
                    target->DrawScene(engine());
                    const Vector3 middle = CenterOf(*bar);
                    const Vector2 left = Project(middle - camera->View().right() * 0.7f);
                    const Vector2 right = Project(middle + camera->View().right() * 0.7f);
                    int count = 0;
                    for (float x = left.x; x <= right.x; x += 1)
                        count += Near(target->Pixel({x, left.y}), ColourOf(*bar), 4) ? 1 : 0;
                    return count;
                };
                const int early = lit();
                Frames(60);
                const int later = lit();
                SCOPED_TRACE("a job's bar");
                EXPECT_GT(later, early) << "the bar fills as the job goes on";
                barSeen = true;
                // One bar is enough, and the list was gathered before the 60 frames ran.
                break;
            }
        }
    }
    // The loop ends quietly at its limit, and the checks inside it run only for what was found.
    // These three turn a sight that never came into a failure.
    EXPECT_TRUE(walkedSeen) << "no client was seen walking in";
    EXPECT_TRUE(seatedSeen) << "no client was seen seated";
    EXPECT_TRUE(barSeen) << "no job's bar was seen filling";
}

}  // namespace
}  // namespace platform::window
