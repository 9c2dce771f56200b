/*
 * Builds small object trees and checks what the hierarchy helpers find, in which order, and what
 * they pass over. The searches return pointers, so most results are compared by address with the
 * component or object put into the tree, and a miss is a null pointer. The fixture gathers the
 * engine's warnings, because a sibling search also reports why it found nothing. The last test
 * uses the same trees to see how far an injection reaches.
 */
#include <gtest/gtest.h>

#include "engine/inject/container.h"
#include "engine/inject/injectable.h"
#include "engine/inject/object_context.h"
#include "engine/scene/object.h"
#include "foundation/kit/kit_fixture.h"
#include "foundation/utilities/hierarchy/find_component_helper.h"
#include "foundation/utilities/hierarchy/injector.h"
#include "foundation/utilities/hierarchy/object_extensions.h"
#include "foundation/utilities/hierarchy/transform_extensions.h"

namespace Lumiro::Utilites {
namespace {

class Marker : public engine::Component {};
// Derives from Marker so that the tests can show that a search for the base type also finds a
// derived component.
class SpecialMarker final : public Marker {};

struct HierarchyTest : Brindle::testing_support::EngineFixture {
    std::vector<std::string> warnings;
    HierarchyTest() {
        engine.GetLog().SetEchoLevel(engine::LogKind::Exception);
        // The listener gets warnings even though the echo level is set to Exception; the sibling
        // test compares the collected texts.
        engine.GetLog().AddListener([this](engine::LogKind kind, std::string_view m) {
            if (kind == engine::LogKind::Warning) warnings.emplace_back(m);
        });
    }
    engine::Object& Root(const char* name) { return world.ActiveScene().CreateObject(name); }
};

TEST_F(HierarchyTest, TagSearchGoesDeepIntoTheFirstChildBeforeTheSecond) {
    engine::Object& level = Root("level");
    engine::Object& first = level.CreateChild("first");
    engine::Object& deep = first.CreateChild("middle").CreateChild("deep");
    deep.SetTag("Spawn");
    level.CreateChild("second").SetTag("Spawn");
    level.SetTag("Spawn");
    // Three objects below carry the tag. The level itself is the start and is skipped, and "deep"
    // wins over "second" although it lies three steps down, because the first child's branch is
    // searched to its end first.
    EXPECT_EQ(FindComponentHelper::FindChildWithTagRecursive(level, "Spawn"), &deep);
    // The start carries the tag itself but has no children, so there is no match.
    EXPECT_EQ(FindComponentHelper::FindChildWithTagRecursive(deep, "Spawn"), nullptr);
}

TEST_F(HierarchyTest, ParentAndSiblingSearchesSkipTheStartingObject) {
    engine::Object& root = Root("root");
    root.Add<SpecialMarker>();
    engine::Object& middle = root.CreateChild("middle");
    engine::Object& child = middle.CreateChild("child");
    child.Add<Marker>();
    // The child's own Marker is skipped and "middle" has none, so the search climbs to the root,
    // whose SpecialMarker counts as a Marker.
    EXPECT_EQ(FindComponentHelper::FindComponentInParents<Marker>(child), root.Get<Marker>());
    EXPECT_EQ(FindComponentHelper::FindComponentInParents<Marker>(root), nullptr);

    engine::Object& a = middle.CreateChild("a");
    a.CreateChild("below").Add<Marker>();  // below a sibling does not count
    engine::Object& b = middle.CreateChild("b");
    b.Add<Marker>();
    EXPECT_EQ(FindComponentHelper::FindSibling<Marker>(child), b.Get<Marker>());
    // Covers the failed parent search above too: it returns null without a warning.
    EXPECT_TRUE(warnings.empty());
    // From "b" the siblings are "child" and then "a"; the first of them has the Marker.
    EXPECT_EQ(FindComponentHelper::FindSibling<Marker>(b), child.Get<Marker>());
    // Siblings exist here but none has the type, which gives the first warning; the root in the
    // next check has no parent at all, which gives the second.
    EXPECT_EQ(FindComponentHelper::FindSibling<SpecialMarker>(child), nullptr);
    EXPECT_EQ(FindComponentHelper::FindSibling<Marker>(root), nullptr);
    EXPECT_EQ(warnings, (std::vector<std::string>{"No sibling with the specified component found.",
                                                  "The object has no parent, no siblings found."}));
}

TEST_F(HierarchyTest, SceneSearchesIncludeInactiveObjectsInTreeOrder) {
    engine::Object& first = Root("first");
    first.CreateChild("hidden").Add<Marker>();
    first.Child(0).SetActive(false);
    engine::Object& second = Root("second");
    auto& onRoot = second.Add<SpecialMarker>();
    auto all = FindComponentHelper::GetAllObjectsInCurrentScene<Marker>(world.ActiveScene());
    // An assertion that stops the test, since the next lines index both elements.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], first.Child(0).Get<Marker>());
    EXPECT_EQ(all[1], &onRoot);
    // The Marker under "first" is not on a root object, so the roots search passes it by and
    // reaches "second".
    EXPECT_EQ(FindComponentHelper::FindOnSceneRoots<Marker>(world.ActiveScene()), &onRoot);
    EXPECT_EQ(FindComponentHelper::FindOnSceneRoots<SpecialMarker>(world.ActiveScene()), &onRoot);
}

TEST_F(HierarchyTest, DescendantsComeInPreOrderAndTheWalkReadsTheLiveTree) {
    engine::Object& parent = Root("parent");
    engine::Object& a = parent.CreateChild("A");
    a.CreateChild("A1");
    parent.CreateChild("B");
    std::vector<std::string> names;
    for (engine::Object& o : TransformExtensions::GetAllChildrenRecursively(parent)) {
        names.push_back(o.Name());
        // The walk stands on "A1" when "C" is added, with "B" still to come. A list of descendants
        // gathered before the loop would end at "B".
        if (o.Name() == "A1") parent.CreateChild("C");  // added during the walk: still reached
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "B", "C"}));
    // "A1" is a leaf. Its range is empty because the starting object is not part of its own
    // descendants.
    EXPECT_EQ(TransformExtensions::GetAllChildrenRecursively(a.Child(0)).begin(),
              TransformExtensions::GetAllChildrenRecursively(a.Child(0)).end());
}

