// Every component type of the game's component list: its type name is the name it is registered under, and
// a copy made by Instantiate points every described reference into the copy, not at the template.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/salon/DormantComponents.h"
#include "core/wiring/KernelComponents.h"
#include "core/wiring/MvcComponents.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/wiring/GameComponents.h"
#include "salon/ui/wiring/UiComponents.h"

namespace {

using platform::Component;
using platform::ComponentRegistry;
using platform::GameObject;
using platform::Object;

// Both tests walk the registry filled here, so a component list that is not registered in this
// function goes unchecked.
void RegisterEverything(ComponentRegistry& registry) {
    core::wiring::RegisterKernelComponents(registry);
    salon::game::RegisterGameComponents(registry, std::make_shared<platform::fsm::MachineLibrary>());
    core::wiring::RegisterMvcComponents(registry);
    app::salon::RegisterDormantComponents(registry);
    salon::ui::RegisterUiComponents(registry);
}

// Passes each visited slot on to a function, so that a test can fill slots in one pass and inspect
// them in another. Set onSlot before use, as calling an empty std::function throws.
class CollectSlots final : public platform::ReferenceSlotSink {
  public:
    std::function<void(const std::string&, platform::ReferenceSlot&)> onSlot;
    void OnSlot(const std::string& key, platform::ReferenceSlot& slot) override { onSlot(key, slot); }
};

// The root object a target belongs to (a component's object, or the object itself).
const GameObject* RootOf(const Object* target) {
    // A null target fails both casts and gives null, as does a component that is attached to no
    // object.
    const auto* object = dynamic_cast<const GameObject*>(target);
    if (!object) {
        const auto* component = dynamic_cast<const Component*>(target);
        object = component ? component->gameObject().Get() : nullptr;
    }
    while (object && object->parent()) object = object->parent().Get();
    return object;
}

struct ComponentDescriptionsTest : ::testing::Test {
    platform::LogCapture capture;
    platform::Engine engine;
    // Initialised from the engine, so it has to stay declared after it.
    ComponentRegistry& registry = engine.scenes().componentRegistry();

    void SetUp() override { RegisterEverything(registry); }

    // A child of `root` holding something `slot` accepts: the child itself, or a registered component that
    // can be copied (a reference to one that cannot has nothing to point at in the copy).
    std::shared_ptr<Object> TargetFor(platform::ReferenceSlot& slot, const std::shared_ptr<GameObject>& root,
                                      const std::string& key) {
        // The child hangs under the template's root so that Instantiate copies it along with the
        // component that refers to it.
        auto child = GameObject::CreateDetached("Target " + key);
        child->SetParent(root, false);
        if (slot.Accepts(child)) return child;
        for (const auto& name : registry.Names()) {
            auto component = registry.Find(name)->create();
            // Each candidate is created anew and the first that fits is taken. One whose Clone
            // gives null is passed over, because the copied slot would have no counterpart to
            // refer to.
            if (!component || !slot.Accepts(component) || !component->Clone()) continue;
            child->AttachComponent(component);
            return component;
        }
        return nullptr;
    }
};

TEST_F(ComponentDescriptionsTest, EveryTypeNameIsItsRegisteredName) {
    for (const auto& name : registry.Names()) {
        const auto component = registry.Find(name)->create();
        ASSERT_NE(component, nullptr) << name;
        EXPECT_EQ(component->TypeName(), name);
    }
}

// Works in two passes for each type: fill every slot of a template with a target under its root,
// then instantiate the root and see where the copy's slots lead.
TEST_F(ComponentDescriptionsTest, AnInstantiatedCopyPointsEveryReferenceIntoTheCopy) {
    int checkedReferences = 0;
    for (const auto& name : registry.Names()) {
        const auto* entry = registry.Find(name);
        auto root = GameObject::CreateDetached("Template");
        auto component = entry->create();
        if (!component || !component->Clone()) continue;
        root->AttachComponent(component);

        CollectSlots fill;
        std::vector<std::string> keys;
        // Keys for which no copyable target was found; the second pass skips them, since their
        // slots were left as they were.
        std::set<std::string> uncopyable;
        fill.onSlot = [&](const std::string& key, platform::ReferenceSlot& slot) {
            const auto target = TargetFor(slot, root, key);
            if (!target) {
                uncopyable.insert(key);
                return;
            }
            slot.Set(target);
            // Reading the slot back confirms that it kept the target, so a later mismatch can be
            // blamed on the copying.
            ASSERT_EQ(slot.Target(), target.get()) << name << " \"" << key << "\"";
            keys.push_back(key);
        };
        entry->references(*component, fill);
        if (keys.empty()) continue;
        const auto checked = keys.size();

        const auto copy = engine.world().Instantiate(*root);
        ASSERT_NE(copy, nullptr) << name;
        // The component was attached to a freshly created template, and its copy is taken as the
        // first component of the new object.
        const auto copied = copy->components().front().Get();
        CollectSlots check;
        std::size_t index = 0;
        ASSERT_NE(copied, component.get()) << name;
        check.onSlot = [&](const std::string& key, platform::ReferenceSlot& slot) {
            if (uncopyable.count(key)) return;
            const auto target = slot.Target();
            ASSERT_NE(target, nullptr) << name << " \"" << key << "\"";
            // A slot filled with "Target x" under the template must now hold the copy's own child,
            // whose topmost parent is the copy. A reference that was carried over unchanged would
            // climb to the template's root instead.
            EXPECT_EQ(RootOf(target), copy.Get())
                << name << " \"" << key << "\" still points at the template";
            ++index;
            ++checkedReferences;
        };
        entry->references(*copied, check);
        // The copy must present as many fillable slots as the template: if three were filled,
        // three must be checked. This catches a slot that the second pass does not visit.
        EXPECT_EQ(index, checked) << name;
        // Removes the copy before the next type is tried, so copies do not pile up in the world.
        engine.world().Destroy(*copy);
    }
    // Types without copyable references are skipped above, so without this the test could pass
    // having checked nothing.
    EXPECT_GT(checkedReferences, 0);
}

}  // namespace
