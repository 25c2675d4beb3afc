#include "platform/window/SceneDrawList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "platform/camera/SceneCamera.h"
#include "platform/engine/Engine.h"
#include "platform/jobs/JobWorkers.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/window/MeshDrawing.h"
#include "platform/window/TextRuns.h"

namespace platform::window {
namespace {

constexpr float kSparkPixels = 12;

constexpr Color kSparkColor{1.0f, 0.95f, 0.6f, 0.9f};

template <typename T>
T* Enabled(const GameObject& object) {
    const auto found = object.GetComponent<T>().Get();
    return found && found->enabled() ? found : nullptr;
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    const Rect from = a.value_or(b);
    const float x0 = std::max(from.xMin(), b.xMin());
    const float y0 = std::max(from.yMin(), b.yMin());
    const float x1 = std::min(from.xMax(), b.xMax());
    const float y1 = std::min(from.yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// Words that order as the values do: a signed int, and a float (the two zeros as one).
std::uint32_t Ordered(int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000u; }
std::uint32_t Ordered(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

bool SameView(const Camera& a, const Camera& b) {
    return a.position == b.position && a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y &&
           a.rotation.z == b.rotation.z && a.rotation.w == b.rotation.w && a.fieldOfView == b.fieldOfView &&
           a.nearClipPlane == b.nearClipPlane && a.farClipPlane == b.farClipPlane &&
           a.orthographic == b.orthographic && a.orthographicSize == b.orthographicSize &&
           a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight;
}

// Boxes and planes stand still in most scenes; figures walk and bars fill.
bool KeepsShapes(rendering::MeshShape shape) {
    return shape == rendering::MeshShape::Box || shape == rendering::MeshShape::Plane;
}

// --- the interface ---

// What an element inherits from above it: the groups' opacity and the masks around it.
struct Inherited {
    float alpha = 1;
    bool hidden = false;
    std::optional<Rect> clip;
};

// The view rectangle a scroll view on `object` clips to, and the object it belongs to.
const GameObject* ScrollViewOf(const GameObject& object) {
    const auto* scroll = Enabled<ui::ScrollRect>(object);
    if (!scroll) return nullptr;
    const auto viewport = scroll->viewport.Get();
    const auto owner = viewport ? viewport->gameObject().Get() : nullptr;
    return owner ? owner : &object;
}

float GroupAlpha(const GameObject& object, bool& ignoresParents) {
    ignoresParents = false;
    float alpha = 1;
    if (!object.GetComponent<ui::CanvasGroup>()) return alpha;  // most objects: no list to build
    for (const auto& found : object.GetComponents<ui::CanvasGroup>()) {
        const auto* group = found.Get();
        if (!group || !group->enabled()) continue;
        alpha *= group->alpha;
        ignoresParents = ignoresParents || group->ignoreParentGroups;
    }
    return alpha;
}

// What the ancestors of `object` (not itself) hand down, for a canvas drawn apart from its parents'.
Inherited InheritedFromAbove(const GameObject& object) {
    std::vector<const GameObject*> chain;  // nearest first
    for (auto parent = object.parent().Get(); parent; parent = parent->parent().Get())
        chain.push_back(parent);
    Inherited state;
    bool groupsDone = false;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const GameObject& above = *chain[i];
        if (!groupsDone) {
            bool ignores = false;
            state.alpha *= GroupAlpha(above, ignores);
            groupsDone = ignores;
        }
        // A scroll view masks what lies below its view object; that object is `above` or below it.
        if (const GameObject* view = ScrollViewOf(above)) {
            const bool viewAbove =
                std::find(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(i) + 1, view) !=
                chain.begin() + static_cast<std::ptrdiff_t>(i) + 1;
            const auto rect = view->GetComponent<ui::RectTransform>().Get();
            if (viewAbove && rect) state.clip = Intersect(state.clip, rect->worldRect());
        }
    }
    return state;
}

// Which of the kinds the canvas walk reads a component's type is, worked out once per type: the walk
// meets the same few types on every frame, and a failed dynamic_cast costs a walk of the type's bases.
enum UiKind : std::uint8_t {
    kRectKind = 1,
    kImageKind = 2,
    kTextKind = 4,
    kGroupKind = 8,
    kCanvasKind = 16,
    kScrollKind = 32,
    kEffectKind = 64,
};

std::uint8_t WorkOutUiKinds(const Component& component) {
    std::uint8_t kinds = 0;
    if (dynamic_cast<const ui::RectTransform*>(&component)) kinds |= kRectKind;
    if (dynamic_cast<const ui::Image*>(&component)) kinds |= kImageKind;
    if (dynamic_cast<const ui::Text*>(&component)) kinds |= kTextKind;
    if (dynamic_cast<const ui::CanvasGroup*>(&component)) kinds |= kGroupKind;
    if (dynamic_cast<const ui::Canvas*>(&component)) kinds |= kCanvasKind;
    if (dynamic_cast<const ui::ScrollRect*>(&component)) kinds |= kScrollKind;
    if (dynamic_cast<const ui::ParticleEffect*>(&component)) kinds |= kEffectKind;
    return kinds;
}

}  // namespace

std::uint8_t SceneDrawList::UiKinds::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    if (last_ < types_.size() && types_[last_].type == type) return types_[last_].kinds;
    for (std::size_t i = 0; i < types_.size(); ++i) {
        if (types_[i].type != type) continue;
        last_ = i;
        return types_[i].kinds;
    }
    last_ = types_.size();
    types_.push_back({type, WorkOutUiKinds(component)});
    return types_.back().kinds;
}

namespace {

// The first component of each kind the canvas walk reads on an object, found in one pass over its
// components (most have a rect and at most one graphic).
struct UiParts {
    const ui::RectTransform* rect = nullptr;
    const ui::Image* image = nullptr;
    const ui::Text* text = nullptr;
    const ui::Canvas* canvas = nullptr;
    const ui::ScrollRect* scroll = nullptr;
    const ui::ParticleEffect* effect = nullptr;
    bool hasGroup = false;

