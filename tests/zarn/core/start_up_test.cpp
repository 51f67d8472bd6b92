/*
 * Drives start-up at two levels. Some tests build Jobs by hand and run an InitScheduler over them,
 * using a TaskSource to decide when a Job ends and m_started to see the order. Others call Boot,
 * which installs a config, loads a first scene and lets ChangeScene move on once Service is ready,
 * then restart it all through Bootstrap. Service keeps its counters in statics so that they
 * survive the restart, and Boot has to set them afresh.
 */
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "zarn/core/bootstrap.h"
#include "zarn/core/change_scene.h"
#include "zarn/core/utils/task_ex.h"

namespace {

using namespace Zarn;
using testing::ElementsAre;
using testing::HasSubstr;
using Need = InitRules::Need;

// A step that notes its start and ends when its Work does.
struct Job : InitializableBehaviour {
    // Points at the fixture's list; AddJob sets it, and InitAsync dereferences it without a check.
    std::vector<std::string>* Started = nullptr;
    // Left at its default it counts as finished, so such a Job completes as soon as it starts.
    Task<> Work;

    Task<> InitAsync(CancellationToken) override {
        Started->push_back(Owner().Name());
        return Work;
    }
};

struct SpecialJob : Job {};

struct Service : InitializableSingletonBehaviour<Service> {
    static inline int sm_completions = 0;
    static inline bool sm_ready = true;

    Task<> InitAsync(CancellationToken token) override {
        // Holds start-up back until a test sets sm_ready; the token lets a restart end the wait.
        return TaskEx::WaitUntil([] { return sm_ready; }, token);
    }
    void OnInitCompleted() override { ++sm_completions; }

    // Waits a frame first, so that Reinit is called from a resumed coroutine of the very component
    // it destroys. The two calls in a row must add up to a single restart.
    Task<> RestartFromInside() {
        co_await NextFrame();
        Bootstrap::Reinit();
        Bootstrap::Reinit();
        EXPECT_FALSE(IsAlive());
    }
};

// Inherits the singleton base made for Service, so its actual type differs from the type that base
// was given.
struct DerivedService : Service {};

class StartUp : public EngineTest {
protected:
    template <class T = Job>
    T& AddJob(std::string name) {
        T& job = Object::Create(name).Add<T>();
        job.Started = &m_started;
        job.m_initConfig.Named(name);
        return job;
    }

    Task<> Run() { return Object::Create("Scheduler").Add<InitScheduler>().Run(); }

    // Starts a client whose first scene moves on to a second once the Service is ready.
    void Boot(bool ready) {
        Service::sm_completions = 0;
        Service::sm_ready = ready;
        Scenes::Register("First", [](Object& roots) {
            auto& change = roots.AddChild("Change").Add<ChangeScene>();
            change.m_scene = "Second";
            // Without this rule the scene change would not wait for Service, and the unfinished
            // start-up test could not expect to stay in "First".
            change.m_initConfig.After<Service>();
        });
        Scenes::Register("Second", [](Object&) {});
        BootstrapConfig::Install(
            {.Entries = {BootstrapConfig::Add<Service>}, .Templates = {Template<>("Extra", [](Object&) {})}});
        // The config has to be installed before this call, and this call made before the first
        // scene is loaded.
        Bootstrap::OnBeforeSceneLoad();
        Scenes::Load(0);
    }

    // Instance is null between a restart and the next start-up, so it is tested first.
    static bool IsInitialized() { return InitScheduler::Instance && InitScheduler::Instance->IsInitialized(); }

    std::vector<std::string> m_started;
};

TEST_F(StartUp, EachStepWaitsOnlyForItsOwnDependencies) {
    const TaskSource<> slow;
    Job& a = AddJob("A");
    a.m_initConfig.InGroup("Core");
    // B depends on A twice, through the group and directly, yet starts once. No step is in
    // "Nobody", which is accepted because that rule is Optional.
    AddJob("B").m_initConfig.AfterGroup("Core").After(a).AfterGroup("Nobody", Need::Optional);
    Job& c = AddJob<SpecialJob>("C");
    // Before is the reverse of After: the rule sits on C, but it is A that waits, as "A [Deps: C]"
    // shows below.
    c.m_initConfig.Before(a);
    c.Work = slow.GetTask();
    AddJob("Free");
    AddJob("Off").SetEnabled(false);
    AddJob("AfterType").m_initConfig.After<SpecialJob>();

    InitScheduler::PrintOrder({&a, &c});
    EXPECT_THAT(m_log.Lines(), ElementsAre("Initialization order:\n1. C\n\t2. A [Deps: C]"));

    const Task<> run = Run();
    // Nothing waits for Free, while A and AfterType wait for C, so Free goes first although C was
    // added earlier. Off is disabled and never starts.
    EXPECT_THAT(m_started, ElementsAre("Free", "C")) << "the step with the fewest dependents starts first";
    EXPECT_FALSE(a.Initialized() || IsInitialized());

    slow.Complete();
    // Completing C frees both AfterType and A. AfterType has no dependents and A has B, so
    // AfterType goes first, and B follows once A is done.
    EXPECT_THAT(m_started, ElementsAre("Free", "C", "AfterType", "A", "B"));
    EXPECT_TRUE(run.IsDone() && a.Initialized() && IsInitialized());
}

TEST_F(StartUp, AFailureIsLoggedOnceAndHoldsBackOnlyItsDependents) {
    const TaskSource<> failing;
    const TaskSource<> slow;
    Job& root = AddJob("Root");
    root.Work = failing.GetTask();
    Job& child = AddJob("Child");
    child.m_initConfig.After(root);
    AddJob("Grandchild").m_initConfig.After(child);
    Job& other = AddJob("Other");
    other.Work = slow.GetTask();

    const Task<> run = Run();
    failing.Fail(std::make_exception_ptr(std::runtime_error("no disk")));
    // The failure does not end the run early: Other is independent and still working, so the
    // exception surfaces only after it completes.
    EXPECT_FALSE(run.IsDone());
    slow.Complete();
    EXPECT_THROW(run.Result(), std::runtime_error);
    EXPECT_THAT(m_started, ElementsAre("Other", "Root"));
    EXPECT_TRUE(other.Initialized());
    EXPECT_FALSE(root.Initialized() || IsInitialized());
    // Exactly one entry: neither the two steps held back nor the rethrow from Result adds another.
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("no disk")));
}

