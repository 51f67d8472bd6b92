/*
 * Runs eases, curves, splines, tweens, clips and animators through simulated frames and compares
 * the poses and callbacks at chosen moments. The fixture holds one object and a list of notes:
 * callbacks made by Note append to the list, so its contents show which ones ran and in what
 * order. Pass moves the frame loop on, and many tests animate the object's local x so that X()
 * gives the progress directly.
 */
#include "engine/animation/animator.h"
#include "engine/animation/spline.h"
#include "engine/animation/tween.h"
#include "engine/async/time.h"
#include "engine/frame_loop.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimationTest : public EngineTest {
protected:
    // In eighths of a second, which add up exactly.
    static void Pass(float seconds) {
        // A length that is no multiple of an eighth is rounded up to the next one, so Pass(0.3f)
        // would run three frames.
        for (; seconds > 0; seconds -= 0.125f) {
            FrameLoop::Step(0.125f);
        }
    }

    static TweenOptions Linear(float duration) { return {.duration = duration, .ease = Ease::Linear}; }

    auto Note(std::string note) {
        // Takes any arguments, because delay callbacks are written without one while clip events
        // receive an Object&.
        return [this, note](auto&&...) { m_notes.push_back(note); };
    }

    float X() const { return m_object.LocalPosition().x; }

    Object& m_object = Object::Create("Thing");
    std::vector<std::string> m_notes;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Step jumps by nature, so the loop ends before it. This relies on the enum's order: an ease
    // placed after Step would not be checked.
    for (int index = 0; index < static_cast<int>(Ease::Step); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int i = 0; i < 10'000; ++i) {
            // Neighbouring samples are 1/10,000 apart, so a limit of 0.015 allows a slope of up to
            // about 150 but no jump.
            ASSERT_NEAR(Eased(ease, i / 1e4f), Eased(ease, (i + 1) / 1e4f), 0.015f) << index << " at " << i;
        }
    }
    // OutCubic gives 1 - 0.5³ = 0.875, and InOutSine gives (1 - cos(π/4)) / 2 = 0.14645.
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_NEAR(Eased(Ease::InOutSine, 0.25f), 0.14645f, 1e-5f);
}