    static UiParts Of(const GameObject& object, SceneDrawList::UiKinds& known) {
        UiParts parts;
        object.ForEachComponent([&parts, &known](const Component& component) {
            const std::uint8_t kinds = known.Of(component);
            if (kinds == 0) return;
            if (!parts.rect && (kinds & kRectKind) != 0) {
                parts.rect = static_cast<const ui::RectTransform*>(&component);
                return;
            }
            if (!parts.image && (kinds & kImageKind) != 0) {
                parts.image = static_cast<const ui::Image*>(&component);
                return;
            }
            if (!parts.text && (kinds & kTextKind) != 0) {
                parts.text = static_cast<const ui::Text*>(&component);
                return;
            }
            if (!parts.hasGroup && (kinds & kGroupKind) != 0) {
                parts.hasGroup = true;
                return;
            }
            if (!parts.canvas && (kinds & kCanvasKind) != 0) {
                parts.canvas = static_cast<const ui::Canvas*>(&component);
                return;
            }
            if (!parts.scroll && (kinds & kScrollKind) != 0) {
                parts.scroll = static_cast<const ui::ScrollRect*>(&component);
                return;
            }
            if (!parts.effect && (kinds & kEffectKind) != 0)
                parts.effect = static_cast<const ui::ParticleEffect*>(&component);
        });
        return parts;
    }
};

class CanvasWalk {
  public:
    CanvasWalk(DrawListWriter& out, SceneDrawList::UiKinds& kinds) : out_(out), kinds_(kinds) {}

    // `above`: the layout of the nearest element above `object` in the walk (none for the batch's root,
    // laid out on its own).
    void Walk(const GameObject& object, Inherited state, bool isBatchRoot,
              const ui::RectTransform::Layout* above) {
        if (!object.activeInHierarchy()) return;
        const UiParts parts = UiParts::Of(object, kinds_);
        if (!isBatchRoot) {
            // A nested canvas with its own sorting is drawn as a batch of its own.
            if (parts.canvas && parts.canvas->enabled() && parts.canvas->overrideSorting) return;
        }
        bool ignoresParents = false;
        const float own = parts.hasGroup ? GroupAlpha(object, ignoresParents) : 1.0f;
        state.alpha = (ignoresParents ? 1.0f : state.alpha) * own;
        const auto* rect = parts.rect;
        ui::RectTransform::Layout layout;
        if (rect) {
            layout = isBatchRoot ? rect->layout() : rect->LayoutWithin(above);
            above = &layout;
        }
        // A hidden group draws nothing, though a group below it that ignores its parents may show again.
        if (rect && state.alpha > 0) AddGraphics(parts, layout, state);
        std::optional<Rect> childClip = state.clip;
        const GameObject* view = nullptr;
        if (parts.scroll && parts.scroll->enabled()) {
            const auto viewport = parts.scroll->viewport.Get();
            const auto owner = viewport ? viewport->gameObject().Get() : nullptr;
            view = owner ? owner : &object;
        }
        if (view == &object && rect) childClip = Intersect(childClip, ui::RectTransform::ScreenRect(layout));
        if (view && view != &object) pendingViews_.push_back(view);
        if (!pendingViews_.empty() && rect &&
            std::find(pendingViews_.begin(), pendingViews_.end(), &object) != pendingViews_.end()) {
            childClip = Intersect(childClip, ui::RectTransform::ScreenRect(layout));
        }
        Inherited childState{state.alpha, false, childClip};
        object.ForEachChild([&](const GameObject& next) { Walk(next, childState, false, above); });
    }

