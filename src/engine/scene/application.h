#pragma once

#include "base/signal.h"

// What the game can ask of whoever runs it.
struct Application {
    static inline Signal<> OnQuitRequested;
    // Frames a second; 0 is as many as the display shows.
    static inline int TargetFrameRate = 0;

    static void Quit() { OnQuitRequested.Raise(); }
};
