/*
 * Stands in for a walking person: the walk controller moves it through one interface and reports
 * to it through the other. Position and rotation live in the object's transform, which the walk
 * job also moves, so a test reads the same place the job wrote. Events are kept as plain strings
 * in the order they arrive.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/walk/Secondary/INavigationEventsListener.h"
#include "modules/walk/Secondary/INavigationUnit.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/pathfinding/Seeker.h"

namespace modules::walk::test {

// A walking object for the tests: the unit and the listener of its walker, recording every walk event.
class WalkTestUnit : public platform::Cloneable<WalkTestUnit>,
                     public Secondary::INavigationUnit,
                     public Secondary::INavigationEventsListener {
  public:
    static constexpr std::string_view kTypeName = "WalkTestUnit";
    template <class V>
    void Describe(V& v) {
        (void)v;
    }

    // At 1 unit per second, the length of a path is also its duration.
    float speed = 1;
    bool moving = false;
    std::vector<std::string> events;
    // One entry for each "segment" event; clearing events does not clear these.
    std::vector<platform::Vector3> directions;
    // Optional; lets a test act from inside the completion callback.
    std::function<void()> onCompleted;

    platform::Vector3 Position() const override { return gameObject()->transform().position(); }
    void SetPosition(platform::Vector3 position) override { gameObject()->transform().SetPosition(position); }
    platform::Quaternion Rotation() const override { return gameObject()->transform().rotation(); }
    void SetRotation(platform::Quaternion rotation) override {
        gameObject()->transform().SetRotation(rotation);
    }
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    float RotationSpeed() const override { return 360; }
    bool IsMoving() const override { return moving; }
    void SetIsMoving(bool value) override { moving = value; }
    platform::Transform* Transform() const override {
        auto* object = gameObject().Get();
        // Null once the object is gone, so a caller has to check before using it.
        return object ? &object->transform() : nullptr;
    }
    platform::Ref<platform::pathfinding::Seeker> PathfindingSeeker() const override {
        return GetComponent<platform::pathfinding::Seeker>();
    }

    void OnNavigationCompleted() override {
        // Recorded before the callback runs, so whatever a new walk started there reports comes
        // after this "completed".
        events.push_back("completed");
        if (onCompleted) onCompleted();
    }
    void OnNavigationSegmentCompleted(platform::Vector3 direction) override {
        events.push_back("segment");
        directions.push_back(direction);
    }
    void OnNavigationError(const std::string& message) override { events.push_back("error: " + message); }

    // Compares whole strings: an error is counted by its full text with the "error: " in front.
    [[nodiscard]] int Count(std::string_view event) const {
        int count = 0;
        for (const auto& e : events) count += e == event ? 1 : 0;
        return count;
    }
};

}  // namespace modules::walk::test