  private:
    // The disc inscribed in `area`, its part `fill` clockwise from the top, as convex slices of at most a
    // quarter turn each (a polygon holds twelve corners: the centre and eleven along the arc).
    void AddSector(const Rect& area, Color color, const Inherited& state, float fill) {
        constexpr int kArcPointsPerQuarter = 10;
        constexpr float kTurn = 6.28318530718f;
        color.a *= state.alpha;
        const Vector2 centre = area.center();
        const Vector2 radius{area.width / 2, area.height / 2};
        const auto along = [&](float turns) {
            const float angle = turns * kTurn;
            return Vector2{centre.x + radius.x * std::sin(angle), centre.y + radius.y * std::cos(angle)};
        };
        for (float from = 0; from < fill; from += 0.25f) {
            const float to = std::min(fill, from + 0.25f);
            DrawItem& slice = out_.Add();
            slice.kind = DrawKind::Polygon;
            slice.rect = area;
            slice.color = color;
            slice.clip = state.clip;
            slice.points[0] = centre;
            for (int i = 0; i <= kArcPointsPerQuarter; ++i)
                slice.points[static_cast<std::size_t>(i) + 1] =
                    along(from + (to - from) * static_cast<float>(i) / kArcPointsPerQuarter);
            slice.pointCount = kArcPointsPerQuarter + 2;
        }
    }

    void AddGraphics(const UiParts& parts, const ui::RectTransform::Layout& layout, const Inherited& state) {
        const auto* image = parts.image && parts.image->enabled() ? parts.image : nullptr;
        const auto* text = parts.text && parts.text->enabled() ? parts.text : nullptr;
        const auto* effect = parts.effect && parts.effect->enabled() ? parts.effect : nullptr;
        if (!image && !text && !effect) return;
        const ui::RectSpace& space = layout.space;
        const Rect area = ui::RectTransform::ScreenRect(layout);
        if (image && image->fillMethod == ui::FillMethod::Radial360) {
            AddSector(area, image->color, state, std::clamp(image->fillAmount, 0.0f, 1.0f));
        } else if (image) {
            DrawItem& item = out_.Add();
            item.kind = image->sprite.empty() ? DrawKind::Fill : DrawKind::Sprite;
            item.rect = area;
            item.color = image->color;
            item.color.a *= state.alpha;
            item.sprite = image->sprite;
            item.fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
            item.sliced = image->type == ui::ImageType::Sliced;
            item.borderScale = std::abs(space.scale.x) * space.pixelsPerUnit;
            item.clip = state.clip;
        }
        if (text && !text->text.empty() && text->maxVisibleCharacters != 0) {
            DrawItem& item = out_.Add();
            item.kind = DrawKind::Text;
            item.rect = area;
            item.color = text->color;
            item.color.a *= state.alpha;
            ShownText(text->text, text->maxVisibleCharacters, item.text, item.runs);
            item.fontPixels =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(text->fontSize) *
                                                         std::abs(space.scale.y) * space.pixelsPerUnit)));
            item.alignment = text->alignment;
            item.wrap = text->wrap;
            item.clip = state.clip;
        }
        if (effect && effect->isPlaying()) {
            DrawItem& spark = out_.Add();
            spark.rect = Rect(area.center().x - kSparkPixels / 2, area.center().y - kSparkPixels / 2,
                              kSparkPixels, kSparkPixels);
            spark.color = kSparkColor;
            spark.color.a *= state.alpha;
            spark.clip = state.clip;
        }
    }

    DrawListWriter& out_;
    SceneDrawList::UiKinds& kinds_;
    std::vector<const GameObject*> pendingViews_;
};

}  // namespace

