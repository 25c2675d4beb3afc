#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/Subscription.h"
#include "platform/window/DrawItem.h"
#include "platform/window/DrawListWriter.h"
#include "platform/window/MaterialPalette.h"
#include "platform/window/MeshDrawing.h"

namespace platform {
class Camera;
class Component;
class Engine;
class GameObject;
class SceneCamera;
class Scene;
class Transform;
class World;
namespace rendering {
class Material;
class MeshRenderer;
class SpriteRenderer;
enum class MeshShape;
}  // namespace rendering
namespace jobs {
class JobWorkers;
}
namespace ui {
class Canvas;
}
}  // namespace platform

namespace platform::window {

// What the engine's live scenes show, back to front: every enabled camera by rising depth with the
// mesh and sprite renderers it sees and the canvases drawn with it (camera mode, placed at their plane
// distance), those on objects of a layer its culling mask leaves out skipped, then the overlay canvases by
// sorting layer and order, each tree in hierarchy order. Canvas groups multiply their alpha down the tree (a
// group ignoring its parents starts afresh); a scroll view clips what lies inside its viewport; a playing
// particle effect shows as a small spark. Sprites and meshes wholly off the screen are left out.
//
// In a camera's view the flat planes on the ground come first, lowest first, then farthest first among
// planes of one height (a floor under a zone's area); then sprites, meshes and
// canvases by layer, order, then farthest first (meshes sit in the default layer at order 0). A mesh is
// drawn in its material's colour from the palette.
//
// Kept from frame to frame, so that building the list again reuses its memory. A crowd's meshes are placed
// by several threads; the list is the same as one thread makes.
class SceneDrawList {
  public:
    // With `threads` of 1 everything is placed on the calling thread.
    explicit SceneDrawList(int threads = DefaultThreads());
    ~SceneDrawList();
    // The world's signals call back into the list where it stands.
    SceneDrawList(const SceneDrawList&) = delete;
    SceneDrawList& operator=(const SceneDrawList&) = delete;

    // The list for the scenes as they are now; valid until the next Build.
    const DrawList& Build(const Engine& engine);

    // The machine's cores but one, at most 8.
    static int DefaultThreads();
    // Meshes placed by several threads from this many on.
    static constexpr std::size_t kSharedMeshesFrom = 512;

    // The kinds of interface component (one bit each) a component's type is, kept per type.
    class UiKinds {
      public:
        [[nodiscard]] std::uint8_t Of(const Component& component);

      private:
        struct Known {
            const std::type_info* type;
            std::uint8_t kinds;
        };
        std::vector<Known> types_;
        std::size_t last_ = 0;
    };

  private:
    struct CanvasBatch {
        int layer;
        int order;
        std::size_t found;  // hierarchy order breaks ties
        const GameObject* object;
        const SceneCamera* camera;  // drawn with it; none: an overlay
        float planeDistance;
    };
    // A polygon a mesh drew, as the list holds it.
    struct KeptPolygon {
        std::array<Vector2, 12> points;
        Color color;
        std::uint8_t pointCount;
    };
    // The polygons a box or a plane drew through a camera, kept while the camera's view, the transforms up
    // its chain (or at least its world frame), its shape and its colour stay as they were: most of a scene
    // stands still.
    struct KeptShapes {
        static constexpr std::size_t kMaxChain = 8;
        std::uint64_t view = 0;                           // the view's stamp; 0: nothing kept
        std::uint64_t changes = 0;                        // the chain's
        std::array<const Transform*, kMaxChain> chain{};  // the renderer's transform first
        std::size_t chainLength = 0;
        rendering::MeshShape shape{};
        Vector3 center;
        Vector3 size;
        Color color;
        bool placed = false;          // false: it has no shape to draw
        Transform::WorldFrame frame;  // where it was placed, when it was
        float depth = 0;
        float height = 0;
        std::vector<KeptPolygon> polygons;
    };
    // The weak handle keeps the material's control block, so that another material made at a freed one's
    // address is told apart from it.
    struct KnownColor {
        std::weak_ptr<rendering::Material> material;
        std::uint64_t changes;
        Color color;
    };
    // What a mesh renderer drew with last: its shapes and its material's colour.
    struct KeptMesh {
        KeptShapes shapes;
        KnownColor color{{}, 0, {}};
    };
    // A sprite or a mesh in a camera's view, placed in the order the renderers come (hierarchy order) and
    // drawn once the view is sorted.
    struct Seen {
        const rendering::SpriteRenderer* sprite = nullptr;
        const rendering::MeshRenderer* mesh = nullptr;
        Rect area;  // the sprite's on the screen
        Color color;
        MeshShapes::Placed placed;  // the mesh's
        // A box's or a plane's: filled as it is drawn, unless `fromKept`.
        KeptShapes* kept = nullptr;
        bool fromKept = false;
    };
    // A sprite or a mesh (an index into seen_) or a camera canvas, in a camera's view.
    struct WorldEntry {
        int ground;  // 0: flat on the ground, under everything standing on it
        int layer;
        int order;
        // Flat on the ground: the height of its plane, lower ones first (a floor under a zone's area).
        float height;
        float depth;
        std::size_t seen;
        const GameObject* canvas;
    };
    // An entry's place in the view's order as three words compared in turn; the last one ends in the entry's
    // index, which breaks ties by the order added.
    struct SortKey {
        std::uint64_t first;
        std::uint64_t second;
        std::uint64_t third;
    };

