#pragma once

#include "engine/scene/object.h"
#include "zarn/ui/time/time_format.h"

class Slider;
class Text;

namespace Zarn {

class TextLocalizer;

// Looks at the server's clock when enabled and then once a second of real time, provided that there is a connection.
class ServerClockTicker : public Component {
protected:
    void OnEnable() override { m_ticking = StartRoutine(Tick()); }
    void OnDisable() override { m_ticking.Stop(); }

    void Refresh();

private:
    virtual void OnTick(DateTime now) = 0;

    Routine Tick();

    RoutineHandle m_ticking;
};

// Shows the time left until a moment of the server's clock, rounded up to a second.
class CountdownTimer : public ServerClockTicker {
public:
    Ref<TextLocalizer> m_label;
    UIUtils::TimeFormat m_format = UIUtils::TimeFormat::SingleStamp;

    // Shows the time alone, or in the place of {0} in the text with this identifier.
    void Prepare(DateTime target, UIUtils::TimeFormat format, Action onComplete = nullptr);
    void Prepare(std::string text, DateTime target, UIUtils::TimeFormat format, Action onComplete = nullptr);
    // `onComplete` runs once, and inside this call if the target is new and has passed.
    void Prepare(DateTime target, Action onComplete = nullptr);

private:
    void OnTick(DateTime now) override;

    DateTime m_target;
    Action m_onComplete;
};

// Calls back once in each of the last seconds before a moment of the server's clock.
class CountdownEffect : public ServerClockTicker {
public:
    int m_secondCount = 0;

    void Prepare(DateTime endsAt, Action onChange);

private:
    void OnTick(DateTime now) override;

    DateTime m_endsAt;
    Action m_onChange;
};

// Moves a slider, in seconds, with the server's clock.
class CountdownSlider : public Component {
public:
    // The time that has passed, or the time that is left.
    enum class Type { Up, Down };

    Ref<Slider> m_slider;

    void Prepare(DateTime startTime, DateTime endTime, Type type);
    void Prepare(TimeSpan duration, DateTime endTime, Type type) { Prepare(endTime - duration, endTime, type); }

private:
    void OnEnable() override { Refresh(); }
    void OnFrame() override { Refresh(); }

    void Refresh();

    DateTime m_startTime;
    DateTime m_endTime;
    Type m_type = Type::Up;
};

// Shows the real time since it was enabled or prepared.
class CountupTimer : public Component {
public:
    Ref<Text> m_label;

    void Prepare() { m_timer = 0; }

private:
    void OnEnable() override { Prepare(); }
    void OnFrame() override;

    float m_timer = 0;
};

} // namespace Zarn