void SceneDrawList::Known::Refresh(const World& world) {
    // The survivors' scene lives as long as its world: a new world at the address of an old one has
    // another.
    if (&world != this->world || world.survivorScene() != survivorScene.lock() || renderersStale) {
        Reset(world);
        return;
    }
    if (prune) {
        // A renderer that left is gone or no longer live; one that joins again is added again.
        std::sort(leftSince.begin(), leftSince.end());
        const auto gone = [this](const auto& member) {
            if (!pruneAll && !std::binary_search(leftSince.begin(), leftSince.end(), member.address))
                return false;
            const auto* renderer = member.renderer.Get();
            const Transform* transform = renderer ? renderer->transform() : nullptr;
            if (transform && transform->gameObject().isLive()) return false;
            renderers.erase(member.address);
            return true;
        };
        std::erase_if(sprites, gone);
        std::erase_if(meshes, gone);
        prune = false;
        pruneAll = false;
        leftSince.clear();
    }
    // A move of an object or a change of the loaded scenes is a change that no join or leave accounts for.
    if (treeStale || world.structureVersion() != version + accounted) FindTree(world);
    version = world.structureVersion();
    accounted = 0;
}

void SceneDrawList::Known::Reset(const World& world) {
    this->world = &world;
    survivorScene = world.survivorScene();
    sprites.clear();
    meshes.clear();
    renderers.clear();
    renderersStale = false;
    leftSince.clear();
    pruneAll = false;
    prune = false;
    for (const auto& root : world.AllRootObjects()) {
        const auto* top = root.Get();
        if (!top) continue;
        for (const auto& found : top->GetComponentsInChildren<rendering::SpriteRenderer>(true))
            Add(sprites, *found.Get());
        for (const auto& found : top->GetComponentsInChildren<rendering::MeshRenderer>(true))
            Add(meshes, *found.Get());
    }
    // The world's signals are its own: subscribing changes nothing it holds.
    auto& signals = const_cast<World&>(world);
    joined = signals.componentJoined().Subscribe([this](Component& component) { Joined(component); });
    left = signals.componentLeft().Subscribe([this](Component& component) {
        prune = true;
        if (leftSince.size() < kMaxLeft) {
            leftSince.push_back(&component);
        } else {
            pruneAll = true;
        }
        ++accounted;
    });
    FindTree(world);
    version = world.structureVersion();
    accounted = 0;
}

void SceneDrawList::Known::Joined(Component& component) {
    ++accounted;
    if (auto* sprite = dynamic_cast<rendering::SpriteRenderer*>(&component)) {
        Add(sprites, *sprite);
    } else if (auto* mesh = dynamic_cast<rendering::MeshRenderer*>(&component)) {
        Add(meshes, *mesh);
    } else if (dynamic_cast<SceneCamera*>(&component) || dynamic_cast<ui::Canvas*>(&component)) {
        treeStale = true;
    }
}

template <typename T, typename Kept>
void SceneDrawList::Known::Add(std::vector<Member<T, Kept>>& members, T& renderer) {
    if (!renderers.insert(&renderer).second) {
        // Known at this address: the renderer itself joining again, or one that left since the last
        // refresh and whose memory the new one took. The new one takes its place; in the other kind's list
        // only a search finds it.
        for (auto& member : members) {
            if (member.address != &renderer) continue;
            if (member.renderer.Get() == &renderer) return;
            Ref<T> handle(&renderer);
            if (!handle) break;
            member = {std::move(handle), &renderer, {}};
            return;
        }
        renderersStale = true;
        return;
    }
    Ref<T> handle(&renderer);
    if (!handle) {
        renderersStale = true;  // not owned yet: found by the next search
        return;
    }
    members.push_back({std::move(handle), &renderer, {}});
}

void SceneDrawList::Known::FindTree(const World& world) {
    cameras.clear();
    canvases.clear();
    for (const auto& root : world.AllRootObjects()) {
        const auto* top = root.Get();
        if (!top) continue;
        for (auto& found : top->GetComponentsInChildren<SceneCamera>(true))
            cameras.push_back(std::move(found));
        for (auto& found : top->GetComponentsInChildren<ui::Canvas>(true))
            canvases.push_back(std::move(found));
    }
    treeStale = false;
}

SceneDrawList::SceneDrawList(int threads) : threads_(std::max(threads, 1)) {}

SceneDrawList::~SceneDrawList() = default;

int SceneDrawList::DefaultThreads() { return jobs::FrameThreads(8); }

jobs::JobWorkers* SceneDrawList::Workers() {
    if (threads_ <= 1) return nullptr;
    if (!workers_) workers_ = std::make_unique<jobs::JobWorkers>(threads_);
    return workers_.get();
}

