/*
 * Changes values over time: the factories make runs, the handle's constructor puts each in the
 * list `running`, and AdvanceAll steps through that list. Advance wraps the virtual Move, which
 * returns the seconds left over once the end is reached, and deals with completion and exceptions
 * in one place. A sequence takes runs over and hands the leftover seconds to its next step, which
 * so starts part-way into the frame. Handles hold runs weakly, so a run lives only while the list,
 * a sequence or a call in progress holds it.
 */
#include "engine/animation/tween.h"

#include "base/log.h"
#include "engine/async/random.h"
#include "engine/async/time.h"
#include "engine/scene/rect_transform.h"

// A tween under way. Whoever calls it holds it by shared_ptr, since its callbacks may do anything.
class TweenRun {
public:
    // Taking a finite length from this leaves infinity, so it carries a sequence through all of
    // its remaining steps in one call.
    static constexpr float ToTheEnd = std::numeric_limits<float>::infinity();

    TweenRun(const Tracked& target, bool unscaled) : Unscaled(unscaled), m_target(target.GetLife()) {}
    virtual ~TweenRun() = default;

    bool IsDone() const { return m_done || !*m_target; }

    // Returns what is left of `seconds` if the tween ends within them.
    float Advance(float seconds) {
        // A part that is already done uses up no time, so it does not hold back the step of a
        // sequence that it is in.
        if (IsDone()) {
            return seconds;
        }
        try {
            const std::optional<float> left = Move(seconds);
            // Move runs setters and callbacks that may have stopped this tween or destroyed its
            // target, and then OnComplete must not run.
            if (left && !IsDone()) {
                m_done = true;
                // Moved out first, so that the callback can replace OnComplete without destroying
                // itself while it runs.
                if (const Action callback = std::move(OnComplete)) {
                    callback();
                }
            }
            return left.value_or(0);
        } catch (...) {
            Log::Exception(std::current_exception(), "a tween");
            // Does nothing if the exception came from OnComplete, as the tween is done by then.
            // Otherwise OnStop still gets to clean up.
            Stop();
            return 0;
        }
    }

    // Back to the start, or false when that cannot be.
    virtual bool Rewind() { return false; }

    void Stop() {
        if (!IsDone()) {
            m_done = true;
            OnStop();
        }
    }

    const bool Unscaled;
    bool InSequence = false;
    Action OnComplete;

private:
    // Gives the seconds left over once the end is reached.
    virtual std::optional<float> Move(float seconds) = 0;
    virtual void OnStop() {}

    Life m_target;
    bool m_done = false;
};

namespace {

// Owns the tweens that are not part of a sequence. Parts are in it too until the next AdvanceAll
// clears them out.
std::vector<std::shared_ptr<TweenRun>> running;

class MotionRun final : public TweenRun {
public:
    MotionRun(const Tracked& target, const TweenOptions& options, std::function<Tween::Motion()> begin)
        : TweenRun(target, options.unscaled), m_options(options), m_begin(std::move(begin)), m_time(-options.delay) {}

    bool Rewind() override {
        m_time = -m_options.delay;
        return true;
    }

private:
    std::optional<float> Move(float seconds) override {
        m_time += seconds;
        // The time starts at minus the delay. With a delay of 0.5 and steps of 0.3 it goes to
        // -0.2, then to 0.1, and the motion begins 0.1 seconds in.
        if (m_time < 0) {
            return std::nullopt;
        }
        // Runs once, even after a Rewind, so a restarted tween keeps the start value and the
        // duration that were worked out first.
        if (m_begin) {
            m_motion = std::exchange(m_begin, nullptr)();
            // With a speed of 2, a distance of 6 takes 3 seconds.
            m_options.duration = m_options.speed > 0 ? m_motion.Distance / m_options.speed : m_options.duration;
        }

        const bool endless = m_options.cycles == TweenOptions::Forever;
        const int cycles = std::max(m_options.cycles, 1);
        const double length = std::max(m_options.duration, 0.0f) * cycles;
        // The test for zero also guards the division below, so even an endless tween without a
        // duration ends at once. An endless one is otherwise ended only by a jump to the end.
        if (length == 0 || seconds == ToTheEnd || (!endless && m_time >= length)) {
            const auto left = static_cast<float>(m_time - length);
            // With yoyo and an even number of cycles the last one leads back, so the tween ends on
            // its start value.
            Show(cycles - 1, 1);
            return left;
        }
        const double place = m_time / m_options.duration;
        Show(Math::FloorToInt(place), static_cast<float>(glm::fract(place)));
        return std::nullopt;
    }

