#pragma once

#include "engine/scene/component.h"

// Knows which components want which frame hooks, and what is to be destroyed when. Only the engine uses it.
class Scheduler {
public:
    static void Join(Component& component);
    static void Leave(Component& component);
    static void Leave(Component& component, Component::Phase phase);

    static void RunFixedStep();
    static void RunFrame();
    static void RunLateFrame();
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    // `delay` is in game time.
    static void AfterUpdates(Action destruction, float delay = 0);
    static void RunDestruction();

    static void ReleaseAfterFrame(std::shared_ptr<const void> memory);
    static void ReleaseMemory();

    static void Reset();

private:
    static void RunStarts();
    static void Run(Component::Phase phase, void (Component::*hook)());
};