TEST_F(StartUp, FaultyRulesAreNamedBeforeAnythingStarts) {
    Job& a = AddJob("A");
    Job& b = AddJob("B");
    AddJob("Innocent");
    auto& scheduler = Object::Create("Scheduler").Add<InitScheduler>();

    a.m_initConfig.After(b);
    b.m_initConfig.After(a);
    scheduler.RunUnattended();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Cyclic dependency found in A [Deps: B]")));

    // No SpecialJob exists and the rule is not Optional, so the run is refused.
    b.m_initConfig.After<SpecialJob>();
    scheduler.RunUnattended();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Missing dependency SpecialJob required by Job")));
    // Covers both runs: even Innocent, which has no rules, was not started.
    EXPECT_THAT(m_started, ElementsAre());
}

TEST_F(StartUp, ARestartFromInsideAServiceRunsEverythingOnceMore) {
    Boot(true);
    ASSERT_TRUE(StepUntil(IsInitialized));
    EXPECT_EQ(Scenes::CurrentName(), "Second");
    EXPECT_TRUE(Scenes::FindObject("Bootstrap/Extra"));

    const Ref<Service> old = Service::Instance;
    old->RestartFromInside();
    // IsInitialized is still true from the first start-up, so without the !old test this would
    // stop before the restart had happened.
    ASSERT_TRUE(StepUntil([&] { return !old && IsInitialized(); }));
    // One completion per start-up; a third would mean that the second Reinit counted too.
    EXPECT_EQ(Service::sm_completions, 2);
    EXPECT_EQ(Scenes::CurrentName(), "Second");
    EXPECT_EQ(Scenes::Roots().size(), 1u);
}

TEST_F(StartUp, ARestartCancelsAnUnfinishedStartUpQuietly) {
    Boot(false);
    // Service is still polling here, because sm_ready is false.
    Step(3);
    Bootstrap::Reinit();
    EXPECT_FALSE(Service::Instance || InitScheduler::Instance);
    Step(3);
    EXPECT_EQ(Scenes::CurrentName(), "First");

    Service::sm_ready = true;
    ASSERT_TRUE(StepUntil(IsInitialized));
    // The cancelled wait never reaches OnInitCompleted, so only the second start-up counts.
    EXPECT_EQ(Service::sm_completions, 1);
}

TEST_F(StartUp, TheNewestSingletonWins) {
    Object& host = Object::Create("Host");
    Service& first = host.Add<Service>();
    Service& second = host.Add<Service>();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre("Trying to create multiple instances of Service"));
    host.Add<DerivedService>();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("InitializableSingletonBehaviour<Service> compared to the "
                                                          "actual type DerivedService")));
    // The second Service has already replaced the first, so removing the first must leave Instance
    // alone. The mismatched DerivedService did not take it over either.
    first.RemoveNow();
    EXPECT_EQ(Service::Instance.Get(), &second);
    second.RemoveNow();
    EXPECT_FALSE(Service::Instance);
}

TEST_F(StartUp, APollingWaitLooksAtItsTokenOnlyAfterAFrame) {
    const CancellationSource source;
    source.Cancel();
    // The condition is checked before the token: one that already holds completes despite the
    // cancelled token, and one that does not is cancelled a frame later.
    const Task<> ready = TaskEx::WaitUntil([] { return true; }, source.Token());
    const Task<> never = TaskEx::WaitWhile([] { return true; }, source.Token());
    EXPECT_TRUE(ready.IsDone() && !ready.IsCancelled());
    EXPECT_FALSE(never.IsDone());
    Step();
    EXPECT_TRUE(never.IsCancelled());

    // Nobody awaits this task, so Run has to log the exception or it would be lost.
    TaskEx::Run([] { return TaskEx::WaitUntil([]() -> bool { throw std::runtime_error("broken"); }); });
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

} // namespace