    void Show(int cycle, float progress) const {
        const float eased = Eased(m_options.ease, progress);
        // The way back mirrors the value and not the time: where the way out would show 0.75, it
        // shows 0.25.
        m_motion.Apply(m_options.yoyo && cycle % 2 == 1 ? 1 - eased : eased);
    }

    TweenOptions m_options;
    std::function<Tween::Motion()> m_begin;
    Tween::Motion m_motion;
    double m_time;
};

class ShakeRun final : public TweenRun {
public:
    ShakeRun(Object& object, const ShakeSettings& settings)
        : TweenRun(object, false), m_object(object), m_settings(settings) {
        for (int axis = 0; axis < 3; ++axis) {
            m_rates[axis] = Random::Range(0.75f, 1.25f);
            m_rates[axis] *= Random::Value() < 0.5f ? -1 : 1;
        }
    }

private:
    std::optional<float> Move(float seconds) override {
        m_time += seconds;
        if (m_time >= m_settings.duration) {
            SetOffset(Vec3(0));
            return m_time - m_settings.duration;
        }
        const float fade = m_settings.falloff ? 1 - m_time / m_settings.duration : 1;
        SetOffset(m_settings.strength * fade * glm::sin(m_rates * (2 * Math::Pi * m_settings.frequency * m_time)));
        return std::nullopt;
    }

    // Stop calls this only while the target is alive, which the reference to the object relies on.
    void OnStop() override { SetOffset(Vec3(0)); }

    // Takes out its own last offset before adding the new one, so movement by others is kept. At 7
    // with an old offset of 1 and a new one of 0.5, the object goes to 6.5.
    void SetOffset(Vec3 offset) {
        m_object.SetLocalPosition(m_object.LocalPosition() - m_offset + offset);
        m_offset = offset;
    }

    Object& m_object;
    ShakeSettings m_settings;
    // Each axis swings at a pace of its own, so that the path is not a line.
    Vec3 m_rates;
    Vec3 m_offset{0};
    float m_time = 0;
};

class SequenceRun final : public TweenRun {
public:
    explicit SequenceRun(const Tracked& target) : TweenRun(target, false) {}

    void Add(std::shared_ptr<TweenRun> part, bool newStep) {
        if (newStep || m_steps.empty()) {
            m_steps.emplace_back();
        }
        part->InSequence = true;
        m_steps.back().push_back(std::move(part));
    }

private:
    // Without steps this ends at the first advance, so they have to be added before that.
    std::optional<float> Move(float seconds) override {
        for (; m_step < m_steps.size(); ++m_step) {
            const size_t step = m_step;
            float left = seconds;
            // Each part gets the same seconds, and the slowest decides what is left: if 0.3 and
            // 0.1 remain, the next step gets 0.1. Steps are looked up by index each time, since a
            // callback may add some and move the storage.
            for (size_t i = 0; i < m_steps[step].size() && !IsDone(); ++i) {
                left = std::min(left, m_steps[step][i]->Advance(seconds));
            }
            if (IsDone() || !std::ranges::all_of(m_steps[step], &TweenRun::IsDone)) {
                return std::nullopt;
            }
            seconds = left;
        }
        return seconds;
    }

    // Goes through the steps that have not begun as well, so their tweens are done too.
    void OnStop() override {
        for (const auto& step : m_steps) {
            std::ranges::for_each(step, &TweenRun::Stop);
        }
    }

    std::vector<std::vector<std::shared_ptr<TweenRun>>> m_steps;
    size_t m_step = 0;
};

// An empty handle, or one whose run is gone, fails the cast and throws too. A part that is gone is
// passed over.
void AddToSequence(const std::shared_ptr<TweenRun>& run, std::shared_ptr<TweenRun> part, bool newStep) {
    auto* sequence = dynamic_cast<SequenceRun*>(run.get());
    if (!sequence) {
        throw std::logic_error("Only a running sequence takes steps");
    }
    if (part) {
        sequence->Add(std::move(part), newStep);
    }
}

Tween AlongAxis(Object& object, int axis, const TweenSettings<float>& settings) {
    // The setter reads the position afresh at each step, so changes that others make to the other
    // two axes survive.
    const auto get = [axis](const Object& moved) { return moved.LocalPosition()[axis]; };
    const auto set = [axis](Object& moved, float value) {
        Vec3 position = moved.LocalPosition();
        position[axis] = value;
        moved.SetLocalPosition(position);
    };
    return Tween::Property(object, get, set, settings);
}

using VectorSetter = void (Object::*)(Vec3);

} // namespace

Tween::Tween(std::shared_ptr<TweenRun> run) : m_run(run) {
    running.push_back(std::move(run));
}