TEST(Curve, FollowsItsKeysAndStaysLevelOutsideThem) {
    // A key's ease shapes the stretch leading up to it: at 1.5, InQuad turns one half into 0.25,
    // giving 10 + 10 * 0.25 = 12.5. The two keys at time 2 make a jump, and the later one holds at
    // that very moment, hence 0.
    const Curve curve{{1, 10}, {2, 20, Ease::InQuad}, {2, 0}, {4, 4}};
    for (const auto& [time, value] : {std::pair{0.0f, 10.0f}, {1.5f, 12.5f}, {2, 0}, {3, 2}, {9, 4}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::White());
}

TEST(Spline, PassesThroughItsPointsAndWrapsOnlyWhenClosed) {
    Spline spline{{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}};
    EXPECT_EQ(spline.PositionAt(0.5f), Vec3(4, 0, 0));
    // An open spline clamps to its last point. Once closed, 7 wraps by whole rounds to 0, which is
    // the first point.
    EXPECT_EQ(spline.PositionAt(7), Vec3(4, 4, 0));
    spline.Closed = true;
    EXPECT_EQ(spline.PositionAt(7), Vec3(0));
}

TEST_F(AnimationTest, ATweenStopsCompletesRestartsOrIsDroppedWithItsTarget) {
    const auto start = [&](std::string note) {
        return Tween::LocalX(m_object, {0, 8, Linear(1)}).OnComplete(Note(note));
    };
    const Tween stopped = start("stopped");
    Pass(0.25f);
    // Stopping leaves x where it is, at 8 * 0.25 = 2, and a stopped tween can no longer be
    // completed: neither the position nor the notes may change afterwards.
    stopped.Stop();
    stopped.Complete();
    Pass(1);
    EXPECT_EQ(X(), 2);

    const Tween completed = start("completed");
    completed.Complete();
    // The second call must do nothing, as "completed" is expected only once in the notes.
    completed.Complete();
    EXPECT_EQ(X(), 8);

    const Tween restarted = start("restarted");
    Pass(0.5f);
    EXPECT_TRUE(restarted.Restart());
    // Restarting goes back to time 0, so a quarter of a second later x is 2 again, not 6.
    Pass(0.25f);
    EXPECT_EQ(X(), 2);
    Pass(1);
    EXPECT_FALSE(restarted.Restart());

    const Tween dropped = start("dropped");
    // The object is gone from here on, so X() is not read again. Its tween counts as done, refuses
    // to restart and never writes its note.
    m_object.DestroyNow();
    EXPECT_TRUE(dropped.IsDone());
    EXPECT_FALSE(dropped.Restart());
    Pass(2);
    EXPECT_THAT(m_notes, ElementsAre("completed", "restarted"));
}

TEST_F(AnimationTest, ATweenHonoursDelayCyclesAndTheTimeScale) {
    // No start value is given, so it is taken when the delay ends, after x has been moved to 4. At
    // 1.75 s the tween is 1.25 cycles in: it has gone from 4 to 8 and a quarter of the way back,
    // to 7. A start read at creation would give 6.
    const Tween tween = Tween::LocalX(
        m_object,
        {.to = 8, .options = {.duration = 1, .ease = Ease::Linear, .delay = 0.5f, .cycles = 2, .yoyo = true}});
    Pass(0.25f);
    m_object.SetLocalPosition(Vec2(4, 0));
    Pass(1.5f);
    EXPECT_EQ(X(), 7);

    Time::SetScale(0);
    float real = 0;
    // With the time scale at 0 only this unscaled tween moves on; the scaled one stays at 7.
    Tween::Value(&m_object, 0.0f, 1, {.duration = 1, .unscaled = true}, [&](float value) { real = value; });
    Pass(1);
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(real, 1);

    Time::SetScale(1);
    Pass(0.75f);
    EXPECT_EQ(X(), 4);
    EXPECT_TRUE(tween.IsDone());
}

TEST_F(AnimationTest, ASequenceWaitsForItsSlowestPartAndCarriesTimeOver) {
    // The turn takes 90 / 270 = 1/3 s and the walk 9 / 16 = 0.5625 s, so the next part waits for
    // the walk. After 0.625 s the 0.0625 s left over already belong to the way back from 9 to 1,
    // which covers 16 units a second: x is 9 - 1 = 8. Losing the remainder would leave it at 9.
    Tween::Sequence(&m_object)
        .Then(Tween::LocalRotation(m_object, {.to = Math::RotationZ(90), .options = {.speed = 270}}))
        .With(Tween::LocalX(m_object, {.to = 9, .options = {.speed = 16}}).OnComplete(Note("walked")))
        .Then(Tween::LocalX(m_object, {.to = 1, .options = Linear(0.5f)}))
        .OnComplete(Note("done"));
    Pass(0.625f);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(m_object.LocalRotation(), Math::RotationZ(90));
    Pass(0.5f);
    EXPECT_EQ(X(), 1);
    EXPECT_THAT(m_notes, ElementsAre("walked", "done"));
}

TEST_F(AnimationTest, TweenCallbacksMayStopDestroyAndThrow) {
    Tween sequence = Tween::Sequence(&m_object);
    // The sequence stops itself from inside its own first part, so the second part must not start.
    // The lambda captures the variable by reference, which therefore has to outlive the frames run
    // below.
    sequence.Then(Tween::Delay(&m_object, 0, [&] { sequence.Stop(); })).Then(Tween::Delay(&m_object, 0, Note("late")));
    // A single logged error is expected, so the tween has to end at the first throw instead of
    // throwing again in the next frame.
    Tween::Value(&m_object, 0.0f, 1, Linear(1), [] { throw std::runtime_error("setter"); });
    // Both delays fall due in the same frame. This one destroys their target, so the one after it
    // must not run although its time has come.
    Tween::Delay(&m_object, 0.5f, [&] { m_object.DestroyNow(); });
    Tween::Delay(&m_object, 0.5f, Note("orphan"));
    Pass(1);
    EXPECT_THAT(m_notes, ElementsAre());
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("setter")));
}

