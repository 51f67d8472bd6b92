/*
 * Checks objects and components in a scene: the order of their hooks, destruction at once or
 * later, scene changes, and placement under parents. A small component notes its hooks in a list
 * that outlives a single test, so the fixture empties it first and the tests drain or read it
 * after stepping frames. Placement is compared with hand-computed values and, in a long random
 * run, with matrices rebuilt from local values.
 */
#include "engine/async/time.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

#include <random>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

// Records its hooks, and runs `m_onFrame` every frame.
class Probe : public Component {
public:
    Action m_onFrame;
    // Must be set before the component is enabled, since OnEnable reads it; tests do so in the
    // setup callback of Instantiate, which runs ahead of the hooks.
    Signal<>* m_observed = nullptr;

private:
    void Note(std::string_view hook) { calls.push_back(fmt::format("{} {}", hook, Owner().Name())); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        if (m_observed) {
            Observe(*m_observed, [this] { Note("heard"); });
        }
    }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        if (m_onFrame) {
            m_onFrame();
        }
    }
};

const Template<Probe> PairTemplate("Outer", [](Object& root) {
    root.Add<Probe>();
    root.AddChild("Inner").Add<Probe>();
});

class Objects : public EngineTest {
protected:
    Objects() { calls.clear(); }
};

TEST_F(Objects, HooksRunInHierarchyOrder) {
    Object& outer = PairTemplate.Instantiate().Owner();
    EXPECT_THAT(TakeCalls(), ElementsAre("create Outer", "create Inner", "enable Outer", "enable Inner"));
    // Start waits for the first frame and runs once, so two frames yield one start per probe.
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("start Outer", "start Inner"));

    outer.Child(0).SetParent(&Object::Create("Elsewhere"));
    EXPECT_THAT(TakeCalls(), ElementsAre());
    Scenes::FindObject("Elsewhere/Inner")->SetParent(&outer);

    outer.DestroyNow();
    outer.DestroyNow();
    EXPECT_THAT(TakeCalls(), ElementsAre("disable Outer", "disable Inner", "destroy Outer", "destroy Inner"));
}

TEST_F(Objects, PrototypesAndInactiveCopiesGetNoHooks) {
    EXPECT_EQ(PairTemplate->Owner().ChildCount(), 1);
    // The callback switches the copy off before its hooks would run. Without a create hook there
    // is no destroy hook either.
    PairTemplate.Instantiate(nullptr, [](Object& root) { root.SetActive(false); }).Owner().Destroy();
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre());
    EXPECT_TRUE(Scenes::Roots().empty());
}

TEST_F(Objects, ADoomedChildCountsUntilTheUpdatesAreOver) {
    Object& parent = Object::Create("Parent");
    const Ref<Object> soon = parent.AddChild("Soon");
    const Ref<Object> later = parent.AddChild("Later");
    soon->Destroy();
    later->Destroy(0.5f);
    EXPECT_EQ(parent.ChildCount(), 2);

    Step();
    EXPECT_FALSE(soon);
    // The delay runs on scaled time: a second at scale 0 adds nothing, while 0.1 seconds at scale
    // 5 count as 0.5 and use up the delay.
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_TRUE(later);
    Time::SetScale(5);
    StepSeconds(0.1f);
    EXPECT_FALSE(later);
}

TEST_F(Objects, ObservingEndsWithDisabling) {
    Signal<> signal;
    Probe& probe = PairTemplate.Instantiate(nullptr, [&](Object& root) { root.Get<Probe>().m_observed = &signal; });
    probe.SetEnabled(false);
    signal.Raise();
    probe.SetEnabled(true);
    signal.Raise();
    // Had the first subscription survived disabling, the count would be 3: one from the first
    // raise and two from the second.
    EXPECT_EQ(std::ranges::count(calls, "heard Outer"), 1);
}

TEST_F(Objects, AComponentMayDestroyItselfInsideItsOwnSignalHandler) {
    Signal<> signal;
    Probe& probe = PairTemplate.Instantiate();
    signal.Subscribe(&probe, [&] {
        // Runs while the signal is being raised from the component's own OnFrame, so the object
        // must outlast this call for the next line to read its name.
        probe.Owner().DestroyNow();
        calls.push_back(probe.Owner().Name() + " is still readable");
    });
    probe.m_onFrame = [&] { signal.Raise(); };
    Step(2);
    EXPECT_EQ(calls.back(), "Outer is still readable");
}

TEST_F(Objects, AFailingHookIsLoggedAndTheFrameGoesOn) {
    int frames = 0;
    // Calling through an empty Ref throws. The error must stay with this probe, so that the second
    // one still gets its frame.
    PairTemplate.Instantiate().m_onFrame = [] { Ref<Object>()->Destroy(); };
    PairTemplate.Instantiate().m_onFrame = [&] { ++frames; };
    Step();
    EXPECT_EQ(frames, 1);
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Probe on Outer")));
}

TEST_F(Objects, ASceneMayBeReplacedFromInsideAnUpdate) {
    Scenes::Register("First",
                     [](Object& roots) { PairTemplate.Instantiate(roots).m_onFrame = [] { Scenes::Load("Second"); }; });
    Scenes::Register("Second", [](Object& roots) { roots.AddChild("Fresh").Add<Probe>(); });
    Object::Create("Kept").MakePersistent();
    Scenes::OnLoaded.Subscribe([](const std::string& name) { calls.push_back("loaded " + name); });

    // Index 0 is the scene registered first. One step covers both loads, as the first scene's
    // probe asks for the second in its first frame.
    const Task<> first = Scenes::Load(0);
    Step();

    EXPECT_TRUE(first.IsDone());
    EXPECT_THAT(std::span(calls).last(4),
                ElementsAre("destroy Inner", "create Fresh", "enable Fresh", "loaded Second"));
    EXPECT_EQ(Scenes::Roots().size(), 2u);
    EXPECT_TRUE(Scenes::FindObject("Kept"));
    EXPECT_THROW(Scenes::Load("Third"), std::invalid_argument);
}

