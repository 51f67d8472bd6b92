/*
 * Turns a list of components into a dependency-ordered plan and starts one coroutine for each.
 * OrderByDependencies wraps the enabled components in entries, GatherDependencies links these by
 * their rules, and Run hands each Init the step tasks of its dependencies. A failure or
 * cancellation travels along those same tasks, to the dependents and to Run.
 */
#include "zarn/core/init_scheduler.h"

#include "base/log.h"
#include "engine/scene/scenes.h"
#include "zarn/core/utils/topological_sort.h"

namespace Zarn {
namespace {

// The failure was logged where it happened, and would otherwise be logged again when the task is dropped.
void MarkFailureSeen(const Task<>& task) {
    task.WhenDone([task] { task.Failure(); });
}

} // namespace

// One component in one run.
struct InitScheduler::Entry {
    InitializableBehaviour* Initializable = nullptr;
    // An earlier step may destroy the component.
    std::shared_ptr<const Component> Pin;
    InitRules Rules;
    // Several rules may match the same component, so an entry can appear here more than once.
    Entries Dependencies;
    Task<> Step;
    // The longest chain of dependencies beneath this entry; 0 when it waits for nothing.
    int DependencyDepth = 0;
    // How many distinct entries wait directly for this one. At equal depth, those with fewer come
    // first.
    int DependentCount = 0;

    explicit Entry(InitializableBehaviour& component) : Initializable(&component), Pin(component.Pin()) {
        component.DeclareInitRules(Rules);
        // Comes after the class's rules, so a name given to the object replaces the one given by
        // its class.
        Rules.Append(component.m_initConfig);
    }

    std::string ClassName() const { return TypeName(typeid(*Initializable)); }
    std::string Name() const { return Rules.m_name.empty() ? ClassName() : Rules.m_name; }

    std::string ToString() const {
        std::vector<std::string> names;
        std::ranges::transform(Dependencies, std::back_inserter(names), &Entry::Name);
        return names.empty() ? Name() : fmt::format("{} [Deps: {}]", Name(), fmt::join(names, ", "));
    }
};

Task<> InitScheduler::Run() {
    return Run(Scenes::FindAll<InitializableBehaviour>());
}

Task<> InitScheduler::Run(std::vector<InitializableBehaviour*> components) {
    // A new source, so that an earlier Cancel does not stop this run.
    m_cts = CancellationSource();
    m_isInitialized = false;
    const CancellationToken token = m_cts.Token();

    Plan plan;
    try {
        plan = OrderByDependencies(components);
    } catch (...) {
        // Steps log their own failures, but a bad plan fails before there is any step; without
        // this line RunUnattended would hide it.
        Log::Exception(std::current_exception());
        throw;
    }

    std::vector<Task<>> steps;
    for (const auto& entry : plan) {
        std::vector<Task<>> dependencyTasks;
        // Copies the tasks, so each dependency must have its Step by now. The order of the plan
        // sees to that.
        std::ranges::transform(entry->Dependencies, std::back_inserter(dependencyTasks), &Entry::Step);
        entry->Step = Init(*entry->Initializable, std::move(dependencyTasks), token);
        MarkFailureSeen(entry->Step);
        steps.push_back(entry->Step);
    }
    co_await WhenAll(steps, token);
    // Reached only if no step failed or was cancelled; otherwise the wait above throws and the
    // flag stays false.
    m_isInitialized = true;
}

void InitScheduler::RunUnattended() {
    MarkFailureSeen(Run());
}

void InitScheduler::Cancel() {
    m_cts.Cancel();
}

void InitScheduler::PrintOrder(const std::vector<InitializableBehaviour*>& components) {
    std::string text = "Initialization order:";
    for (const auto& entry : OrderByDependencies(components)) {
        const int depth = entry->DependencyDepth;
        // An entry at depth 2 is printed after two tabs as "3. Name": the number is its stage, not
        // its place in the list.
        text += fmt::format("\n{}{}. {}", std::string(depth, '\t'), depth + 1, entry->ToString());
    }
    Log::Info("{}", text);
}

void InitScheduler::OnStart() {
    if (m_autoInit) {
        RunUnattended();
    }
}

void InitScheduler::OnDestroy() {
    SingletonBehaviour::OnDestroy();
    Cancel();
}

// Tests each rule against every entry. An After rule adds the match to this entry's dependencies,
// a Before rule adds this entry to the match's: if A has Before<B>, then A ends up in the
// Dependencies of B.
void InitScheduler::GatherDependencies(const Entries& entries) {
    for (Entry* entry : entries) {
        for (const InitRules::Dependency& rule : entry->Rules.m_dependencies) {
            bool matched = false;
            for (Entry* other : entries) {
                if (rule.Matches(*other->Initializable, other->Rules.m_groups)) {
                    (rule.Reverse ? other : entry)->Dependencies.push_back(rule.Reverse ? entry : other);
                    matched = true;
                }
            }
            // Disabled components have no entry, so a required rule that only they would satisfy
            // fails here too.
            if (!matched && !rule.Optional) {
                throw std::invalid_argument(
                    fmt::format("Missing dependency {} required by {}", rule.Target, entry->ClassName()));
            }
        }
    }
}

InitScheduler::Plan InitScheduler::OrderByDependencies(const std::vector<InitializableBehaviour*>& components) {
    Plan plan;
    Entries entries;
    for (InitializableBehaviour* component : components) {
        if (component->IsEnabled()) {
            // The plan owns each entry through a unique_ptr, so these raw pointers stay valid
            // while it grows and is sorted.
            entries.push_back(plan.emplace_back(std::make_unique<Entry>(*component)).get());
        }
    }
    GatherDependencies(entries);
    // Dependencies come first in this order, so their depths are final when read. If B waits for
    // A, and C for both, the depths of A, B and C are 0, 1 and 2, and A has two dependents.
    for (Entry* entry : TopologicalSort::Sort(entries, &Entry::Dependencies)) {
        // The set drops repeats, so a dependency matched by two rules counts this entry once.
        for (Entry* dependency : std::set(entry->Dependencies.begin(), entry->Dependencies.end())) {
            entry->DependencyDepth = std::max(entry->DependencyDepth, dependency->DependencyDepth + 1);
            ++dependency->DependentCount;
        }
    }
    // An entry is deeper than all it depends on, so this order is topological too.
    std::ranges::stable_sort(
        plan, {}, [](const auto& entry) { return std::pair(entry->DependencyDepth, entry->DependentCount); });
    return plan;
}

Task<> InitScheduler::Init(InitializableBehaviour& component, std::vector<Task<>> dependencyTasks,
                           CancellationToken token) {
    // The component may be destroyed during either wait, and the code after them still reads it.
    const std::shared_ptr<const Component> pin = component.Pin();
    // Stays outside the try block, so a dependency's failure passes through without being logged
    // again by each dependent.
    co_await WhenAll(dependencyTasks, token);
    // Destruction by an earlier step is no failure: this step completes, and its dependents go on.
    if (!component.IsAlive()) {
        co_return;
    }
    try {
        co_await component.InitAsync(token);
        // Set even when InitAsync has destroyed its own component, as ChangeScene may; only the
        // callback needs it alive.
        component.m_initialized = true;
        if (component.IsAlive()) {
            component.OnInitCompleted();
        }
    } catch (const TaskCancelled&) {
        // Cancellation is an expected end, so it is passed on without a log entry.
        throw;
    } catch (...) {
        Log::Exception(std::current_exception(), TypeName(typeid(component)));
        throw;
    }
}

} // namespace Zarn