TEST_F(AnimationTest, OverlappingAndStoppedShakesLeaveThePositionAsItWas) {
    m_object.SetLocalPosition(Vec2(3, 0));
    const Tween first = Tween::Shake(m_object, {.strength = {1, 0, 0}});
    Step(2);
    EXPECT_GT(std::abs(X() - 3), 0.1f);
    // This shake begins while the first has already displaced the object. If it ended by restoring
    // the position it found, x would stay away from 3, so each shake has to take back only its own
    // offset.
    Tween::Shake(m_object, {.strength = {1, 0, 0}});
    Step(2);
    first.Stop();
    Pass(1);
    EXPECT_NEAR(X(), 3, 1e-5f);
}

TEST_F(AnimationTest, AClipIsRelativeToEachObjectAndTheNextOnePutsItBack) {
    // Clip values are relative: positions are added to the object's own and scales multiplied with
    // it. Body goes from 100 to 108, and a scale of 3 ends at 3 * 2 = 6.
    const AnimationClip hop = AnimationClip("Hop").Move("Body", {{0, {0, 0}}, {1, {8, 0}}}).Scale("", {{0, 1}, {1, 2}});
    Object& body = m_object.AddChild("Body");
    body.SetLocalPosition(Vec2(100, 0));
    m_object.SetLocalScale(3);
    auto& animation = m_object.Add<Animation>(hop);
    animation.m_clips = {AnimationClip("Reset")};

    Pass(0.5f);
    // Asking for the clip that is already playing must not make x jump back to 100: it is still
    // 100 + 8 * 0.5 = 104.
    animation.Play("Hop");
    EXPECT_EQ(body.LocalPosition().x, 104);
    Pass(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(m_object.LocalScale().x, 6);

    // Reset has no tracks of its own; starting it is enough to undo what Hop did to position and
    // scale.
    animation.Play("Reset");
    EXPECT_EQ(body.LocalPosition().x, 100);
    EXPECT_EQ(m_object.LocalScale().x, 3);

    animation.Play("Skip");
    animation.Play(AnimationClip("Wag").Rotate("Tail", Curve::Constant(5)));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Skip"), HasSubstr("Tail")));
}

TEST_F(AnimationTest, EventsFireOnceARoundEvenInALongFrame) {
    // The last event makes the clip 0.1 s long, so one frame of 0.25 s passes the times 0, 0.1 and
    // 0.2. At each wrap "end" comes before the next "start", and the order in which events were
    // added does not matter.
    m_object.Add<Animation>(AnimationClip("Beat").Event(0.1f, Note("end")).Event(0, Note("start")).Looping());
    FrameLoop::Step(0.25f);
    EXPECT_THAT(m_notes, ElementsAre("start", "end", "start", "end", "start"));
}

TEST_F(AnimationTest, AClipMayReplaceItselfOrEndItsObject) {
    auto& animation = m_object.Add<Animation>();
    // The clip hides its own object at 0.25 s, which halts it there: the event at 0.3 s must not
    // fire.
    const AnimationClip leave = AnimationClip("Leave").Active("", {{0.25f, false}}).Event(0.3f, Note("hidden"));
    // The first event replaces the clip whose events are being run, so the second one, due at the
    // same time, must be dropped.
    animation.Play(
        AnimationClip("First").Event(0.1f, [&](Object&) { animation.Play(leave); }).Event(0.1f, Note("old")));
    Pass(1);
    EXPECT_FALSE(m_object.IsActive());

    // Asked for while inactive, so it waits.
    animation.Play(AnimationClip("Die").Event(0.1f, &Animation::RemoveNow).Event(0.1f, Note("dead")));
    Pass(1);
    ASSERT_TRUE(m_object.Find<Animation>());
    // Now the waiting clip runs. Its first event removes the very component that is running it,
    // and the second must not follow.
    m_object.SetActive(true);
    Pass(1);
    EXPECT_FALSE(m_object.Find<Animation>());
    EXPECT_THAT(m_notes, ElementsAre());
}

// One player's event stops the one before it, starts again one that ended in the same frame, and ends one after it.
TEST_F(AnimationTest, AnEventMayStopStartOrEndOtherPlayersAndEachAdvancesOnceAFrame) {
    const AnimationClip slide = AnimationClip("Slide").Move("", {{0, {0, 0}}, {1, {8, 0}}});
    const auto play = [](const AnimationClip& clip) -> Animation& {
        return Object::Create(clip.Name()).Add<Animation>(clip);
    };
    Animation& stopped = play(slide);
    Animation& ended = play(AnimationClip("Nudge").Move("", {{0, {0, 0}}, {0.125f, {1, 0}}}));
    // Captured by reference, because this player must be made after the trigger; the pointer is
    // filled in below, before a frame can run the event.
    Animation* doomed = nullptr;
    Animation& trigger = play(AnimationClip("Trigger").Move("", {{0, {0, 0}}, {1, {8, 0}}}).Event(0.125f, [&](Object&) {
        stopped.Stop();
        ended.Play(slide);
        doomed->Owner().DestroyNow();
    }));
    doomed = &play(slide);
    Animation& bystander = play(slide);

    // Four frames, with the event firing in the first. The stopped player keeps that frame's 8 *
    // 0.125 = 1, the restarted one gets the other three and reaches 3, and the rest reach 4.
    Pass(0.5f);
    const auto x = [](const Animation& animation) { return animation.Owner().LocalPosition().x; };
    EXPECT_EQ(x(stopped), 1);
    // The first clip put it back, and the second advanced from the next frame on.
    EXPECT_EQ(x(ended), 3);
    EXPECT_EQ(x(trigger), 4);
    // This player comes right after the destroyed one, so 4 shows that the removal made it neither
    // miss a frame nor advance twice.
    EXPECT_EQ(x(bystander), 4);
    EXPECT_TRUE(ended.IsPlaying());
    EXPECT_FALSE(stopped.IsPlaying());
}

TEST_F(AnimationTest, AnAnimatorFollowsTriggersAndEndsAndStartsOverWhenEnabled) {
    const AnimationClip flinch = AnimationClip("Flinch").Move("", {{0, {4, 0}}, {0.5f, {8, 0}}});
    m_object.SetActive(false);
    auto& animator = m_object.Add<Animator>(AnimatorController({AnimationClip("Idle"), flinch, AnimationClip("Dead")})
                                                .OnTrigger("Hit", "Flinch")
                                                .OnTrigger("Die", "Dead", {.from = "Idle"})
                                                .After("Flinch", "Idle"));
    animator.m_unscaledTime = true;
    Time::SetScale(0);
    // A trigger set while the object is inactive is kept and taken on activation, so x is at
    // Flinch's first key, 4, before a frame has passed.
    animator.SetTrigger("Hit");
    m_object.SetActive(true);
    EXPECT_EQ(X(), 4);

    Pass(0.25f);
    EXPECT_EQ(animator.NormalizedTime(), 0.5f);
    // Hit starts Flinch again from its first key. Die is allowed only from Idle and is not kept
    // for later, or the state would be Dead once Flinch has given way to Idle.
    animator.SetTrigger("Hit");
    animator.SetTrigger("Die");
    EXPECT_EQ(X(), 4);
    Pass(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(X(), 0);

    animator.SetTrigger("Die");
    EXPECT_EQ(animator.CurrentState(), "Dead");
    m_object.SetActive(false);
    m_object.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimationTest, ABlendTurnsRoundFromThePoseThatIsShowing) {
    auto& animator = m_object.Add<Animator>(AnimatorController({AnimationClip("Hidden").Alpha("", Curve::Constant(0)),
                                                                AnimationClip("Shown").Alpha("", Curve::Constant(1))})
                                                .OnBool("In", true, "Shown", {.blend = 0.5f})
                                                .OnBool("In", false, "Hidden", {.blend = 0.5f}));
    const auto& group = m_object.Get<CanvasGroup>();
    animator.SetBool("In", true);
    Pass(0.25f);
    // Half way through the blend alpha is 0.75, not 0.5, which fits an ease that slows down: 1 -
    // 0.5² = 0.75.
    EXPECT_EQ(group.Alpha(), 0.75f);
    // The way back starts from the 0.75 on show; starting from the full Shown pose would make
    // alpha jump to 1.
    animator.SetBool("In", false);
    EXPECT_EQ(group.Alpha(), 0.75f);
    Pass(0.5f);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(animator.IsPlaying());
}

} // namespace
