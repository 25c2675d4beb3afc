#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Plane.h"
#include "platform/camera/SceneCamera.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/Subscription.h"
#include "platform/values/EnumNames.h"
#include "platform/values/Vector.h"

namespace platform {
class GameObject;
struct Gesture;
}  // namespace platform

namespace modules::camera {

enum class enumStatus { NONE = 0, SWIPE = 1, INTERTIA = 2, AUTOMOVE = 3 };
enum class enumAxis { BOTH = 0, HORIZONTAL = 1, VERTICAL = 2 };
constexpr auto JsonEnumNames(enumAxis) {
    return platform::EnumNames<enumAxis, 3>{
        {{enumAxis::BOTH, "BOTH"}, {enumAxis::HORIZONTAL, "HORIZONTAL"}, {enumAxis::VERTICAL, "VERTICAL"}}};
}

// The sides on which the view runs past the limits, as bits.
namespace eSide {
inline constexpr int None = 0;
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Up = 4;
inline constexpr int Down = 8;
}  // namespace eSide

// The world camera's dragging over the ground plane: one-finger swipes move a target the camera eases
// toward, the camera glides on after the finger lifts, keeps `Distance` to the ground point under the
// screen centre, and is pushed back inside the limits (the two corner markers) after every move.
// The camera service initialises, ticks, moves and locks it.
class CameraBounds3d : public platform::Cloneable<CameraBounds3d> {
  public:
    // Positions tried one world unit apart when pushing the view back, and the halvings that refine it.
    static constexpr int kSearchSteps = 150;
    static constexpr int kBisections = 20;

    enumAxis Axis = enumAxis::BOTH;
    platform::Ref<platform::audio::AudioListener> remoteAudioListener_;
    bool checkUIItself_ = false;
    float InertiaReductionForce = 2.5f;
    float Distance = 7;
    platform::Ref<platform::GameObject> lowerBound;
    platform::Ref<platform::GameObject> upperBound;
    platform::Plane plane;
    platform::Vector3 horizontalAxis{1, 0, 0};
    platform::Vector3 verticalAxis{0, 0, 1};

    CameraBounds3d() = default;
    // Settings only: a copy starts uninitialised, with no camera and no hooked gestures.
    CameraBounds3d(const CameraBounds3d& other);

    [[nodiscard]] platform::Ref<platform::SceneCamera> CurrentCamera() const { return currentCamera_; }
    void SetCurrentCamera(platform::Ref<platform::SceneCamera> camera) { currentCamera_ = std::move(camera); }
    [[nodiscard]] bool ListeningEvents() const { return listeningEvents_; }
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    [[nodiscard]] enumStatus status() const { return status_; }
    [[nodiscard]] platform::Vector3 targetPosition() const { return targetPosition_; }
    [[nodiscard]] platform::Vector3 lastMove() const { return lastMove_; }
    [[nodiscard]] const std::vector<platform::Plane>& volumePlanes() const { return volumePlanes_; }

    void Initialize();
    void Dispose();
    void SubscribeToEvents();
    void UnsubscribeToEvents();

    void Tick(float deltaTime);
    // Brings the ground point `target` to the screen centre over `timeTransition` seconds; drags are
    // ignored meanwhile. With 0 it jumps and calls `onFinishMovement` before returning.
    void MoveCamera(platform::Vector3 target, float timeTransition, std::function<void()> onFinishMovement);
    void MoveTween(platform::Vector3 target, float timeTransition, bool applyAxisLimitation,
                   std::function<void()> onFinishMovement);
    void ApplyMovement(platform::Vector2 delta);

    // Puts the camera at `pos` moved along its view so the ground centre is `Distance` away; the position.
    platform::Vector3 SetCameraPosition(platform::Vector3 pos);
    // The same point, with the camera left where it was.
    platform::Vector3 GetCorrectedCameraPosition(platform::Vector3 posCamera);
    void SetNewDistance(float distance);

    // eSide bits of the sides on which the view shows ground beyond the limits.
    virtual int RefreshBounds();
    void RepositionCamera();
    [[nodiscard]] bool IsValidPosition(bool testX, bool testY);
    void StopInertia() { status_ = enumStatus::NONE; }

    [[nodiscard]] platform::Vector3 GetProjectedViewportPoint(platform::Vector2 viewportPoint) const;
    // The ground point under the screen-centre pixel.
    [[nodiscard]] platform::Vector3 GetGroundCenter() const;
    void RefreshCameraAxis();
    [[nodiscard]] bool IsPointerOverUIObject(platform::Vector2 position) const;

    // The camera's position; the zero vector without a camera.
    [[nodiscard]] platform::Vector3 CameraPosition() const;

    static constexpr std::string_view kTypeName = "CameraBounds3d";
    template <class V>
    void Describe(V& v) {
        v("Axis", Axis);
        v("_remoteAudioListener", remoteAudioListener_);
        v("_checkUIItself", checkUIItself_);
        v("InertiaReductionForce", InertiaReductionForce);
        v("Distance", Distance);
        v("lowerBound", lowerBound);
        v("upperBound", upperBound);
    }

  protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    [[nodiscard]] platform::Camera View() const;
    void PlaceCamera(platform::Vector3 position);

    std::vector<platform::Plane> volumePlanes_;

  private:
    void OnSwipeStart(const platform::Gesture& gesture);
    void OnSwipe(const platform::Gesture& gesture);
    void OnSwipeEnd();
    void Step(float deltaTime);
    // Searches along `direction` for the first position that shows no side of the tested axis beyond the
    // limits; `oppositeSide` is the side the search moves toward.
    void IteratePosition(platform::Vector3 start, platform::Vector3 direction, bool testX, bool testY,
                         int oppositeSide);
    // A view wider or deeper than the markers' box shows ground beyond them wherever it is: then the
    // ground point under the screen centre is kept between the markers along `axis`, so a drag still stops.
    void KeepGroundCenterBetweenMarkers(platform::Vector3 axis);
    [[nodiscard]] platform::Vector3 ProjectScreenPoint(platform::Vector2 screenPoint) const;

    enumStatus status_ = enumStatus::NONE;
    platform::Ref<platform::SceneCamera> currentCamera_;
    std::array<platform::Vector2, 2> touch2D_{};
    std::array<platform::Vector3, 2> touch3D_{};
    platform::Vector3 targetPosition_;
    platform::Vector3 lastMove_;
    bool lastSwipeStartOk_ = false;
    bool listeningEvents_ = false;
    bool isInitialized_ = false;
    std::array<platform::Subscription, 3> swipeHooks_;
};

}  // namespace modules::camera