TEST_F(Objects, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    Object& parent = Object::Create("Parent");
    parent.SetLocalPosition(Vec2(10, 0));
    parent.SetLocalRotation(Math::RotationZ(90));
    parent.SetLocalScale(2);
    Object& child = Object::Create("Child");
    child.SetLocalPosition(Vec2(1, 0));

    // In the parent's space the child lands at (0, 4.5): the offset (-9, 0) turned back by 90
    // degrees is (0, 9), halved by the scale of 2.
    child.SetParent(&parent, Keep::World);
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 0, 0)), 1e-4f);
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));

    // Without a Keep argument the local values stay, so (0, 4.5) becomes the world position.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 4.5f, 0)), 1e-4f);
    EXPECT_THROW(parent.SetParent(&parent.AddChild("Loop")), std::logic_error);
}

TEST_F(Objects, RectanglesFollowTheirAnchors) {
    RectTransform& parent = Object::Create("Parent").GetRect();
    RectTransform& bar = parent.Owner().AddChild("Bar").GetRect();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetOffsets({10, -30}, {-10, 0});

    parent.SetSize({400, 200});
    // The parent spans (-200, -100) to (200, 100). The bar hangs on its top edge: x runs from -200
    // + 10 to 200 - 10, y from 100 - 30 to 100.
    EXPECT_EQ(bar.WorldBounds(), (Rect{{-190, 70}, {190, 100}}));

    // The anchors meet the pivot's reference at the middle of the top edge, (0, 100), so a pivot
    // at (5, 90) is (5, -10) away from it.
    bar.Owner().SetPosition(Vec2(5, 90));
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(5, -10));
}

// The placement composed from the locals up the chain, without any cache.
Mat4 Uncached(const Object& object) {
    Mat4 local = glm::mat4_cast(object.LocalRotation());
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] *= object.LocalScale()[axis];
    }
    local[3] = Vec4(object.LocalPosition(), 1);
    return object.Parent() ? Uncached(*object.Parent()) * local : local;
}

// Moves, reads, reparenting and destruction in random order: a cached placement must never go stale.
TEST_F(Objects, CachedPlacementsFollowEveryMove) {
    std::mt19937 random(7);
    const auto pick = [&](std::vector<Ref<Object>>& objects) -> Object& {
        // Destroying an object also takes its descendants, so dead references are dropped before
        // choosing. The root is never destroyed, which keeps the list from running empty.
        std::erase_if(objects, [](const Ref<Object>& object) { return !object; });
        return *objects[random() % objects.size()];
    };
    std::vector<Ref<Object>> objects{Object::Create("Root")};
    for (int step = 0; step < 4000; ++step) {
        Object& object = pick(objects);
        const float amount = static_cast<float>(random() % 100) / 10;
        switch (random() % 8) {
        case 0:
        case 1: objects.emplace_back(object.AddChild("Child")); break;
        case 2: object.SetLocalPosition(Vec2(amount, -amount)); break;
        case 3: object.SetLocalRotation(Math::RotationZ(amount * 30)); break;
        // Stays between 1 and 1.99; a zero scale could not be undone when a move keeps the world
        // placement.
        case 4: object.SetLocalScale(1 + amount / 10); break;
        case 5:
            if (Object& parent = pick(objects); !parent.IsWithin(object)) {
                object.SetParent(&parent, random() % 2 ? Keep::World : Keep::Local);
            }
            break;
        case 6:
            if (objects.size() > 20 && object.Parent()) {
                object.DestroyNow();
            }
            break;
        // Reading fills the cache at random moments, so that later moves have something to
        // invalidate.
        default: object.LocalToWorld(); break;
        }
        Object& checked = pick(objects);
        const Mat4 expected = Uncached(checked);
        for (int column = 0; column < 4; ++column) {
            ASSERT_LT(glm::distance(checked.LocalToWorld()[column], expected[column]), 1e-3f) << "step " << step;
        }
        if (step % 50 == 0) {
            Step();
        }
    }
}

TEST_F(Objects, SiblingsKeepTheirOrderThroughManyDestructions) {
    Object& parent = Object::Create("Parent");
    std::vector<Object*> kept;
    for (int i = 0; i < 300; ++i) {
        Object& child = parent.AddChild(std::to_string(i));
        if (i % 3 == 0) {
            child.Destroy();
        } else if (i % 3 == 1) {
            child.DestroyNow();
        } else {
            kept.push_back(&child);
        }
    }
    Step();
    // What remains is 2, 5, 8 and so on: kept[5] is 17 and kept[6] is 20. Moving 17 to the front
    // shifts the five before it but leaves 20 at index 6.
    EXPECT_EQ(parent.Children(), kept);
    kept[5]->SetSiblingIndex(0);
    EXPECT_EQ(parent.Child(0).Name(), "17");
    EXPECT_EQ(kept[6]->SiblingIndex(), 6);
    EXPECT_EQ(parent.FindChild("20"), kept[6]);
}

} // namespace
