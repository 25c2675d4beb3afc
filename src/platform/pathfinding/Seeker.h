#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/pathfinding/Path.h"
#include "platform/values/Vector.h"

namespace platform::pathfinding {

class Pathfinder;

// The path-finding client of one walking object: one request at a time and one replaceable callback that
// hears its result on the main thread. A new request, Cancel, or the seeker's destruction drops the
// pending one, whose result is then never delivered. The path-finder comes from the object's container,
// or is set directly.
class Seeker : public Cloneable<Seeker> {
  public:
    static constexpr std::string_view kTypeName = "Seeker";
    using PathCallback = std::function<void(const std::shared_ptr<Path>&)>;

    Seeker() = default;
    // A copy has no request, no callback and the same path-finder.
    Seeker(const Seeker& other) : Cloneable(other), pathfinder_(other.pathfinder_) {}

    template <class V>
    void Describe(V& v) {
        (void)v;
    }

    void Inject(DiContainer& container) override;
    void OnDestroy() override { CancelCurrentPathRequest(); }

    void SetPathfinder(const std::shared_ptr<Pathfinder>& pathfinder) { pathfinder_ = pathfinder; }
    // Replaces the callback; an empty one clears it.
    void SetPathCallback(PathCallback callback) { callback_ = std::move(callback); }
    void ClearPathCallback() { callback_ = nullptr; }
    [[nodiscard]] bool HasPathCallback() const { return static_cast<bool>(callback_); }

    // Drops the pending request and asks for a path from `start` to `end`. Without a path-finder the
    // callback hears a failed path at once.
    void StartPath(Vector3 start, Vector3 end);
    void CancelCurrentPathRequest();
    // No request is pending.
    [[nodiscard]] bool IsDone() const { return !pending_; }

  private:
    void OnPathComplete(const std::shared_ptr<Path>& path);

    std::weak_ptr<Pathfinder> pathfinder_;
    PathCallback callback_;
    bool pending_ = false;
    std::uint64_t requestId_ = 0;
};

}  // namespace platform::pathfinding
