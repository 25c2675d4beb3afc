#include "platform/window/SceneDrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/camera/SceneCamera.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/rendering/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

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

// --- the world, through each camera ---

struct WorldSprite {
    int layer;
    int order;
    float depth;
    DrawItem item;
};

void AddCameraView(const Engine& engine, const SceneCamera& sceneCamera, DrawList& out) {
    Camera camera = sceneCamera.camera;
    camera.pixelWidth = engine.screen().width;
    camera.pixelHeight = engine.screen().height;
    std::vector<WorldSprite> sprites;
    for (const auto& root : engine.world().AllRootObjects()) {
        const auto* top = root.Get();
        if (!top || !top->activeInHierarchy()) continue;
        for (const auto& found : top->GetComponentsInChildren<rendering::SpriteRenderer>(false)) {
            const auto* renderer = found.Get();
            if (!renderer || !renderer->enabled()) continue;
            const auto object = renderer->gameObject().Get();
            if (!object) continue;
            const Vector3 position = object->transform().position();
            const Vector3 scale = object->transform().lossyScale();
            const Vector3 center = camera.WorldToScreenPoint(position);
            if (center.z <= 0 && !camera.orthographic) continue;  // behind the camera
            // The sprite faces the camera: its extents run along the camera's right and up.
            const float halfW = renderer->size.x * std::abs(scale.x) * 0.5f;
            const float halfH = renderer->size.y * std::abs(scale.y) * 0.5f;
            const Vector3 corner =
                camera.WorldToScreenPoint(position + camera.right() * halfW + camera.up() * halfH);
            const float w = std::abs(corner.x - center.x) * 2;
            const float h = std::abs(corner.y - center.y) * 2;
            DrawItem item;
            item.kind = DrawKind::Sprite;
            item.rect = Rect(center.x - w / 2, center.y - h / 2, w, h);
            item.color = renderer->color;
            item.sprite = renderer->sprite.empty() ? object->name() : renderer->sprite;
            sprites.push_back({engine.screen().SortingLayerValue(renderer->sortingLayerName),
                               renderer->sortingOrder, center.z, std::move(item)});
        }
    }
    std::stable_sort(sprites.begin(), sprites.end(), [](const WorldSprite& a, const WorldSprite& b) {
        return std::tie(a.layer, a.order, b.depth) < std::tie(b.layer, b.order, a.depth);
    });
    for (auto& sprite : sprites) out.push_back(std::move(sprite.item));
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

class CanvasWalk {
  public:
    explicit CanvasWalk(DrawList& out) : out_(out) {}

    void Walk(const GameObject& object, Inherited state, bool isBatchRoot) {
        if (!object.activeInHierarchy()) return;
        if (!isBatchRoot) {
            // A nested canvas with its own sorting is drawn as a batch of its own.
            const auto* canvas = Enabled<ui::Canvas>(object);
            if (canvas && canvas->overrideSorting) return;
        }
        bool ignoresParents = false;
        const float own = GroupAlpha(object, ignoresParents);
        state.alpha = (ignoresParents ? 1.0f : state.alpha) * own;
        // A hidden group draws nothing, though a group below it that ignores its parents may show again.
        const auto rect = object.GetComponent<ui::RectTransform>().Get();
        if (rect && state.alpha > 0) AddGraphics(object, *rect, state);
        std::optional<Rect> childClip = state.clip;
        const GameObject* view = ScrollViewOf(object);
        if (view == &object && rect) childClip = Intersect(childClip, rect->worldRect());
        if (view && view != &object) pendingViews_.push_back(view);
        if (std::find(pendingViews_.begin(), pendingViews_.end(), &object) != pendingViews_.end() && rect) {
            childClip = Intersect(childClip, rect->worldRect());
        }
        Inherited childState{state.alpha, false, childClip};
        for (const auto& child : object.children()) {
            if (const auto* next = child.Get()) Walk(*next, childState, false);
        }
    }

  private:
    void AddGraphics(const GameObject& object, const ui::RectTransform& rect, const Inherited& state) {
        const Rect area = rect.worldRect();
        if (const auto* image = Enabled<ui::Image>(object)) {
            DrawItem item;
            item.kind = image->sprite.empty() ? DrawKind::Fill : DrawKind::Sprite;
            item.rect = area;
            item.color = image->color;
            item.color.a *= state.alpha;
            item.sprite = image->sprite;
            item.fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
            item.clip = state.clip;
            out_.push_back(std::move(item));
        }
        if (const auto* text = Enabled<ui::Text>(object); text && !text->text.empty()) {
            const auto space = rect.space();
            DrawItem item;
            item.kind = DrawKind::Text;
            item.rect = area;
            item.color = text->color;
            item.color.a *= state.alpha;
            item.text = text->text;
            item.fontPixels =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(text->fontSize) *
                                                         std::abs(space.scale.y) * space.pixelsPerUnit)));
            item.alignment = text->alignment;
            item.wrap = text->wrap;
            item.clip = state.clip;
            out_.push_back(std::move(item));
        }
        if (const auto* effect = Enabled<ui::ParticleEffect>(object); effect && effect->isPlaying()) {
            DrawItem spark;
            spark.rect = Rect(area.center().x - kSparkPixels / 2, area.center().y - kSparkPixels / 2,
                              kSparkPixels, kSparkPixels);
            spark.color = kSparkColor;
            spark.color.a *= state.alpha;
            spark.clip = state.clip;
            out_.push_back(std::move(spark));
        }
    }

    DrawList& out_;
    std::vector<const GameObject*> pendingViews_;
};

struct CanvasBatch {
    int layer;
    int order;
    std::size_t found;  // hierarchy order breaks ties
    const GameObject* object;
};

void AddCanvases(const Engine& engine, DrawList& out) {
    std::vector<CanvasBatch> batches;
    for (const auto& root : engine.world().AllRootObjects()) {
        const auto* top = root.Get();
        if (!top || !top->activeInHierarchy()) continue;
        for (const auto& found : top->GetComponentsInChildren<ui::Canvas>(false)) {
            const auto* canvas = found.Get();
            if (!canvas || !canvas->enabled()) continue;
            if (!canvas->isRootCanvas() && !canvas->overrideSorting) continue;
            const auto object = canvas->gameObject().Get();
            if (!object) continue;
            batches.push_back({engine.screen().SortingLayerValue(canvas->effectiveSortingLayerName()),
                               canvas->effectiveSortingOrder(), batches.size(), object});
        }
    }
    std::sort(batches.begin(), batches.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        return std::tie(a.layer, a.order, a.found) < std::tie(b.layer, b.order, b.found);
    });
    for (const auto& batch : batches) {
        CanvasWalk walk(out);
        walk.Walk(*batch.object, InheritedFromAbove(*batch.object), true);
    }
}

}  // namespace

DrawList BuildSceneDrawList(const Engine& engine) {
    DrawList list;
    std::vector<const SceneCamera*> cameras;
    for (const auto& root : engine.world().AllRootObjects()) {
        const auto* top = root.Get();
        if (!top || !top->activeInHierarchy()) continue;
        for (const auto& found : top->GetComponentsInChildren<SceneCamera>(false)) {
            if (const auto* camera = found.Get(); camera && camera->enabled()) cameras.push_back(camera);
        }
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const SceneCamera* a, const SceneCamera* b) { return a->depth < b->depth; });
    for (const auto* camera : cameras) AddCameraView(engine, *camera, list);
    AddCanvases(engine, list);
    return list;
}

}  // namespace platform::window
