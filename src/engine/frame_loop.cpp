/*
 * Runs the engine's systems in a fixed order, for one frame in Step and for the end in Shutdown.
 * Input is applied before the fixed steps and the frame's own, so all of them run with this
 * frame's presses. Later stages pick up what earlier ones changed: layout follows the scripts, and
 * sound comes after both.
 */
#include "engine/frame_loop.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/async/main_thread.h"
#include "engine/async/time.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace FrameLoop {
namespace {

void ResumeCoroutines(bool endOfFrame) {
    Routine::ResumeAll(endOfFrame);
    TaskDetail::Waiter::PollAll(endOfFrame);
}

} // namespace

void Step(float seconds) {
    Time::BeginFrame(seconds);
    Scenes::LoadRequested();
    MainThread::RunPosted();
    Input::BeginFrame();

    while (Time::TakeFixedStep()) {
        Scheduler::RunFixedStep();
    }
    Scheduler::RunFrame();
    ResumeCoroutines(false);
    Tween::AdvanceAll();
    ClipPlayer::AdvanceAll();

    Scheduler::RunLateFrame();
    Scheduler::RunDestruction();
    // Takes up requests made during this frame. Those of the end-of-frame coroutines wait for the
    // next step.
    Scenes::LoadRequested();

    Canvas::FitAll();
    Layout::RebuildAll();
    ResumeCoroutines(true);
    // What the end-of-frame waits changed is about to be drawn.
    Layout::RebuildAll();
    // Comes after the last coroutines, so that a volume they set goes out in this frame.
    AudioSource::UpdateAll();
    Scheduler::ReleaseMemory();
}

void NotifyPause(bool paused) {
    Scheduler::NotifyPause(paused);
}

void Shutdown() {
    Scheduler::NotifyQuit();
    Scenes::Reset();
    TaskDetail::Waiter::CancelAll();
    Routine::DropAll();
    Tween::DropAll();
    ClipPlayer::DropAll();
    AudioSource::CloseDevice();
    MainThread::DropPosted();
    TemplateAsset::DestroyPrototypes();
    Layout::Reset();
    Input::Reset();
    Scheduler::Reset();
    Time::Reset();
}

} // namespace FrameLoop
