/*
 * Drives interface input once per frame and answers selection and hit queries. OnEnable registers
 * a frame hook that calls Tick; Tick gathers the active raycasters, updates the modules, picks one
 * and lets it process, and OnDisable drops both hook and module. Raycasts made during Tick share
 * the list gathered at its start, while those made outside it gather their own. Both draw on a
 * cached list of the world's raycasters.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/IFrameHooks.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/ui/BaseInputModule.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerEventData.h"

namespace platform::ui {

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& selected) {
    BaseEventData data(RefTo<EventSystem>(*this));
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& selectedRef, BaseEventData& eventData) {
    const auto selected = selectedRef.Get();
    // A select or deselect handler that tries to change the selection arrives here again and is
    // turned away, which keeps the event pairs from nesting.
    if (selecting_) {
        Log::Error("#EventSystem# Attempting to select " +
                   (selected ? selected->name() : std::string("nothing")) +
                   " while already selecting an object");
        return;
    }
    const auto current = selected_.Get();
    if (selected == current) return;
    // An early return added between here and the reset would leave every later selection refused.
    selecting_ = true;
    ExecuteEvents::Execute(current, eventData, &IDeselectHandler::OnDeselect);
    selected_ = selected;
    ExecuteEvents::Execute(selected, eventData, &ISelectHandler::OnSelect);
    selecting_ = false;
}

const std::vector<Ref<GraphicRaycaster>>& EventSystem::KnownRaycasters(const World& world) const {
    // The version is compared only within the same world, since equal numbers from two worlds say
    // nothing about their raycasters.
    if (knownRaycastersWorld_ == &world && knownRaycastersVersion_ == world.structureVersion())
        return knownRaycasters_;
    knownRaycasters_.clear();
    for (const auto& rootRef : world.AllRootObjects()) {
        const auto root = rootRef.Get();
        if (!root) continue;
        for (auto& raycaster : root->GetComponentsInChildren<GraphicRaycaster>(true))
            knownRaycasters_.push_back(std::move(raycaster));
    }
    knownRaycastersWorld_ = &world;
    knownRaycastersVersion_ = world.structureVersion();
    return knownRaycasters_;
}

void EventSystem::CollectActiveRaycasters(std::vector<Ref<GraphicRaycaster>>& out) const {
    out.clear();
    const World* world = GetWorld();
    if (!world) return;
    for (const auto& ref : KnownRaycasters(*world)) {
        const auto raycaster = ref.Get();
        // Activity is tested at each call because the cached list also holds inactive raycasters;
        // switching one on or off needs no new gathering.
        if (raycaster && raycaster->isActiveAndEnabled()) out.push_back(ref);
    }
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // During a tick the frame's list, which only the tick itself changes (raycasts run no game code).
    std::vector<Ref<GraphicRaycaster>> collected;
    if (!inTick_) CollectActiveRaycasters(collected);
    for (const auto& ref : inTick_ ? frameRaycasters_ : collected) {
        if (const auto raycaster = ref.Get()) raycaster->Raycast(eventData, results);
    }
    // A hit on layer 1 with order 0 beats one on layer 0 with order 50, because order counts only
    // within a layer. The stable sort leaves full ties in the order the raycasters reported them.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    // Numbered after sorting, so index 0 is the topmost hit.
    for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto module = currentModule_.Get();
    return module && module->IsPointerOverGameObject(pointerId);
}

bool EventSystem::IsPointOverGameObject(Vector2 screenPoint) const {
    PointerEventData data;
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return !results.empty();
}

Ref<EventSystem> EventSystem::Current(const World& world) {
    for (const auto& rootRef : world.AllRootObjects()) {
        const auto root = rootRef.Get();
        if (!root) continue;
        for (auto& system : root->GetComponentsInChildren<EventSystem>()) {
            if (system->isActiveAndEnabled()) return system;
        }
    }
    return {};
}

bool EventSystem::IsPointOverInterface(const World& world, Vector2 screenPoint) {
    const auto system = Current(world).Get();
    return system && system->IsPointOverGameObject(screenPoint);
}

void EventSystem::OnEnable() {
    const World* world = GetWorld();
    IFrameHooks* hooks = world ? world->frameHooks() : nullptr;
    // An active hook is kept, as a second one would run Tick twice a frame.
    if (!hooks || frameHook_.IsActive()) return;
    const auto self = RefTo<EventSystem>(*this);
    frameHook_ = hooks->AddFrameHook(FramePhase::UiEvents, [self] {
        if (const auto system = self.Get()) system->Tick();
    });
}

void EventSystem::OnDisable() {
    frameHook_.Unsubscribe();
    // The module is told before it is forgotten. The next Tick after enabling then finds no
    // current module and activates its choice afresh.
    if (const auto module = currentModule_.Get()) module->DeactivateModule();
    currentModule_.Reset();
}

void EventSystem::Tick() {
    if (!isActiveAndEnabled()) return;
    // Resets the state on every way out, including the return below for a missing owner; otherwise
    // later raycasts would keep using this frame's list.
    struct TickScope {
        EventSystem& system;
        ~TickScope() {
            system.frameRaycasters_.clear();
            system.inTick_ = false;
        }
    } scope{*this};
    CollectActiveRaycasters(frameRaycasters_);
    inTick_ = true;
    std::vector<BaseInputModule*> modules;
    const auto owner = gameObject().Get();
    if (!owner) return;
    for (const auto& ref : owner->GetComponents<BaseInputModule>()) {
        if (auto* module = ref.Get(); module && module->isActiveAndEnabled()) modules.push_back(module);
    }
    for (const auto& module : modules) module->UpdateModule();

    const auto current = currentModule_.Get();
    BaseInputModule* chosen = nullptr;
    // Component order decides: if modules A and B both ask, A wins even while B is current. If
    // neither asks, B stays.
    for (const auto& module : modules) {
        if (module->IsModuleSupported() && module->ShouldActivateModule()) {
            chosen = module;
            break;
        }
    }
    // The current module is kept only if it is still among this frame's enabled ones.
    if (!chosen && current && std::find(modules.begin(), modules.end(), current) != modules.end())
        chosen = current;
    if (!chosen) {
        for (const auto& module : modules) {
            if (module->IsModuleSupported()) {
                chosen = module;
                break;
            }
        }
    }
    if (chosen != current) {
        // The old module shuts down before the new one starts, and currentModule_ already names
        // the new one when ActivateModule runs.
        if (current) current->DeactivateModule();
        currentModule_ = chosen;
        if (chosen) chosen->ActivateModule();
    }
    // The module chosen this frame already processes it: no press is lost to the switch.
    if (chosen) chosen->Process();
}

}  // namespace platform::ui
