#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

// What a Task or a Routine can co_await: anything that says when it is done (tweens do too). It is asked at once, and
// then once a frame from the next frame on.
template <class T>
concept Waitable = requires(const T& wait) {
    { wait.IsDone() } -> std::convertible_to<bool>;
};

class NextFrame {
public:
    NextFrame();
    bool IsDone() const;

private:
    int64_t m_frame;
};

// Resumes after this frame's layout, just before it is drawn.
struct EndOfFrame {
    bool IsDone() const { return true; }
};

// Game time, which follows the time scale. Waits at least one frame.
class WaitSeconds {
public:
    explicit WaitSeconds(float seconds);
    bool IsDone() const;

private:
    NextFrame m_nextFrame;
    double m_end;
};

// Frame time, whatever the time scale. Waits at least one frame.
class WaitRealSeconds {
public:
    explicit WaitRealSeconds(float seconds);
    bool IsDone() const;

private:
    NextFrame m_nextFrame;
    double m_end;
};

class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    bool IsDone() const { return m_condition(); }

private:
    std::function<bool()> m_condition;
};

class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    bool IsDone() const { return !m_condition(); }

private:
    std::function<bool()> m_condition;
};
