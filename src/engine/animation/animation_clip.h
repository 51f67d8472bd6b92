#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/object.h"

// Tracks and events over time, written once and shared by all who play them. Copies are cheap, and a clip may be empty.
// A track names its object by the path from the one that plays the clip, "" being that one itself.
//     const AnimationClip Pop = AnimationClip("Pop")
//                                   .Scale("Panel", {{0, 0.8f}, {0.25f, 1, Ease::OutBack}})
//                                   .Alpha("", {{0, 0}, {0.15f, 1}})
//                                   .Event(0.25f, &Chest::OnLanded);
// When another clip takes over, what this one moved, scaled, turned, tinted or faded is first put back as it was found.
// So a clip without tracks is the rest pose.
class AnimationClip {
public:
    // One track at work on one object.
    class Binding {
    public:
        virtual ~Binding() = default;

        // Called once the clip before has put everything back.
        virtual void Begin() {}
        // `weight` rises to 1 while the track blends in from what was shown when it was bound.
        virtual void Apply(float time, float weight) = 0;
        virtual void Restore() {}
    };

    AnimationClip() = default;
    explicit AnimationClip(std::string name);

    // These four are relative to the object's rest pose. Angles are degrees counter-clockwise.
    AnimationClip& Move(std::string path, Keyframes<Vec2> offset);
    AnimationClip& Scale(std::string path, Curve factor);
    AnimationClip& Stretch(std::string path, Keyframes<Vec2> factors);
    AnimationClip& Rotate(std::string path, Curve angle);

    // The anchored position of an interface rectangle, or else the local position.
    AnimationClip& Position(std::string path, Keyframes<Vec2> position);
    // Of the object's graphic or sprite renderer.
    AnimationClip& Tint(std::string path, Gradient color);
    // Of the object's canvas group, graphic or sprite renderer. An object with none of them gets a canvas group.
    AnimationClip& Alpha(std::string path, Curve alpha);
    // Each pair is a time and the state from then on. Before the first, the object is left alone.
    AnimationClip& Active(std::string path, std::vector<std::pair<float, bool>> states);

    // Any other number: Drive("Bar", &Image::SetFillAmount, {{0, 0}, {1, 1}}).
    template <class T>
    AnimationClip& Drive(std::string path, void (T::*setter)(float), Curve value) {
        return Drive(std::move(path), std::move(value),
                     [setter](Object& object, float number) { (object.Get<T>().*setter)(number); });
    }
    AnimationClip& Drive(std::string path, Curve value, std::function<void(Object&, float)> setter);

    // Calls a method of the nearest T: on the playing object or above it, or else below it.
    template <class T, class Result>
    AnimationClip& Event(float time, Result (T::*method)()) {
        return Event(time, [method](Object& root) {
            T* above = root.FindInParents<T>();
            (*Ptr(above ? above : root.FindInChildren<T>(Inactive::Include)).*method)();
        });
    }
    AnimationClip& Event(float time, std::function<void(Object& root)> action);

    // A clip lasts until its last key or event, and at least this long.
    AnimationClip& Lasting(float seconds);
    AnimationClip& Looping();

    explicit operator bool() const { return m_data != nullptr; }
    const std::string& Name() const { return Read().Name; }
    float Length() const { return Read().Length; }
    bool IsLooping() const { return Read().Looping && Length() > 0; }

    bool operator==(const AnimationClip&) const = default;

private:
    friend class ClipPlayback;

    using Binder = std::function<std::unique_ptr<Binding>(Object&)>;

    struct Track {
        std::string Path;
        Binder Bind;
    };

    struct TimedEvent {
        float Time;
        std::function<void(Object&)> Raise;
    };

    struct Data {
        std::string Name;
        float Length = 0;
        bool Looping = false;
        std::vector<Track> Tracks;
        std::vector<TimedEvent> Events;
    };

    const Data& Read() const { return *Ptr(m_data.get()); }
    // Parts this clip from its copies first.
    Data& Edit();
    AnimationClip& AddTrack(std::string path, float length, Binder bind);

    std::shared_ptr<Data> m_data;
};
