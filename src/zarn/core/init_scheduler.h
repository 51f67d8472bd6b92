#pragma once

#include "zarn/core/singleton_behaviour.h"

namespace Zarn {

// Starts every InitializableBehaviour at once; each waits only for its own dependencies.
class InitScheduler : public SingletonBehaviour<InitScheduler> {
public:
    bool m_autoInit = false;

    // Whether every step of the current run has completed.
    bool IsInitialized() const { return m_isInitialized; }

    // Runs the enabled components of the active objects, or of the given list. A failure is logged where it happens,
    // keeps that step's dependents from starting, and fails the run once the other steps have ended.
    Task<> Run();
    Task<> Run(std::vector<InitializableBehaviour*> components);
    // For a caller that has no use for the outcome.
    void RunUnattended();
    void Cancel();

    // Logs the order in which a run would start these components, and what each would wait for.
    static void PrintOrder(const std::vector<InitializableBehaviour*>& components);

private:
    struct Entry;
    using Entries = std::vector<Entry*>;
    // Entries in starting order. They point at each other, so each keeps its address.
    using Plan = std::vector<std::unique_ptr<Entry>>;

    void OnStart() override;
    void OnDestroy() override;

    static void GatherDependencies(const Entries& entries);
    static Plan OrderByDependencies(const std::vector<InitializableBehaviour*>& components);
    static Task<> Init(InitializableBehaviour& component, std::vector<Task<>> dependencyTasks, CancellationToken token);

    CancellationSource m_cts;
    bool m_isInitialized = false;
};

} // namespace Zarn
