#pragma once

#include "base/color.h"
#include "base/math.h"
#include "base/ref.h"
#include "engine/animation/ease.h"

#include <optional>

class Object;
class TweenRun;

struct TweenOptions {
    static constexpr int Forever = -1;

    // Seconds to a cycle.
    float duration = 0;
    // In place of a duration: units, or degrees, a second.
    float speed = 0;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int cycles = 1;
    // Every second cycle leads back.
    bool yoyo = false;
    bool unscaled = false;
};

// A tween written down for later. Without `from` it starts at the value that it finds.
template <class T>
struct TweenSettings {
    std::optional<T> from;
    T to{};
    TweenOptions options;
};

struct ShakeSettings {
    // The largest offset along each axis.
    Vec3 strength{0};
    float duration = 0.5f;
    // Swings a second.
    float frequency = 10;
    bool falloff = true;
};

// A handle to a change over time. A tween runs from the moment it is made, whether or not its target is active, and is
// dropped without completing when that is destroyed. An empty handle counts as done. A tween can be awaited.
class Tween {
public:
    Tween() = default;

    // Passes the values to `setter`, a method of `target` or any callable.
    template <class Target, class T, class Setter>
    static Tween Value(Target* target, T from, std::type_identity_t<T> to, const TweenOptions& options, Setter setter) {
        return Start(*target, options, [=] {
            return Motion{Distance(from, to), [=](float t) {
                              CallHandler(target, setter, t == 1 ? to : Math::LerpUnclamped(from, to, t));
                          }};
        });
    }

    // A `from` that is left out is read when the tween begins to move, so after its delay or its turn in a sequence.
    template <class Target, class T, class Getter, class Setter>
    static Tween Property(Target& target, Getter getter, Setter setter, const TweenSettings<T>& settings) {
        return Start(target, settings.options, [=, &target] {
            const T from = settings.from ? *settings.from : std::invoke(getter, target);
            return Motion{Distance(from, settings.to), [=, &target, to = settings.to](float t) {
                              std::invoke(setter, target, t == 1 ? to : Mix(from, to, t));
                          }};
        });
    }

    static Tween Position(Object& object, const TweenSettings<Vec3>& settings);
    static Tween LocalPosition(Object& object, const TweenSettings<Vec3>& settings);
    // These two leave the other axes free.
    static Tween LocalX(Object& object, const TweenSettings<float>& settings);
    static Tween LocalY(Object& object, const TweenSettings<float>& settings);
    static Tween AnchoredPosition(Object& object, const TweenSettings<Vec2>& settings);
    static Tween Scale(Object& object, const TweenSettings<Vec3>& settings);
    // The shorter way round.
    static Tween LocalRotation(Object& object, const TweenSettings<Quat>& settings);
    // Euler angles in degrees, which may make whole turns.
    static Tween LocalAngles(Object& object, const TweenSettings<Vec3>& settings);

    // For a graphic or a renderer.
    template <class Target>
    static Tween Tint(Target& target, const TweenSettings<Color>& settings) {
        return Property(target, &Target::GetColor, &Target::SetColor, settings);
    }

    // Adds to the local position, so shakes may overlap each other, and leaves it as it was even when stopped.
    static Tween Shake(Object& object, const ShakeSettings& settings);

    // In game time.
    static Tween Delay(const Tracked* target, float seconds, Action onComplete = nullptr);

    // Runs steps one after another: Tween::Sequence(this).Then(turn).With(walk).Then(turnBack).OnComplete(arrive).
    // It takes over the tweens given to it, which must be new, and they follow game time.
    static Tween Sequence(const Tracked* target);
    Tween Then(const Tween& step) const;
    // Adds to the last step, which ends when all of its tweens have.
    Tween With(const Tween& part) const;

    // Replaces the callback that runs when the end is reached.
    Tween OnComplete(Action callback) const;

    bool IsDone() const;
    // Starts a tween that is under way again from its beginning, and says whether it could: one that is done must be
    // made anew. Spares making one for a value that restarts often. A `from` that was read stays as it was.
    bool Restart() const;
    // Leaves the value where it is, and runs no callback.
    void Stop() const;
    // Jumps to the end and runs the callback, inside the call.
    void Complete() const;

    // For the frame loop. Tweens advance in the order in which they were made.
    static void AdvanceAll();
    static void DropAll();

    // What a tween does, worked out when it begins. `Apply` takes the eased progress.
    struct Motion {
        float Distance = 0;
        std::function<void(float)> Apply;
    };

private:
    explicit Tween(std::shared_ptr<TweenRun> run);

    static Tween Start(const Tracked& target, const TweenOptions& options, std::function<Motion()> begin);

    template <class T>
    static float Distance(T from, T to) {
        return glm::distance(from, to);
    }
    static float Distance(Quat from, Quat to);
    static float Distance(Color from, Color to);

    template <class T>
    static T Mix(T from, T to, float t) {
        return Math::LerpUnclamped(from, to, t);
    }
    static Quat Mix(Quat from, Quat to, float t) { return glm::slerp(from, to, t); }

    std::weak_ptr<TweenRun> m_run;
};
