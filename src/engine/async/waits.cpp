/*
 * Compares Time's counters with values taken when the wait was made, so its length runs from
 * construction and not from the co_await.
 */
#include "engine/async/waits.h"

#include "engine/async/time.h"

NextFrame::NextFrame() : m_frame(Time::FrameCount()) {}

bool NextFrame::IsDone() const {
    return Time::FrameCount() > m_frame;
}

WaitSeconds::WaitSeconds(float seconds) : m_end(Time::Now() + seconds) {}

bool WaitSeconds::IsDone() const {
    // Even 0 seconds made in frame 5 are over in frame 6 at the earliest.
    return m_nextFrame.IsDone() && Time::Now() >= m_end;
}

WaitRealSeconds::WaitRealSeconds(float seconds) : m_end(Time::UnscaledNow() + seconds) {}

bool WaitRealSeconds::IsDone() const {
    return m_nextFrame.IsDone() && Time::UnscaledNow() >= m_end;
}
