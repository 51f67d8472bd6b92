#include "engine/scene/scheduler.h"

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

void Scheduler::Run(Component::Phase phase, void (Component::*hook)()) {
    RunStarts();
    std::vector<Component*>& list = phases[phase];
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) {
            component->Call(hook);
        }
    }
    if (std::erase(list, nullptr) > 0) {
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->m_slots[phase] = static_cast<int>(i);
        }
    }
}
