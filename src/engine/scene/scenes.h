#pragma once

#include "engine/async/task.h"
#include "engine/scene/object.h"

// The registered scenes, and the objects of the one that is loaded together with those that persist.
class Scenes {
public:
    // Fills `roots`, whose children become the scene's roots and are then activated together.
    using Builder = std::function<void(Object& roots)>;

    // Raised with the scene's name, after its creation and enabling hooks.
    static inline Signal<const std::string&> OnLoaded;

    // Scenes are numbered from 0 in the order of registration.
    static void Register(std::string name, Builder build);

    // Replaces every object that is not persistent after this frame's updates, so the caller may be one of them. A
    // later request in the same frame cancels the earlier one. Throws when there is no such scene.
    static Task<> Load(int index);
    static Task<> Load(std::string_view name);

    static const std::string& CurrentName();
    static const std::vector<Object*>& Roots() { return Object::Roots(); }

    // By a path from a root, such as "Canvas/Content", active or not.
    static Object* FindObject(std::string_view path);

    // In hierarchy order.
    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        for (const Object* root : Roots()) {
            if (root->IsActiveInHierarchy() || inactive == Inactive::Include) {
                root->CollectInChildren(found, inactive);
            }
        }
        return found;
    }
    template <class T>
    static T* Find(Inactive inactive = Inactive::Skip) {
        const std::vector<T*> found = FindAll<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    // For the frame loop.
    static void LoadRequested();
    static void Reset();
};
