#include "engine/scene/scheduler.h"

#include "base/prefetch.h"
#include "engine/async/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace {

struct Destruction {
    Action Run;
    double Due;
};

// A component that leaves is replaced by null, so that a list can change while it is walked.
std::array<std::vector<Component*>, 3> phases;
std::vector<Ref<Component>> unstarted;
std::vector<Destruction> destructions;
std::vector<std::shared_ptr<const void>> destroyed;

} // namespace

void Scheduler::Join(Component& component) {
    if (!component.m_started) {
        unstarted.emplace_back(component);
    }
    for (size_t phase = 0; phase < phases.size(); ++phase) {
        if (!component.m_skips[phase]) {
            component.m_slots[phase] = static_cast<int>(phases[phase].size());
            phases[phase].push_back(&component);
        }
    }
}

void Scheduler::Leave(Component& component) {
    for (const auto phase : {Component::Fixed, Component::Frame, Component::Late}) {
        Leave(component, phase);
    }
}

void Scheduler::Leave(Component& component, Component::Phase phase) {
    if (const int slot = std::exchange(component.m_slots[phase], -1); slot >= 0) {
        phases[phase][slot] = nullptr;
    }
}

void Scheduler::RunFixedStep() {
    Run(Component::Fixed, &Component::OnFixedStep);
}

void Scheduler::RunFrame() {
    Run(Component::Frame, &Component::OnFrame);
}

void Scheduler::RunLateFrame() {
    Run(Component::Late, &Component::OnLateFrame);
}

void Scheduler::NotifyPause(bool paused) {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->IsAlive()) {
            component->Call(&Component::OnApplicationPause, paused);
        }
    }
}

void Scheduler::NotifyQuit() {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->IsAlive()) {
            component->Call(&Component::OnApplicationQuit);
        }
    }
}

void Scheduler::AfterUpdates(Action destruction, float delay) {
    destructions.push_back({std::move(destruction), Time::Now() + delay});
}

void Scheduler::RunDestruction() {
    // What a destruction hook dooms goes in the same frame.
    for (size_t i = 0; i < destructions.size(); ++i) {
        if (destructions[i].Due <= Time::Now()) {
            std::exchange(destructions[i].Run, nullptr)();
        }
    }
    std::erase_if(destructions, [](const Destruction& destruction) { return !destruction.Run; });
}

void Scheduler::ReleaseAfterFrame(std::shared_ptr<const void> memory) {
    destroyed.push_back(std::move(memory));
}

void Scheduler::ReleaseMemory() {
    while (!destroyed.empty()) {
        // No parent may list a child whose memory goes.
        Object::DropAllDetached();
        std::exchange(destroyed, {});
    }
    Object::DropAllDetached();
}

void Scheduler::Reset() {
    phases = {};
    unstarted.clear();
    destructions.clear();
    ReleaseMemory();
}

void Scheduler::RunStarts() {
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (component && component->m_live && !std::exchange(component->m_started, true)) {
            component->Call(&Component::OnStart);
        }
    }
    unstarted.clear();
}

// The list is closed up as it is walked, each component being renumbered just before its call, so that none is visited
// twice in a frame: with thousands in the list, a second pass over their memory costs more than the calls. What joins
// during the walk waits for the next frame, and what leaves during it leaves a gap until then.
void Scheduler::Run(Component::Phase phase, void (Component::*hook)()) {
    // As far into a component as most hooks read.
    constexpr size_t ComponentBytes = 448;
    constexpr size_t FetchedChildren = 4;
    RunStarts();
    std::vector<Component*>& list = phases[phase];
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // A hook reads at least its component and its object, and moving that object marks its first children, as many
        // as were still; each lies anywhere. They are fetched in stages, each one's address read from what the stage
        // before fetched.
        if (i + 3 < count && list[i + 3]) {
            Prefetch(list[i + 3], ComponentBytes);
        }
        if (i + 2 < count && list[i + 2]) {
            Prefetch(list[i + 2]->m_owner, Object::PlacementBytes);
        }
        if (i + 1 < count && list[i + 1]) {
            Prefetch(list[i + 1]->m_owner->m_children.data(), FetchedChildren * sizeof(Object*));
        }
        Component* component = list[i];
        if (!component) {
            continue;
        }
        const Object& owner = *component->m_owner;
        const size_t still = std::min(owner.m_children.size(), static_cast<size_t>(std::max(owner.m_stillChildren, 0)));
        const std::vector<Object*>& children = owner.m_children;
        for (size_t child = 0; child < std::min(still, FetchedChildren); ++child) {
            Prefetch(children[child], Object::PlacementBytes);
        }
        if (kept != i) {
            list[kept] = component;
            list[i] = nullptr;
            component->m_slots[phase] = static_cast<int>(kept);
        }
        ++kept;
        component->Call(hook);
    }
    for (size_t i = count; i < list.size(); ++i) {
        if (Component* joined = list[i]) {
            list[i] = nullptr;
            list[kept] = joined;
            joined->m_slots[phase] = static_cast<int>(kept++);
        }
    }
    list.resize(kept);
}
