/*
 * Runs coroutines frame by frame and checks when they resume, stop, fail or are cancelled.
 * Worker's routines are started through the component and write to a trace shared by pointer,
 * whose order shows what ran. Tasks are held back by a gate or a delay and then examined for their
 * result, failure or cancellation.
 */
#include "engine/async/main_thread.h"
#include "engine/async/task.h"
#include "engine/async/time.h"
#include "engine/frame_loop.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

class Worker : public Component {
public:
    // The name is taken by value because the coroutine outlives the call; a reference to a
    // temporary would dangle after the first wait. The trace must outlive the routine.
    Routine Count(Trace* trace, std::string name) {
        for (int i = 0; i < 3; ++i) {
            trace->push_back(name + std::to_string(i));
            co_await NextFrame();
        }
    }

    Routine StopSelf(Trace* trace) {
        // Routines run at once when started, so this wait gives the caller time to store Handle
        // before it is used.
        co_await NextFrame();
        // Stopping does not cut the body short: it runs on to the next wait and is not resumed
        // from there.
        Handle.Stop();
        trace->push_back("stopped");
        co_await NextFrame();
        trace->push_back("resumed");
    }

    Routine Outer(Trace* trace) {
        // A condition that already holds costs no frame: inner0 comes at the start, inner1 and
        // inner2 in the next two frames, and "end" at the end of the third.
        co_await WaitUntil([] { return true; });
        co_await Count(trace, "inner");
        co_await EndOfFrame();
        trace->push_back("end");
        co_await Fail();
        trace->push_back("unreachable");
    }

    Routine Fail() {
        co_await WaitSeconds(1);
        throw std::runtime_error("broken");
    }

    Task<std::string> NameAfter(Task<> gate) {
        co_await gate;
        co_return Owner().Name() + (IsAlive() ? " lives" : " is gone");
    }

    RoutineHandle Handle;
};

class Coroutines : public EngineTest {
protected:
    Worker& m_worker = Object::Create("Worker").Add<Worker>();
    Trace m_trace;
};

Task<> FailAfter(Task<> gate, std::string message) {
    co_await gate;
    throw std::runtime_error(message);
}

TEST_F(Coroutines, RoutinesRunAtOnceResumeInStartOrderAndEndWithDeactivation) {
    m_worker.StartRoutine(m_worker.Count(&m_trace, "a"));
    const RoutineHandle handle = m_worker.StartRoutine(m_worker.Count(&m_trace, "b"));
    // Disabling the component does not halt its routines; deactivating the object below ends them
    // for good, and "c", started while inactive, never runs.
    m_worker.SetEnabled(false);
    Step();
    m_worker.Owner().SetActive(false);
    m_worker.StartRoutine(m_worker.Count(&m_trace, "c"));
    m_worker.Owner().SetActive(true);
    Step();

    EXPECT_THAT(m_trace, ElementsAre("a0", "b0", "a1", "b1"));
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(Coroutines, ARoutineMayStopItself) {
    m_worker.Handle = m_worker.StartRoutine(m_worker.StopSelf(&m_trace));
    Step(3);
    EXPECT_THAT(m_trace, ElementsAre("stopped"));
}

TEST_F(Coroutines, NestedRoutinesReturnAndFailToTheirCaller) {
    const RoutineHandle handle = m_worker.StartRoutine(m_worker.Outer(&m_trace));
    Step(3);
    EXPECT_THAT(m_trace, ElementsAre("inner0", "inner1", "inner2", "end"));

    Time::SetScale(0);
    StepSeconds(2);
    EXPECT_FALSE(handle.IsDone());
    // WaitSeconds counts scaled time: two seconds at scale 0 add nothing, while 0.25 s at scale 5
    // makes 1.25 s and ends the wait of 1 s.
    Time::SetScale(5);
    StepSeconds(0.25f);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(m_trace.back(), "end");
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Coroutines, ATaskMayResumeAfterItsComponentIsGone) {
    const TaskSource<> gate;
    const Task<std::string> name = m_worker.NameAfter(gate.GetTask());
    m_worker.Owner().Destroy();
    Step(2);
    // The join ensures that the call is posted before the next frame, which completes the gate on
    // the main thread.
    std::thread([&] { MainThread::Post([&] { gate.Complete(); }); }).join();
    Step();
    EXPECT_EQ(name.Result(), "Worker is gone");
}

TEST_F(Coroutines, OnlyFailuresThatNobodySawAreLogged) {
    FailAfter({}, "unseen");
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre("unseen"));

    // "second" fails at once, yet WhenAll waits for the others, and then passes on the failure
    // that is first in the list, not in time.
    const Task<> all = WhenAll({Delay(0.1f), FailAfter(Delay(0.05f), "first"), FailAfter({}, "second")});
    EXPECT_FALSE(all.IsDone());
    StepSeconds(0.2f);
    EXPECT_TRUE(all.IsFailed());
    EXPECT_THAT([&] { all.Result(); }, testing::ThrowsMessage<std::runtime_error>("first"));
}

TEST_F(Coroutines, CancellationIsLinkedAndIsNoFailure) {
    const CancellationSource outer;
    const CancellationSource linked = CancellationSource::LinkedTo({{}, outer.Token()});
    const Task<> delay = Delay(10, linked.Token());
    const Task<> all = WhenAll({Delay(10)}, linked.Token());
    // The temporary source dies with this statement, so nothing can complete its task any more;
    // whoever waits for it is cancelled, not failed.
    const Task<> abandoned = FailAfter(TaskSource<>().GetTask(), "never");
    const Task<> endless = Delay(1000);

    outer.Cancel();
    EXPECT_TRUE(all.IsCancelled());
    Step();
    EXPECT_TRUE(delay.IsCancelled());
    EXPECT_FALSE(delay.IsFailed());
    EXPECT_TRUE(abandoned.IsCancelled());

    FrameLoop::Shutdown();
    EXPECT_TRUE(endless.IsCancelled());
}

} // namespace