const DrawList& SceneDrawList::Build(const Engine& engine) {
    items_.Start();
    cameras_.clear();
    canvases_.clear();
    spriteRenderers_.clear();
    meshRenderers_.clear();
    const Screen& screen = engine.screen();
    known_.Refresh(engine.world());
    for (const auto& found : known_.cameras) {
        if (const auto* camera = found.Get(); camera && camera->isActiveAndEnabled())
            cameras_.push_back(camera);
    }
    for (const auto& found : known_.canvases) {
        const auto* canvas = found.Get();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        if (!canvas->isRootCanvas() && !canvas->overrideSorting) continue;
        const auto object = canvas->gameObject().Get();
        if (!object) continue;
        canvases_.push_back({screen.SortingLayerValue(canvas->effectiveSortingLayerName()),
                             canvas->effectiveSortingOrder(), canvases_.size(), object,
                             canvas->drawingCamera(), canvas->rootCanvas()->planeDistance});
    }
    for (const auto& found : known_.sprites) {
        if (const auto* renderer = found.renderer.Get(); renderer && renderer->isActiveAndEnabled())
            spriteRenderers_.push_back(renderer);
    }
    for (auto& found : known_.meshes) {
        if (const auto* renderer = found.renderer.Get(); renderer && renderer->isActiveAndEnabled())
            meshRenderers_.push_back(&found);
    }
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const SceneCamera* a, const SceneCamera* b) { return a->depth < b->depth; });
    std::sort(canvases_.begin(), canvases_.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        return std::tie(a.layer, a.order, a.found) < std::tie(b.layer, b.order, b.found);
    });
    for (const auto* camera : cameras_) AddCameraView(engine, *camera);
    // Overlays last, over every camera; a camera canvas whose camera is not drawn is one too.
    for (const auto& batch : canvases_) {
        const bool cameraDrawn =
            batch.camera && std::find(cameras_.begin(), cameras_.end(), batch.camera) != cameras_.end();
        if (!cameraDrawn) AddCanvas(*batch.object);
    }
    items_.Finish();
    return list_;
}

void SceneDrawList::AddCanvas(const GameObject& canvasObject) {
    CanvasWalk walk(items_, uiKinds_);
    walk.Walk(canvasObject, InheritedFromAbove(canvasObject), true, nullptr);
}

void SceneDrawList::AddCameraView(const Engine& engine, const SceneCamera& sceneCamera) {
    const Camera camera = sceneCamera.View();
    const Screen& screen = engine.screen();
    const Rect shown(0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height));
    entries_.clear();
    seen_.clear();
    const MeshShapes shapes(camera, shown);
    AddSprites(engine, sceneCamera, camera, shown, shapes);
    AddMeshes(engine, sceneCamera, shapes, ViewStamp(camera, shown));
    for (const auto& batch : canvases_) {
        if (batch.camera == &sceneCamera && sceneCamera.ShowsLayer(batch.object->layer()))
            entries_.push_back({1, batch.layer, batch.order, 0, batch.planeDistance, 0, batch.object});
    }
    // Farther first within a layer and order; equals keep the order they were added in (the canvases their
    // own order). The keys are sorted rather than the entries, so that the sort moves less.
    SortEntries();
    // Drawn straight into the list in that order: a mesh drawing nothing on the screen adds nothing.
    for (const std::uint32_t index : sorted_) {
        const WorldEntry& entry = entries_[index];
        if (entry.canvas) {
            AddCanvas(*entry.canvas);
            continue;
        }
        const Seen& seen = seen_[entry.seen];
        if (seen.mesh) {
            DrawMesh(seen, shapes);
            continue;
        }
        DrawItem& item = items_.Add();
        item.kind = DrawKind::Sprite;
        item.rect = seen.area;
        item.color = seen.sprite->color;
        item.sprite = seen.sprite->sprite.empty() ? seen.sprite->name() : seen.sprite->sprite;
    }
}

namespace {

// Sorts packed keys that come in the order of their indices (the low bits): a stable radix sort on the
// bytes above the index gives the order a sort of the whole words would. A byte all keys share is skipped.
void SortAboveIndex(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch, int indexBits) {
    constexpr std::size_t kFewKeys = 64;
    if (keys.size() < kFewKeys) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    scratch.resize(keys.size());
    for (int shift = indexBits; shift < 64; shift += 8) {
        std::array<std::uint32_t, 256> counts{};
        for (const std::uint64_t key : keys) ++counts[(key >> shift) & 0xff];
        if (counts[(keys.front() >> shift) & 0xff] == keys.size()) continue;
        std::uint32_t start = 0;
        for (std::uint32_t& count : counts) start += std::exchange(count, start);
        for (const std::uint64_t key : keys) scratch[counts[(key >> shift) & 0xff]++] = key;
        keys.swap(scratch);
    }
}

}  // namespace