TEST_F(HierarchyTest, TrySetEnabledStateSwitchesComponentsOnly) {
    auto& marker = Root("o").Add<Marker>();
    EXPECT_TRUE(ObjectExtensions::TrySetEnabledState(marker, false));
    EXPECT_FALSE(marker.Enabled());
    // Has a field that looks like a switch but is no component, so the call must return false and
    // leave the field as it was.
    struct Plain {
        bool enabled = true;
    } plain;
    EXPECT_FALSE(ObjectExtensions::TrySetEnabledState(plain, false));
    EXPECT_TRUE(plain.enabled);
}

struct Paw {
    int size = 3;
};
class NeedsPaw final : public engine::Component, public engine::Injectable {
public:
    // Keeps the address of the resolved object; a null pointer afterwards means that no injection
    // reached this component.
    void Inject(engine::Resolver& r) override { paw = &r.Get<Paw>(); }
    Paw* paw = nullptr;
};

TEST_F(HierarchyTest, TheInjectorPrefersAnObjectContextBelowTheObject) {
    Paw paw;
    engine::Container container;
    // Binds this very object, which lets the checks below compare addresses instead of values.
    container.BindInstance(paw);

    engine::Object& plain = Root("plain");
    auto& direct = plain.CreateChild("child").Add<NeedsPaw>();
    Injector(container).InjectInto(plain);
    // With no context in the tree, the injection goes down from the given object and reaches its
    // child.
    EXPECT_EQ(direct.paw, &paw);

    engine::Object& character = Root("character");
    auto& outside = character.Add<NeedsPaw>();
    engine::Object& body = character.CreateChild("body");
    // The context sits one level below the object that is passed to the injector, so the injection
    // starts here and covers "paw" but not the component on "character".
    body.Add<engine::ObjectContext>();
    auto& inside = body.CreateChild("paw").Add<NeedsPaw>();
    Injector(container).InjectInto(character);
    EXPECT_EQ(inside.paw, &paw);
    EXPECT_EQ(outside.paw, nullptr);  // only the context's object was injected
}

}  // namespace
}  // namespace Lumiro::Utilites
