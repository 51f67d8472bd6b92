/*
 * Turns keyframes into tracks that write an object's position, scale, rotation, colour, alpha,
 * active state or any number with a setter. Each track method stores a binder, which is later run
 * on the object to be animated and returns a Binding. That reads the shown value when constructed,
 * records the rest value in Begin, and then writes a pose for each Apply; Begin has to come before
 * Apply and Restore, which use the rest value. Copies of a clip share one block of data until one
 * of them is edited.
 */
#include "engine/animation/animation_clip.h"

#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace {

using Binding = AnimationClip::Binding;

template <class T>
T Blend(T from, T to, float weight) {
    return Math::LerpUnclamped(from, to, weight);
}

// A plain function is preferred to the template on an equal match, so rotations are turned along
// the arc instead of being mixed component by component.
Quat Blend(Quat from, Quat to, float weight) {
    return glm::slerp(from, to, weight);
}

// Animates something that can be read as well as written. `Pose` gives its value from the rest value and the time.
template <class Target, class Get, class Set, class Pose>
class PropertyBinding final : public Binding {
public:
    // The shown value is read here, while the clip before may still have its pose in place; the
    // rest value waits for Begin, when that pose has been put back. So a blend starts from what
    // was on screen, yet offsets count from the true rest.
    PropertyBinding(Target& target, Get get, Set set, Pose pose)
        : m_target(target), m_get(get), m_set(set), m_pose(pose), m_shown(std::invoke(get, target)) {}

    void Begin() override { m_rest = std::invoke(m_get, *m_target); }
    void Apply(float time, float weight) override {
        const Value pose = m_pose(m_rest, time);
        // With 10 shown, a pose of 30 and a weight of 0.25, this writes 15. From a weight of 1 the
        // shown value no longer counts and the pose is written as it is.
        Write(weight < 1 ? Blend(m_shown, pose, weight) : pose);
    }
    void Restore() override { Write(m_rest); }

private:
    using Value = std::invoke_result_t<Get, Target&>;

    void Write(Value value) {
        // The target may be destroyed while the clip runs; the write is then dropped.
        if (Target* target = m_target.Get()) {
            std::invoke(m_set, *target, value);
        }
    }

    Ref<Target> m_target;
    Get m_get;
    Set m_set;
    Pose m_pose;
    Value m_shown;
    Value m_rest;
};

// Animates something that is only written, and so is neither blended nor put back.
template <class Show>
class OneWayBinding final : public Binding {
public:
    OneWayBinding(Object& target, Show show) : m_target(target), m_show(show) {}

    void Apply(float time, float) override {
        if (Object* target = m_target.Get()) {
            m_show(*target, time);
        }
    }

private:
    Ref<Object> m_target;
    Show m_show;
};

template <class Target, class Get, class Set, class Pose>
std::unique_ptr<Binding> BindProperty(Target& target, Get get, Set set, Pose pose) {
    return std::make_unique<PropertyBinding<Target, Get, Set, Pose>>(target, get, set, pose);
}

template <class Show>
std::unique_ptr<Binding> BindOneWay(Object& target, Show show) {
    return std::make_unique<OneWayBinding<Show>>(target, show);
}

template <class Pose>
std::unique_ptr<Binding> BindPosition(Object& object, Pose pose) {
    if (RectTransform* rect = object.FindRect()) {
        return BindProperty(*rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, pose);
    }
    const auto get = [](const Object& moved) { return Vec2(moved.LocalPosition()); };
    const auto set = [](Object& moved, Vec2 position) { moved.SetLocalPosition(position); };
    return BindProperty(object, get, set, pose);
}

template <class Pose>
std::unique_ptr<Binding> BindScale(Object& object, Pose pose) {
    const auto set = [](Object& scaled, Vec3 scale) { scaled.SetLocalScale(scale); };
    return BindProperty(object, &Object::LocalScale, set, pose);
}

// The keys belong to the clip, which its playback keeps for as long as the bindings.
template <class T>
auto Absolute(const Keyframes<T>& keys) {
    // The unnamed parameter is the rest value. An absolute track ignores it while playing, but
    // Restore still writes it back.
    return [&keys](T, float time) { return keys.Evaluate(time); };
}

} // namespace

AnimationClip::AnimationClip(std::string name) : m_data(std::make_shared<Data>(Data{.Name = std::move(name)})) {}

AnimationClip& AnimationClip::Move(std::string path, Keyframes<Vec2> offset) {
    // The binder owns a copy of the keys, and the pose refers to that copy rather than to the
    // argument, which is gone once this returns. A binding must therefore not outlive the binder
    // that made it. The other track methods work the same way.
    return AddTrack(std::move(path), offset.EndTime(), [offset](Object& object) {
        return BindPosition(object, [&offset](Vec2 rest, float time) { return rest + offset.Evaluate(time); });
    });
}