void SceneDrawList::SortEntries() {
    sorted_.clear();
    const auto keyOf = [this](std::size_t i) {
        const WorldEntry& entry = entries_[i];
        return SortKey{
            (static_cast<std::uint64_t>(entry.ground != 0) << 32) | Ordered(entry.layer),
            (static_cast<std::uint64_t>(Ordered(entry.order)) << 32) | Ordered(entry.height),
            (static_cast<std::uint64_t>(~Ordered(entry.depth)) << 32) | static_cast<std::uint32_t>(i)};
    };
    // A view holds few groups of one layer, order and height: ranked among themselves, a group, the depth
    // and the index fit one word, which sorts fast.
    groups_.clear();
    groupOf_.clear();
    bool packed = entries_.size() <= kMaxPackedEntries;
    std::size_t last = 0;
    for (std::size_t i = 0; packed && i < entries_.size(); ++i) {
        const SortKey key = keyOf(i);
        const auto same = [&key](const Group& group) {
            return group.first == key.first && group.second == key.second;
        };
        if (last >= groups_.size() || !same(groups_[last])) {
            const auto found = std::find_if(groups_.begin(), groups_.end(), same);
            if (found != groups_.end()) {
                last = static_cast<std::size_t>(found - groups_.begin());
            } else if (groups_.size() < kMaxPackedGroups) {
                last = groups_.size();
                groups_.push_back({key.first, key.second, 0});
            } else {
                packed = false;
                break;
            }
        }
        groupOf_.push_back(static_cast<std::uint32_t>(last));
    }
    if (packed) {
        rankOrder_.clear();
        for (std::uint32_t g = 0; g < groups_.size(); ++g) rankOrder_.push_back(g);
        std::sort(rankOrder_.begin(), rankOrder_.end(), [this](std::uint32_t a, std::uint32_t b) {
            return std::tie(groups_[a].first, groups_[a].second) <
                   std::tie(groups_[b].first, groups_[b].second);
        });
        for (std::uint32_t r = 0; r < rankOrder_.size(); ++r) groups_[rankOrder_[r]].rank = r;
        packedOrder_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            packedOrder_.push_back(
                (static_cast<std::uint64_t>(groups_[groupOf_[i]].rank) << kPackedGroupShift) |
                (static_cast<std::uint64_t>(~Ordered(entries_[i].depth)) << kPackedIndexBits) | i);
        }
        SortAboveIndex(packedOrder_, radixScratch_, kPackedIndexBits);
        for (const std::uint64_t key : packedOrder_)
            sorted_.push_back(static_cast<std::uint32_t>(key & ((std::uint64_t{1} << kPackedIndexBits) - 1)));
        return;
    }
    order_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) order_.push_back(keyOf(i));
    std::sort(order_.begin(), order_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.first != b.first) return a.first < b.first;
        if (a.second != b.second) return a.second < b.second;
        return a.third < b.third;
    });
    for (const SortKey& key : order_) sorted_.push_back(static_cast<std::uint32_t>(key.third));
}

void SceneDrawList::AddSprites(const Engine& engine, const SceneCamera& sceneCamera, const Camera& camera,
                               const Rect& shown, const MeshShapes& shapes) {
    const Screen& screen = engine.screen();
    // Most sprites share a layer: the last name's value is asked of the screen again only for another.
    const std::string* lastLayer = nullptr;
    int lastLayerValue = 0;
    for (const auto* renderer : spriteRenderers_) {
        const Transform* transform = renderer->transform();
        if (!transform || !sceneCamera.ShowsLayer(transform->gameObject().layer())) continue;
        const Transform::WorldFrame frame = shapes.WorldOf(*transform);
        const Vector3 position = frame.position;
        const Vector3 scale = frame.scale;
        const Vector3 center = camera.WorldToScreenPoint(position);
        if (center.z <= 0 && !camera.orthographic) continue;  // behind the camera
        // The sprite faces the camera: its extents run along the camera's right and up.
        const float halfW = renderer->size.x * std::abs(scale.x) * 0.5f;
        const float halfH = renderer->size.y * std::abs(scale.y) * 0.5f;
        const Vector3 corner =
            camera.WorldToScreenPoint(position + camera.right() * halfW + camera.up() * halfH);
        const float w = std::abs(corner.x - center.x) * 2;
        const float h = std::abs(corner.y - center.y) * 2;
        const Rect area(center.x - w / 2, center.y - h / 2, w, h);
        if (area.xMax() < shown.xMin() || area.xMin() > shown.xMax() || area.yMax() < shown.yMin() ||
            area.yMin() > shown.yMax()) {
            continue;  // off the screen
        }
        Seen& seen = seen_.emplace_back();
        seen.sprite = renderer;
        seen.area = area;
        if (!lastLayer || *lastLayer != renderer->sortingLayerName) {
            lastLayer = &renderer->sortingLayerName;
            lastLayerValue = screen.SortingLayerValue(*lastLayer);
        }
        entries_.push_back(
            {1, lastLayerValue, renderer->sortingOrder, 0, center.z, seen_.size() - 1, nullptr});
    }
}