Tween Tween::Start(const Tracked& target, const TweenOptions& options, std::function<Motion()> begin) {
    return Tween(std::make_shared<MotionRun>(target, options, std::move(begin)));
}

Tween Tween::Position(Object& object, const TweenSettings<Vec3>& settings) {
    return Property(object, &Object::Position, VectorSetter{&Object::SetPosition}, settings);
}

Tween Tween::LocalPosition(Object& object, const TweenSettings<Vec3>& settings) {
    return Property(object, &Object::LocalPosition, VectorSetter{&Object::SetLocalPosition}, settings);
}

Tween Tween::LocalX(Object& object, const TweenSettings<float>& settings) {
    return AlongAxis(object, 0, settings);
}

Tween Tween::LocalY(Object& object, const TweenSettings<float>& settings) {
    return AlongAxis(object, 1, settings);
}

Tween Tween::AnchoredPosition(Object& object, const TweenSettings<Vec2>& settings) {
    return Property(object.GetRect(), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, settings);
}

Tween Tween::Scale(Object& object, const TweenSettings<Vec3>& settings) {
    return Property(object, &Object::LocalScale, VectorSetter{&Object::SetLocalScale}, settings);
}

Tween Tween::LocalRotation(Object& object, const TweenSettings<Quat>& settings) {
    return Property(object, &Object::LocalRotation, &Object::SetLocalRotation, settings);
}

Tween Tween::LocalAngles(Object& object, const TweenSettings<Vec3>& settings) {
    const auto get = [](const Object& turned) { return glm::degrees(glm::eulerAngles(turned.LocalRotation())); };
    const auto set = [](Object& turned, Vec3 angles) { turned.SetLocalRotation(Quat(glm::radians(angles))); };
    return Property(object, get, set, settings);
}

Tween Tween::Shake(Object& object, const ShakeSettings& settings) {
    return Tween(std::make_shared<ShakeRun>(object, settings));
}

Tween Tween::Delay(const Tracked* target, float seconds, Action onComplete) {
    // Nothing is moved. The run is there for its duration and its callback.
    const auto begin = [] { return Motion{0, [](float) {}}; };
    return Start(*target, {.duration = seconds}, begin).OnComplete(std::move(onComplete));
}

Tween Tween::Sequence(const Tracked* target) {
    return Tween(std::make_shared<SequenceRun>(*target));
}

Tween Tween::Then(const Tween& step) const {
    AddToSequence(m_run.lock(), step.m_run.lock(), true);
    return *this;
}

Tween Tween::With(const Tween& part) const {
    AddToSequence(m_run.lock(), part.m_run.lock(), false);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (const auto run = m_run.lock()) {
        run->OnComplete = std::move(callback);
    }
    return *this;
}

bool Tween::IsDone() const {
    const auto run = m_run.lock();
    return !run || run->IsDone();
}

bool Tween::Restart() const {
    const auto run = m_run.lock();
    // A part is refused because its sequence decides when it runs. Of the runs here, only
    // MotionRun can rewind, so shakes and sequences give false.
    return run && !run->IsDone() && !run->InSequence && run->Rewind();
}

void Tween::Stop() const {
    if (const auto run = m_run.lock()) {
        run->Stop();
    }
}

void Tween::Complete() const {
    if (const auto run = m_run.lock()) {
        run->Advance(TweenRun::ToTheEnd);
    }
}

void Tween::AdvanceAll() {
    // The count is fixed beforehand, so tweens made by callbacks wait for the next call. Indices
    // stay valid when those additions make the list grow.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (TweenRun& run = *running[i]; !run.InSequence) {
            run.Advance(run.Unscaled ? Time::UnscaledDelta() : Time::Delta());
        }
    }
    // Parts leave the list here, and from then on their sequence keeps them alive.
    std::erase_if(running, [](const auto& run) { return run->IsDone() || run->InSequence; });
}

void Tween::DropAll() {
    // The list is already empty when the old runs are destroyed, so whatever their callbacks
    // release does not meet it half cleared.
    std::exchange(running, {});
}

float Tween::Distance(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation, so abs picks the shorter way. A quarter
    // turn has a dot product of about 0.707, which gives 2 * 45 = 90 degrees. The clamp keeps
    // rounding above 1 out of acos.
    return glm::degrees(2 * std::acos(Math::Clamp01(std::abs(glm::dot(from, to)))));
}

float Tween::Distance(Color from, Color to) {
    return glm::length(Vec4(to.R - from.R, to.G - from.G, to.B - from.B, to.A - from.A));
}