    void AddCameraView(const Engine& engine, const SceneCamera& camera);
    // The indices of entries_ into sorted_, in the view's order.
    void SortEntries();
    // Only the renderers on objects of the layers the camera shows.
    void AddSprites(const Engine& engine, const SceneCamera& sceneCamera, const Camera& camera,
                    const Rect& shown, const MeshShapes& shapes);
    void AddMeshes(const Engine& engine, const SceneCamera& sceneCamera, const MeshShapes& shapes,
                   std::uint64_t view);
    // Places meshRenderers_[begin, end) into `seen` and `entries` (whose `seen` index into it).
    void AddMeshRange(const SceneCamera& sceneCamera, const MeshShapes& shapes, std::uint64_t view, int layer,
                      std::size_t begin, std::size_t end, std::vector<Seen>& seen,
                      std::vector<WorldEntry>& entries);
    [[nodiscard]] jobs::JobWorkers* Workers();
    // The same stamp for the same view (camera and screen), a new one for any other.
    [[nodiscard]] std::uint64_t ViewStamp(const Camera& camera, const Rect& shown);
    void DrawMesh(const Seen& seen, const MeshShapes& shapes);
    // The palette colour of the material's name, unless a colour was set on the material itself; kept per
    // material until one of its properties is set again.
    [[nodiscard]] Color MeshColor(const std::shared_ptr<rendering::Material>& material);
    // The same, asked first of the colour the renderer drew with last.
    [[nodiscard]] Color MeshColor(const std::shared_ptr<rendering::Material>& material, KnownColor& last);
    [[nodiscard]] Color WorkOutMeshColor(const std::shared_ptr<rendering::Material>& material);
    void AddCanvas(const GameObject& canvasObject);

    DrawList list_;
    DrawListWriter items_{list_};
    std::vector<const SceneCamera*> cameras_;
    std::vector<CanvasBatch> canvases_;
    // Every camera, canvas and renderer of the live scenes, whatever its activity. Cameras and canvases are
    // in hierarchy order, found again when one joins or the tree is rearranged; renderers come as they
    // join the world (a whole tree in hierarchy order), so a crowd coming and going costs no search.
    struct Known {
        const World* world = nullptr;
        std::weak_ptr<Scene> survivorScene;  // of the world they were found in
        std::uint64_t version = 0;
        // Structure changes since `version` that the joins and leaves below account for.
        std::uint64_t accounted = 0;
        bool treeStale = true;
        bool prune = false;
        // The components that left since the last refresh: only renderers among them are looked at, unless
        // more left than it holds (then all are).
        static constexpr std::size_t kMaxLeft = 4096;
        std::vector<const Component*> leftSince;
        bool pruneAll = false;
        Subscription joined;
        Subscription left;
        std::vector<Ref<SceneCamera>> cameras;
        std::vector<Ref<ui::Canvas>> canvases;
        struct NothingKept {};
        template <typename T, typename Kept = NothingKept>
        struct Member {
            Ref<T> renderer;
            const Component* address;  // kept once the renderer is gone
            Kept kept;
        };
        std::vector<Member<rendering::SpriteRenderer>> sprites;
        std::vector<Member<rendering::MeshRenderer, KeptMesh>> meshes;
        std::unordered_set<const Component*> renderers;  // those in `sprites` and `meshes`
        bool renderersStale = true;
        void Refresh(const World& world);
        void Reset(const World& world);
        void Joined(Component& component);
        template <typename T, typename Kept>
        void Add(std::vector<Member<T, Kept>>& members, T& renderer);
        void FindTree(const World& world);
    };
    Known known_;
    // The enabled renderers of active objects, for every camera of this build.
    std::vector<const rendering::SpriteRenderer*> spriteRenderers_;
    std::vector<Known::Member<rendering::MeshRenderer, KeptMesh>*> meshRenderers_;
    std::vector<WorldEntry> entries_;
    std::vector<SortKey> order_;
    // The entries of one first and second word of their keys, and their rank among them.
    struct Group {
        std::uint64_t first;
        std::uint64_t second;
        std::uint32_t rank;
    };
    // A packed key: the group's rank, the depth's word, the entry's index, high to low.
    static constexpr int kPackedIndexBits = 24;
    static constexpr int kPackedGroupShift = 32 + kPackedIndexBits;
    static constexpr std::size_t kMaxPackedEntries = std::size_t{1} << kPackedIndexBits;
    static constexpr std::size_t kMaxPackedGroups = std::size_t{1} << (64 - kPackedGroupShift);
    std::vector<Group> groups_;
    std::vector<std::uint32_t> groupOf_;
    std::vector<std::uint32_t> rankOrder_;
    std::vector<std::uint64_t> packedOrder_;
    std::vector<std::uint64_t> radixScratch_;
    std::vector<std::uint32_t> sorted_;
    // The views drawn lately and their stamps; past this many it starts afresh.
    struct StampedView {
        Camera camera;
        Rect shown;
        std::uint64_t stamp;
    };
    static constexpr std::size_t kMaxViews = 16;
    std::vector<StampedView> views_;
    std::uint64_t lastStamp_ = 0;
    std::vector<Seen> seen_;
    // What each range of a crowd's meshes placed, on cache lines of its own, joined in order.
    struct alignas(64) MeshRange {
        std::vector<Seen> seen;
        std::vector<WorldEntry> entries;
    };
    std::vector<MeshRange> meshRanges_;
    int threads_;
    std::unique_ptr<jobs::JobWorkers> workers_;
    // Guards the palette and the colours kept per material while meshes are placed by several threads.
    std::mutex colorsMutex_;
    MaterialPalette palette_;
    UiKinds uiKinds_;
    // Past this many materials (copies per renderer come and go) the table starts afresh.
    static constexpr std::size_t kMaxKnownColors = 4096;
    std::unordered_map<const rendering::Material*, KnownColor> meshColors_;
};

}  // namespace platform::window