Color SceneDrawList::MeshColor(const std::shared_ptr<rendering::Material>& material) {
    if (!material) return WorkOutMeshColor(material);
    const auto found = meshColors_.find(material.get());
    if (found != meshColors_.end() && found->second.changes == material->changes() &&
        !found->second.material.owner_before(material) && !material.owner_before(found->second.material)) {
        return found->second.color;
    }
    const Color color = WorkOutMeshColor(material);
    if (found != meshColors_.end()) {
        found->second = {material, material->changes(), color};
    } else {
        if (meshColors_.size() >= kMaxKnownColors) meshColors_.clear();
        meshColors_.emplace(material.get(), KnownColor{material, material->changes(), color});
    }
    return color;
}

Color SceneDrawList::MeshColor(const std::shared_ptr<rendering::Material>& material, KnownColor& last) {
    if (material && last.changes == material->changes() && !last.material.owner_before(material) &&
        !material.owner_before(last.material)) {
        return last.color;
    }
    Color color;
    {
        const std::lock_guard lock(colorsMutex_);
        color = MeshColor(material);
    }
    if (material) last = {material, material->changes(), color};
    return color;
}

Color SceneDrawList::WorkOutMeshColor(const std::shared_ptr<rendering::Material>& material) {
    Color color = palette_.ColorOf(material);
    if (!material || !material->hasFloats()) return color;
    // A colour given to the material at run time ("_ColorR" ...) stands in for its palette colour.
    const auto red = material->GetFloat("_ColorR");
    const auto green = material->GetFloat("_ColorG");
    const auto blue = material->GetFloat("_ColorB");
    if (red && green && blue) {
        color.r = *red;
        color.g = *green;
        color.b = *blue;
        color.a = material->GetFloat("_ColorA").value_or(1.0f);
    }
    return color;
}

std::uint64_t SceneDrawList::ViewStamp(const Camera& camera, const Rect& shown) {
    for (const auto& known : views_) {
        if (known.shown == shown && SameView(known.camera, camera)) return known.stamp;
    }
    if (views_.size() >= kMaxViews) views_.clear();
    views_.push_back({camera, shown, ++lastStamp_});
    return lastStamp_;
}

namespace {

// Whether two world frames are the same to the bit: then so is all drawn from them.
bool SameFrame(const Transform::WorldFrame& a, const Transform::WorldFrame& b) {
    return std::memcmp(&a, &b, sizeof(Transform::WorldFrame)) == 0;
}

// The transforms from `transform` up to its root into `chain`; 0 when there are more than it holds.
template <std::size_t N>
std::size_t ChainOf(const Transform& transform, std::array<const Transform*, N>& chain) {
    std::size_t length = 0;
    for (const Transform* at = &transform; at; at = at->parent()) {
        if (length == N) return 0;
        chain[length++] = at;
    }
    return length;
}

}  // namespace

void SceneDrawList::AddMeshes(const Engine& engine, const SceneCamera& sceneCamera, const MeshShapes& shapes,
                              std::uint64_t view) {
    const int layer = engine.screen().SortingLayerValue("Default");
    const std::size_t count = meshRenderers_.size();
    jobs::JobWorkers* workers = count >= kSharedMeshesFrom ? Workers() : nullptr;
    if (!workers) {
        AddMeshRange(sceneCamera, shapes, view, layer, 0, count, seen_, entries_);
        return;
    }
    // Several ranges a thread, so that one slow range holds the others up little.
    const std::size_t ranges = static_cast<std::size_t>(workers->threadCount()) * 4;
    const std::size_t batch = (count + ranges - 1) / ranges;
    meshRanges_.resize((count + batch - 1) / batch);
    for (MeshRange& range : meshRanges_) {
        range.seen.clear();
        range.entries.clear();
    }
    workers->ParallelFor(count, batch, [&](std::size_t begin, std::size_t end) {
        MeshRange& range = meshRanges_[begin / batch];
        const MeshShapes own = shapes;  // the parents' frames it keeps are the range's own
        AddMeshRange(sceneCamera, own, view, layer, begin, end, range.seen, range.entries);
    });
    for (const MeshRange& range : meshRanges_) {
        const std::size_t first = seen_.size();
        seen_.insert(seen_.end(), range.seen.begin(), range.seen.end());
        for (WorldEntry entry : range.entries) {
            entry.seen += first;
            entries_.push_back(entry);
        }
    }
}