AnimationClip& AnimationClip::Scale(std::string path, Curve factor) {
    return AddTrack(std::move(path), factor.EndTime(), [factor](Object& object) {
        // A factor, not a size: a rest scale of 2 and a factor of 0.6 give 1.2 on each axis.
        return BindScale(object, [&factor](Vec3 rest, float time) { return rest * factor.Evaluate(time); });
    });
}

AnimationClip& AnimationClip::Stretch(std::string path, Keyframes<Vec2> factors) {
    return AddTrack(std::move(path), factors.EndTime(), [factors](Object& object) {
        // The third factor is fixed at 1, so the depth scale stays at rest.
        return BindScale(object, [&factors](Vec3 rest, float time) { return rest * Vec3(factors.Evaluate(time), 1); });
    });
}

AnimationClip& AnimationClip::Rotate(std::string path, Curve angle) {
    return AddTrack(std::move(path), angle.EndTime(), [angle](Object& object) {
        // Multiplying on the right turns the object about its own axis, on top of the rotation it
        // rests in.
        return BindProperty(object, &Object::LocalRotation, &Object::SetLocalRotation,
                            [&angle](Quat rest, float time) { return rest * Math::RotationZ(angle.Evaluate(time)); });
    });
}

AnimationClip& AnimationClip::Position(std::string path, Keyframes<Vec2> position) {
    return AddTrack(std::move(path), position.EndTime(),
                    [position](Object& object) { return BindPosition(object, Absolute(position)); });
}

AnimationClip& AnimationClip::Tint(std::string path, Gradient color) {
    return AddTrack(std::move(path), color.EndTime(), [color](Object& object) {
        if (auto* sprite = object.Find<SpriteRenderer>()) {
            return BindProperty(*sprite, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, Absolute(color));
        }
        return BindProperty(object.Get<Graphic>(), &Graphic::GetColor, &Graphic::SetColor, Absolute(color));
    });
}

AnimationClip& AnimationClip::Alpha(std::string path, Curve alpha) {
    return AddTrack(std::move(path), alpha.EndTime(), [alpha](Object& object) {
        // The order decides between components on one object: a sprite renderer comes first, then
        // a canvas group, and a graphic only if there is no group. A group added here is not
        // removed when the clip ends.
        const auto alphaOf = [](const auto& colored) { return colored.GetColor().A; };
        if (auto* sprite = object.Find<SpriteRenderer>()) {
            return BindProperty(*sprite, alphaOf, &SpriteRenderer::SetAlpha, Absolute(alpha));
        }
        if (auto* graphic = object.Find<Graphic>(); graphic && !object.Find<CanvasGroup>()) {
            return BindProperty(*graphic, alphaOf, &Graphic::SetAlpha, Absolute(alpha));
        }
        return BindProperty(object.GetOrAdd<CanvasGroup>(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha,
                            Absolute(alpha));
    });
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<std::pair<float, bool>> states) {
    // The last pair gives the length, and the search below needs ascending times, so the caller
    // must pass the pairs sorted. An empty list has no last pair and counts as length 0.
    return AddTrack(std::move(path), states.empty() ? 0 : states.back().first, [states](Object& object) {
        return BindOneWay(object, [&states](Object& target, float time) {
            // Finds the first pair later than `time`; the one before it is in force. With {0,
            // false} and {0.5, true}, a time of 0.5 already gives true. SetActive is called only
            // when the state differs.
            const auto next = std::ranges::upper_bound(states, time, {}, &std::pair<float, bool>::first);
            if (next != states.begin() && std::prev(next)->second != target.IsActive()) {
                target.SetActive(!target.IsActive());
            }
        });
    });
}

AnimationClip& AnimationClip::Drive(std::string path, Curve value, std::function<void(Object&, float)> setter) {
    return AddTrack(std::move(path), value.EndTime(), [value, setter](Object& object) {
        return BindOneWay(object, [&](Object& target, float time) { setter(target, value.Evaluate(time)); });
    });
}

AnimationClip& AnimationClip::Event(float time, std::function<void(Object& root)> action) {
    std::vector<TimedEvent>& events = Edit().Events;
    // Keeps the events sorted by time. One with the same time as another goes after it, so ties
    // keep the order in which they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::Time), {time, std::move(action)});
    return Lasting(time);
}

AnimationClip& AnimationClip::Lasting(float seconds) {
    Data& data = Edit();
    // Only ever lengthens: after keys that end at 0.8, asking for 1.3 gives 1.3, while asking for
    // 0.5 changes nothing.
    data.Length = std::max(data.Length, seconds);
    return *this;
}

AnimationClip& AnimationClip::Looping() {
    Edit().Looping = true;
    return *this;
}

AnimationClip::Data& AnimationClip::Edit() {
    // Copies and playbacks may hold the same data, and bindings refer to keys inside it. Copying
    // before the change leaves them undisturbed; data held by this clip alone is edited in place.
    if (m_data.use_count() != 1) {
        m_data = std::make_shared<Data>(Read());
    }
    return *m_data;
}

AnimationClip& AnimationClip::AddTrack(std::string path, float length, Binder bind) {
    Edit().Tracks.push_back({std::move(path), std::move(bind)});
    return Lasting(length);
}
