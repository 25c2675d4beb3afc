/*
 * Exercises the object tree through a real Engine: lookup of components and objects, the life of
 * Ref handles, destruction, cloning and reparenting. Small component types defined here carry
 * labels or record what happened to them, so that a test can tell which instance it was given and
 * in what order things ran. Destruction is requested on the world and takes effect when
 * engine.Step finishes the frame, so the tests look at handles on both sides of that call. Objects
 * made by CreateDetached stay outside the world until they are parented under a live object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace platform {
namespace {

// The label survives cloning and identifies which marker a lookup returned.
class Marker : public Cloneable<Marker> {
  public:
    Marker() = default;
    explicit Marker(std::string l) : label(std::move(l)) {}
    std::string label;
};

class OtherMarker : public Cloneable<OtherMarker> {};

// A component pointing at another object: the copy must point into the copy's tree.
class Pointer : public Cloneable<Pointer> {
  public:
    Ref<GameObject> target;
    Ref<Marker> marker;
    // Stays 0 on a detached template and reaches 1 on a live copy, so it shows both a missing and
    // a repeated Awake.
    int awakeCount = 0;
    // Awake stores the value injected had at that moment. Checking injected afterwards would not
    // tell whether the hook ran before or after Awake.
    bool injectedBeforeAwake = false;
    bool injected = false;
    void Awake() override {
        ++awakeCount;
        injectedBeforeAwake = injected;
    }
    // Called on the copy with the map from originals to copies. A component that holds Refs must
    // pass each one here, or its copy keeps pointing into the original tree.
    void RemapReferences(const ObjectRemap& remap) override {
        remap.Remap(target);
        remap.Remap(marker);
    }
};

// Derives from Component directly, without Cloneable, so Instantiate has no way to copy it.
class NotCopyable : public Component {};

// Turns handles into their labels so that one comparison checks both membership and order.
std::vector<std::string> Labels(const std::vector<Ref<Marker>>& markers) {
    std::vector<std::string> labels;
    for (const auto& marker : markers) labels.push_back(marker->label);
    return labels;
}

// Each test gets its own Engine, so objects, tags and names from one test cannot be found by
// another.
struct GameObjectTest : ::testing::Test {
    Engine engine;

    // root(r) -> a(a1, a2) -> a.x(ax); root -> b(b, inactive) -> b.y(by); root -> c(c)
    Ref<GameObject> BuildTree() {
        auto root = engine.world().CreateGameObject("Root");
        root->AddComponent<Marker>("r");
        auto a = engine.world().CreateGameObject("A", root);
        a->AddComponent<Marker>("a1");
        a->AddComponent<Marker>("a2");
        engine.world().CreateGameObject("X", a)->AddComponent<Marker>("ax");
        auto b = engine.world().CreateGameObject("B", root);
        b->AddComponent<Marker>("b");
        engine.world().CreateGameObject("Y", b)->AddComponent<Marker>("by");
        // Switched off after its components and child are in place. Y keeps its own active flag
        // and is inactive through its parent.
        b->SetActive(false);
        engine.world().CreateGameObject("C", root)->AddComponent<Marker>("c");
        return root;
    }
};

TEST_F(GameObjectTest, ComponentsInChildrenArePreOrderSelfFirstAndFilterInactive) {
    const auto root = BuildTree();
    // Both b and by are missing: the inactive B hides its whole branch, while c, which comes after
    // it, is still reached.
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Marker>()),
              (std::vector<std::string>{"r", "a1", "a2", "ax", "c"}));
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Marker>(true)),
              (std::vector<std::string>{"r", "a1", "a2", "ax", "b", "by", "c"}));
    // FindChild reaches inactive children, unlike the world's Find, so tests use it to get hold of
    // B and Y.
    const auto b = root->FindChild("B");
    EXPECT_TRUE(b->GetComponentsInChildren<Marker>().empty());  // an inactive start finds nothing
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->label, "r");
    EXPECT_EQ(root->GetComponent<Marker>()->label, "r");
    EXPECT_EQ(root->FindChild("A")->GetComponents<Marker>().size(), 2u);
    EXPECT_EQ(root->GetComponent<OtherMarker>(), nullptr);
}

TEST_F(GameObjectTest, ComponentInParentIsTheNearestAtOrAbove) {
    const auto root = BuildTree();
    const auto x = root->FindChild("A/X");
    EXPECT_EQ(x->GetComponentInParent<Marker>()->label, "ax");
    x->AddComponent<OtherMarker>();
    root->AddComponent<OtherMarker>();
    // Both x and root carry an OtherMarker at this point, so the search must stop at the starting
    // object.
    EXPECT_EQ(x->GetComponentInParent<OtherMarker>(), x->GetComponent<OtherMarker>());
    const auto b = root->FindChild("B");
    b->AddComponent<OtherMarker>();
    const auto y = root->FindChild("B/Y");
    // Inactive objects on the way up are passed over unless asked for.
    EXPECT_EQ(y->GetComponentInParent<OtherMarker>(), root->GetComponent<OtherMarker>());
    EXPECT_EQ(y->GetComponentInParent<OtherMarker>(true), b->GetComponent<OtherMarker>());
    // The starting object counts as well: with inactive ones included, Y's own marker comes before
    // B's.
    EXPECT_EQ(y->GetComponentInParent<Marker>(true)->label, "by");
}

TEST_F(GameObjectTest, FindLooksForActiveObjectsByNamePathOrTag) {
    const auto root = BuildTree();
    // The tag goes on one active and one inactive object, so the count of 1 below shows that the
    // inactive Y was left out.
    root->FindChild("C")->SetTag("Player");
    root->FindChild("B/Y")->SetTag("Player");
    EXPECT_EQ(engine.world().Find("X"), root->FindChild("A/X"));
    EXPECT_EQ(engine.world().Find("Root/A/X"), root->FindChild("A/X"));
    EXPECT_EQ(engine.world().Find("/Root"), root);
    EXPECT_EQ(engine.world().Find("Y"), nullptr);
    // The full path is right, yet nothing is found because B is inactive.
    EXPECT_EQ(engine.world().Find("Root/B/Y"), nullptr);
    EXPECT_EQ(engine.world().FindWithTag("Player"), root->FindChild("C"));
    EXPECT_EQ(engine.world().FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(engine.world().FindObjectOfType<Marker>()->label, "r");
}

TEST_F(GameObjectTest, RefsStayValidUntilTheEndOfTheFrameOfDestroy) {
    const auto root = BuildTree();
    Ref<GameObject> objectRef = root->FindChild("A");
    Ref<Marker> childComponent = root->FindChild("A/X")->GetComponent<Marker>();
    Ref<Marker> single = root->FindChild("C")->GetComponent<Marker>();
    engine.world().Destroy(*root->FindChild("A"));
    // Destroys a component alone; its object C must outlive it, as the last check shows.
    engine.world().Destroy(*single.Get());
    // Destroy only marks the targets, so code later in the same frame can still use its handles.
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(childComponent);
    EXPECT_TRUE(single);
    // The frame's end carries out the pending destroys, after which the handles read null.
    engine.Step(0.1f);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(childComponent);  // destroying an object destroys its subtree
    EXPECT_FALSE(single);
    EXPECT_EQ(root->FindChild("A"), nullptr);
    EXPECT_EQ(root->FindChild("C")->GetComponent<Marker>(), nullptr);
}

TEST_F(GameObjectTest, RefReadsNullForADestroyedObjectThatIsStillHeld) {
    const Ref<GameObject> ref = engine.world().CreateGameObject("Held");
    const auto held = ref.weak().lock();  // memory kept past the end of the frame
    engine.world().Destroy(*held);
    engine.Step(0.1f);
    EXPECT_TRUE(held->IsDestroyed());
    // The shared pointer still holds the memory, so an expired weak reference alone could not give
    // this answer; the handle must also notice the destroyed state.
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

struct Shape {
    virtual ~Shape() = default;
};
// Shape is a second base, so a Ref<Shape> holds an address that may differ from the component's
// own.
class ShapeComponent : public Component, public Shape {};
struct Base {
    virtual ~Base() = default;
};
// Converting a Derived pointer to a virtual base reads the object itself, which is why a handle
// may not do it once the target is gone.
struct Derived : virtual Base {};

// A handle keeps its target's pointer and Object beside the weak reference: reads through an interface,
// copies and conversions (a virtual base too) must still see the target's end, and a conversion made after
// the end must not look at the freed memory (the sanitizer build checks).
TEST_F(GameObjectTest, HandlesThroughInterfacesAndConversionsReadNullOnceTheTargetEnds) {
    const auto object = engine.world().CreateGameObject("Shaped");
    const Ref<ShapeComponent> component = object->AddComponent<ShapeComponent>();
    const Ref<Shape> shape = component;
    const Ref<Shape> copy = shape;
    EXPECT_EQ(shape.Get(), static_cast<Shape*>(component.Get()));
    // The lock is a temporary that ends with this statement. Kept in a variable, it would hold the
    // component's memory past the Step below.
    EXPECT_TRUE(copy.Lock());
    engine.world().Destroy(*object);
    EXPECT_TRUE(shape);  // until the end of the frame
    engine.Step(0.1f);
    for (const Ref<Shape>* ref : {&shape, &copy}) {
        EXPECT_EQ(ref->Get(), nullptr);
        EXPECT_FALSE(ref->Lock());
    }
    // This conversion starts after the target's end, unlike shape and copy, which were converted
    // while it lived.
    EXPECT_EQ(Ref<Shape>(component).Get(), nullptr);

    // A plain shared object that is no engine type: here the end comes when its last owner lets
    // go, with no Destroy or Step involved.
    auto derived = std::make_shared<Derived>();
    const Ref<Derived> held = derived;
    EXPECT_EQ(Ref<Base>(held).Get(), static_cast<Base*>(derived.get()));
    Ref<Base> reset = held;
    // Clears this handle alone; held still refers to the object until derived is reset.
    reset.Reset();
    EXPECT_EQ(reset.Get(), nullptr);
    derived.reset();
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(Ref<Base>(held).Get(), nullptr);
}

// Ownership stays with the tree: a Ref hands out plain pointers, and a lock cannot be kept past its scope.
static_assert(std::is_same_v<decltype(std::declval<const Ref<Marker>&>().Get()), Marker*>);
static_assert(std::is_same_v<decltype(std::declval<const Ref<Marker>&>().operator->()), Marker*>);
// With neither copy nor move, a lock can be returned straight into a local but not stored in a
// container or handed on.
static_assert(!std::is_copy_constructible_v<RefLock<Marker>> &&
              !std::is_move_constructible_v<RefLock<Marker>>);

TEST_F(GameObjectTest, ADestroyedObjectIsNotReparentedAndTakesNoComponent) {
    const auto live = engine.world().CreateGameObject("Live");
    const auto other = engine.world().CreateGameObject("Other");
    const Ref<GameObject> doomed = engine.world().CreateGameObject("Doomed", other);
    const auto held = doomed.Lock();  // memory kept past the end of the frame
    engine.world().Destroy(*held);
    engine.Step(0.1f);
    ASSERT_TRUE(held->IsDestroyed());
    EXPECT_EQ(other->childCount(), 0u);

    LogCapture log;
    EXPECT_FALSE(held->SetParent(live));
    // Moving to no parent is refused as well, so a destroyed object cannot come back as a root.
    EXPECT_FALSE(held->SetParent(nullptr));
    EXPECT_EQ(live->childCount(), 0u);
    EXPECT_EQ(log.Count("#Objects# Cannot move 'Doomed': it is destroyed"), 2);

    const std::size_t components = held->componentCount();
    EXPECT_FALSE(held->AddComponent<Pointer>());
    EXPECT_FALSE(held->AttachComponent(std::make_shared<Marker>("late")));
    EXPECT_EQ(held->componentCount(), components);
    // The message names the component's type, so the exact match finds the Marker refusal and not
    // the Pointer one.
    EXPECT_EQ(
        log.Count("#Objects# Component platform::(anonymous namespace)::Marker not added to 'Doomed': the "
                  "object is destroyed"),
        1);
    // Two refused moves and two refused components.
    EXPECT_EQ(log.Count(LogType::Error), 4);
}

TEST_F(GameObjectTest, InstantiateCopiesTheTreeRemapsInnerReferencesAndInjectsBeforeAwake) {
    auto outside = engine.world().CreateGameObject("Outside");
    auto original = GameObject::CreateDetached("Template");
    original->SetTag("Enemy");
    original->SetLayer(3);
    original->transform().SetLocalPosition({1, 2, 3});
    auto child = GameObject::CreateDetached("Child");
    // Both objects are detached here, so building the template's tree wakes nothing.
    child->SetParent(original, false);
    child->AddComponent<Marker>("m");
    auto pointer = original->AddComponent<Pointer>();
    pointer->target = child;
    pointer->marker = child->GetComponent<Marker>();
    auto outsidePointer = original->AddComponent<Pointer>();
    // Refers outside the template's tree, so the copy must keep this target as it is, while the
    // first Pointer's target is swapped for the copied child.
    outsidePointer->target = outside;
    EXPECT_EQ(pointer->awakeCount, 0);  // detached templates never wake

    std::vector<std::string> injected;
    auto parent = engine.world().CreateGameObject("Parent");
    // The hook gets each copied component before Awake runs, which is the time to hand over
    // dependencies that Awake relies on.
    const auto copy = engine.world().Instantiate(*original, parent, [&](Component& component) {
        injected.push_back(component.TypeName());
        if (auto* p = dynamic_cast<Pointer*>(&component)) p->injected = true;
    });

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Template(Clone)");
    EXPECT_EQ(copy->FindChild("Child")->name(), "Child");
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 3);
    EXPECT_EQ(copy->transform().localPosition(), (Vector3{1, 2, 3}));
    // Two Pointers on the root and one Marker on the child; the transform is not passed to the
    // hook.
    EXPECT_EQ(injected.size(), 3u);
    const auto pointers = copy->GetComponents<Pointer>();
    ASSERT_EQ(pointers.size(), 2u);
    // Compared by identity: the copy's own child, not the template's.
    EXPECT_EQ(pointers[0]->target.Get(), copy->FindChild("Child"));
    EXPECT_EQ(pointers[0]->marker.Get(), copy->FindChild("Child")->GetComponent<Marker>());
    EXPECT_EQ(pointers[1]->target.Get(), outside);
    EXPECT_EQ(pointers[0]->awakeCount, 1);
    EXPECT_TRUE(pointers[0]->injectedBeforeAwake);
    EXPECT_EQ(pointer->target.Get(), child.get());  // the template is untouched
}

TEST_F(GameObjectTest, InstantiateOfAComponentAnswersItsCopyAndSkipsUncopyableOnes) {
    LogCapture log;
    auto original = engine.world().CreateGameObject("Live");
    original->AddComponent<NotCopyable>();
    auto marker = original->AddComponent<Marker>("x");
    // Instantiating a component clones its whole object and answers the matching component of the
    // clone.
    const auto copy = engine.world().Instantiate(*marker);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, marker);
    EXPECT_EQ(copy->label, "x");
    EXPECT_EQ(copy->gameObject()->name(), "Live(Clone)");
    // The Marker alone is counted: NotCopyable was left behind with one error, and the clone went
    // ahead.
    EXPECT_EQ(copy->gameObject()->componentCount(), 1u);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(engine.world().Find("Live(Clone)"), copy->gameObject());
}

TEST_F(GameObjectTest, SetParentRefusesCyclesAndKeepsWorldPositionWhenAsked) {
    LogCapture log;
    auto a = engine.world().CreateGameObject("A");
    auto b = engine.world().CreateGameObject("B", a);
    // b is already below a, so this would close a loop. An object as its own parent is the
    // shortest such loop and is refused too.
    EXPECT_FALSE(a->SetParent(b));
    EXPECT_FALSE(a->SetParent(a));
    EXPECT_EQ(log.Count(LogType::Error), 2);

    auto holder = engine.world().CreateGameObject("Holder");
    holder->transform().SetLocalPosition({10, 0, 0});
    holder->transform().SetLocalScale({2, 2, 2});
    auto moved = engine.world().CreateGameObject("Moved");
    moved->transform().SetLocalPosition({4, 0, 0});
    ASSERT_TRUE(moved->SetParent(holder, true));
    EXPECT_EQ(moved->transform().position(), (Vector3{4, 0, 0}));
    // The local value is solved from the holder: (4 - 10) / 2 = -3. The local scale likewise
    // becomes 0.5, so that 0.5 * 2 keeps the world scale at 1.
    EXPECT_EQ(moved->transform().localPosition(), (Vector3{-3, 0, 0}));
    EXPECT_EQ(moved->transform().lossyScale(), (Vector3{1, 1, 1}));
    ASSERT_TRUE(moved->SetParent(nullptr, false));
    // Without keeping the world position, the local -3 is left alone and becomes the world value
    // once there is no parent.
    EXPECT_EQ(moved->transform().position(), (Vector3{-3, 0, 0}));
    EXPECT_EQ(moved->path(), "Moved");
    EXPECT_EQ(b->path(), "A/B");
}

TEST_F(GameObjectTest, AComponentWithoutAnOwnerAnswersNone) {
    const auto loose = std::make_shared<Marker>("loose");  // made, never attached
    auto owner = GameObject::CreateDetached("Owner");
    // The lock is built in place from the returned temporary, which works although it cannot be
    // moved. It keeps the component's memory when the owner goes.
    const auto orphan = owner->AddComponent<Marker>("orphan").Lock();  // kept after its owner went
    owner.reset();
    for (const Component* component : std::vector<const Component*>{loose.get(), orphan.get()}) {
        EXPECT_EQ(component->transform(), nullptr);
        EXPECT_FALSE(component->gameObject());
        EXPECT_EQ(component->name(), "");
        EXPECT_FALSE(component->GetComponent<Marker>());
        EXPECT_TRUE(component->GetComponentsInChildren<Marker>(true).empty());
        EXPECT_FALSE(component->isActiveAndEnabled());
        EXPECT_EQ(component->GetWorld(), nullptr);
    }
}

TEST_F(GameObjectTest, DetachedObjectJoinsTheSceneWhenParentedUnderALiveOne) {
    auto detached = GameObject::CreateDetached("Loose");
    auto pointer = detached->AddComponent<Pointer>();
    EXPECT_FALSE(detached->isLive());
    detached->SetParent(engine.world().CreateGameObject("Anchor"));
    EXPECT_TRUE(detached->isLive());
    // Awake was held back while detached and runs as the object goes live, inside SetParent and
    // without a Step.
    EXPECT_EQ(pointer->awakeCount, 1);
    EXPECT_EQ(engine.world().Find("Anchor/Loose"), detached);
}

}  // namespace
}  // namespace platform