void SceneDrawList::AddMeshRange(const SceneCamera& sceneCamera, const MeshShapes& shapes, std::uint64_t view,
                                 int layer, std::size_t begin, std::size_t end, std::vector<Seen>& seenList,
                                 std::vector<WorldEntry>& entryList) {
    std::array<const Transform*, KeptShapes::kMaxChain> chain{};
    for (std::size_t i = begin; i < end; ++i) {
        auto* member = meshRenderers_[i];
        const rendering::MeshRenderer* renderer = member->renderer.Get();
        const Transform* transform = renderer->transform();
        if (!transform || !sceneCamera.ShowsLayer(transform->gameObject().layer())) continue;
        const Color color = MeshColor(renderer->sharedMaterial(), member->kept.color);
        Seen& seen = seenList.emplace_back();
        seen.mesh = renderer;
        seen.color = color;
        KeptShapes* kept = KeepsShapes(renderer->shape) ? &member->kept.shapes : nullptr;
        // The same shape and colour as at the last drawing.
        const bool sameShape = kept && kept->shape == renderer->shape && kept->center == renderer->center &&
                               kept->size == renderer->size && kept->color == color;
        // Only a shape that keeps its polygons looks up its chain: one that moved at the last drawing is
        // placed again, and its frame tells whether it stands.
        std::uint64_t changes = 0;
        std::size_t chainLength = 0;
        bool chainKnown = false;
        const auto lookUpChain = [&] {
            changes = transform->ChainChanges();
            chainLength = ChainOf(*transform, chain);
            chainKnown = true;
        };
        bool unchanged = false;
        if (kept && kept->view != 0 && sameShape) {
            lookUpChain();
            unchanged = chainLength != 0 && kept->chainLength == chainLength && kept->changes == changes &&
                        std::equal(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(chainLength),
                                   kept->chain.begin());
        }
        bool fromKept = unchanged && kept->view == view;
        if (!fromKept) {
            const bool placed = shapes.Place(*renderer, seen.placed);
            if (kept) {
                // Written to with the values it had, a transform leaves the shape standing where it stood.
                const bool stood = unchanged || (sameShape && placed && kept->placed &&
                                                 SameFrame(kept->frame, seen.placed.frame));
                if (stood && !chainKnown) lookUpChain();
                fromKept = stood && kept->view == view;
                if (!fromKept) {
                    // A shape that moved since the last drawing is drawn afresh, and kept once it stands
                    // still.
                    kept->view = stood && chainLength != 0 ? view : 0;
                    kept->chain = chain;
                    kept->chainLength = chainLength;
                    kept->shape = renderer->shape;
                    kept->center = renderer->center;
                    kept->size = renderer->size;
                    kept->color = color;
                    kept->placed = placed;
                    kept->frame = seen.placed.frame;
                    kept->depth = seen.placed.depth;
                    kept->height = seen.placed.height;
                    kept->polygons.clear();
                    if (kept->view != 0) seen.kept = kept;  // the polygons follow as it is drawn
                }
                kept->changes = changes;
            }
            if (!fromKept && !placed) {
                seenList.pop_back();
                continue;
            }
        }
        float depth = seen.placed.depth;
        float height = seen.placed.height;
        if (fromKept) {
            if (!kept->placed) {
                seenList.pop_back();
                continue;
            }
            seen.kept = kept;
            seen.fromKept = true;
            depth = kept->depth;
            height = kept->height;
        }
        const bool flat = renderer->shape == rendering::MeshShape::Plane;
        entryList.push_back(
            {flat ? 0 : 1, layer, 0, flat ? height : 0.0f, depth, seenList.size() - 1, nullptr});
    }
}

void SceneDrawList::DrawMesh(const Seen& seen, const MeshShapes& shapes) {
    if (seen.fromKept) {
        for (const KeptPolygon& polygon : seen.kept->polygons) {
            DrawItem& item = items_.Add();
            item.kind = DrawKind::Polygon;
            item.color = polygon.color;
            item.points = polygon.points;
            item.pointCount = polygon.pointCount;
        }
        return;
    }
    const std::size_t first = items_.size();
    shapes.Draw(*seen.mesh, seen.placed, seen.color, items_);
    if (!seen.kept) return;
    for (std::size_t i = first; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        seen.kept->polygons.push_back({item.points, item.color, item.pointCount});
    }
}

}  // namespace platform::window
