/*
 * Moves, shows and hides the two tutorial pointers, spreading each change over a tween sequence on
 * the pointer's own world. Both services start with their pointer inactive, activate it on show
 * and deactivate it on hide. The pointers are held as references and looked up again inside each
 * callback, since one may be destroyed while a sequence waits. The world pointer also reports the
 * end of a sequence through onFinished, which the actions use to finish.
 */
#include "salon/game/tutorials/pointers/PointerServices.h"

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"

namespace salon::game::tutorials {

namespace {

// A sequence tagged for the pointers on the object's world, or none (logged) off a live world.
std::shared_ptr<platform::tween::Sequence> Sequence(const platform::Component& owner) {
    // Callers must check for null, and one that owes its caller an onFinished has to call it
    // itself in that case.
    const auto* object = owner.gameObject().Get();
    auto* tweens = object && object->GetWorld() ? object->GetWorld()->tweens() : nullptr;
    if (!tweens) {
        platform::Log::Error("#Tutorial# The tutorial pointer has no tweens to run on");
        return nullptr;
    }
    auto sequence = tweens->CreateSequence();
    sequence->SetId(std::string(kPointerTweenId));
    return sequence;
}

void SetActive(const platform::Component& component, bool active) {
    if (auto* object = component.gameObject().Get()) object->SetActive(active);
}

// A visible hand hides, waits and comes back at the new place (the second call finds it hidden).
void ShowAt(const platform::Ref<ScreenPointer>& pointer, platform::Vector2 point) {
    auto* live = pointer.Get();
    if (!live) return;
    if (!live->IsVisible()) {
        live->ShowAt(point);
        return;
    }
    const auto sequence = Sequence(*live);
    if (!sequence) return;
    sequence->AppendCallback([pointer] {
        if (auto* p = pointer.Get()) p->SetVisible(false);
    });
    sequence->AppendInterval(ScreenPointer::MOVE_PAUSE);
    sequence->AppendCallback([pointer, point] { ShowAt(pointer, point); });
}

}  // namespace

ScreenPointerService::ScreenPointerService(platform::Ref<ScreenPointer> pointer)
    : pointer_(std::move(pointer)) {
    if (auto* live = pointer_.Get()) {
        live->Initialize();
        SetActive(*live, false);
    }
}

void ScreenPointerService::ShowScreenPointer(const platform::GameObject& element, platform::Vector2 offset) {
    auto* live = pointer_.Get();
    if (!live) return;
    SetActive(*live, true);
    const auto point = live->CanvasPointOf(element);
    if (!point) {
        platform::Log::Error("#Tutorial# " + element.name() + " is on no canvas; the pointer stays");
        return;
    }
    // The offset is in the same canvas space as the point: (100, 40) with (0, -20) places the hand
    // at (100, 20).
    ShowAt(pointer_, *point + offset);
}

void ScreenPointerService::HideScreenPointer() {
    auto* live = pointer_.Get();
    if (!live) return;
    const auto sequence = Sequence(*live);
    if (!sequence) return;
    sequence->AppendCallback([pointer = pointer_] {
        if (auto* p = pointer.Get()) {
            SetActive(*p, false);
            // Clearing visibility here lets the next show place the hand directly instead of
            // hiding it and pausing first.
            p->SetVisible(false);
        }
    });
}

WorldPointerService::WorldPointerService(platform::Ref<WorldPointer> pointer) : pointer_(std::move(pointer)) {
    if (auto* live = pointer_.Get()) SetActive(*live, false);
}

// Without a pointer or tweens, onFinished runs before this method returns, so callers must be
// ready for that.
void WorldPointerService::ShowWorldPointer(platform::Vector3 worldPoint, std::function<void()> onFinished,
                                           float scaleFactor) {
    auto* live = pointer_.Get();
    if (!live) {
        if (onFinished) onFinished();
        return;
    }
    SetActive(*live, true);
    // The scale has to be saved before MoveAndScale changes it, because HideWorldPointer restores
    // it.
    live->RememberScale();
    const auto sequence = Sequence(*live);
    if (!sequence) {
        if (onFinished) onFinished();
        return;
    }
    sequence->AppendCallback([pointer = pointer_, worldPoint, scaleFactor] {
        if (auto* p = pointer.Get()) {
            p->MoveAndScale(worldPoint, scaleFactor);
            p->SetVisible(true);
        }
    });
    sequence->AppendInterval(WorldPointer::SEQUENCE_SECONDS);
    // Does not look at the pointer, so the caller is told even if the pointer was destroyed during
    // the wait.
    sequence->AppendCallback([onFinished = std::move(onFinished)] {
        if (onFinished) onFinished();
    });
}

// The marker turns invisible first and its object is deactivated only after the wait, just before
// onFinished runs. With nothing to hide, onFinished runs at once.
void WorldPointerService::HideWorldPointer(std::function<void()> onFinished) {
    auto* live = pointer_.Get();
    const auto sequence = live ? Sequence(*live) : nullptr;
    if (!sequence) {
        if (onFinished) onFinished();
        return;
    }
    sequence->AppendCallback([pointer = pointer_] {
        if (auto* p = pointer.Get()) {
            p->RestoreScale();
            p->SetVisible(false);
        }
    });
    sequence->AppendInterval(WorldPointer::SEQUENCE_SECONDS);
    sequence->AppendCallback([pointer = pointer_, onFinished = std::move(onFinished)] {
        if (auto* p = pointer.Get()) SetActive(*p, false);
        if (onFinished) onFinished();
    });
}

// Acts immediately instead of joining a sequence, and does nothing without a pointer.
void WorldPointerService::PlayAnimation(std::string_view name) {
    if (auto* live = pointer_.Get()) live->PlayAnimation(name);
}

}  // namespace salon::game::tutorials
