#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

#include <span>
#include <string>
#include <string_view>

class RectTransform;
class TemplateAsset;

// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

// What reparenting keeps: the placement relative to the parent, or the one in the world.
enum class Keep { Local, World };

// A named node of the scene with a transform. It owns its children and its components. A destroyed object's memory
// stays until the frame is over, so references on the stack remain usable; keep a Ref for longer than that.
class Object : public Tracked, public std::enable_shared_from_this<Object> {
public:
    // A new root of the current scene.
    static Object& Create(std::string name, bool active = true);
    // A new last child, active in itself.
    Object& AddChild(std::string name);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;
    // The template that this object is the root of, if any.
    const TemplateAsset* SourceTemplate() const { return m_sourceTemplate.get(); }

    bool IsActive() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // After the frame's updates, and no sooner than `delay` seconds of game time. It stays in the tree until then.
    void Destroy(float delay = 0);
    void DestroyNow();
    // Destroys every child after the frame's updates.
    // After the frame's updates, or at once; from the last child to the first.
    void DestroyChildren();
    void DestroyChildrenNow();
    // Lets this root outlive scene loads.
    void MakePersistent() { m_persistent = true; }
    bool IsPersistent() const { return m_persistent; }

    Object* Parent() const { return m_parent; }
    // Null makes it a root. Hooks run only if the move changes whether it is active in the hierarchy.
    void SetParent(Object* parent, Keep keep = Keep::Local);
    // True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;
    // The list itself: copy it before a loop that may add, move or destroy children at once.
    const std::vector<Object*>& Children() const {
        if (m_detachedChildren > 0) {
            DropDetached();
        }
        return m_children;
    }
    int ChildCount() const { return static_cast<int>(Children().size()); }
    Object& Child(int index) const { return *Children().at(index); }
    // By a path of names such as "Panel/Close", active or not.
    Object* FindChild(std::string_view path) const;
    int SiblingIndex() const;
    // Clamped to the siblings that there are.
    void SetSiblingIndex(int index);
    void MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    // The Vec2 forms leave z alone.
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, m_localPosition.z)); }
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    void SetRotation(Quat rotation);

    // Cached until this object or an ancestor moves.
    const Mat4& LocalToWorld() const {
        if (m_moved) {
            UpdateMatrix();
        }
        return m_localToWorld;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(LocalToWorld() * Vec4(localPoint, 1)); }
    // An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // The interface rectangle, added at the first call.
    RectTransform& GetRect();
    RectTransform* FindRect() const { return m_rect; }

    // On an active object, OnCreate and OnEnable run inside the call.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        std::shared_ptr<T> component = MakeSmallShared<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    const std::vector<std::shared_ptr<Component>>& Components() const { return m_components; }

    // The first component that is a T, which may be a base class or an interface. Get throws where Find gives null.
    template <class T>
    T* Find() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) {
            ThrowMissing(typeid(T));
        }
        return *found;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    // Searches this object, then its ancestors, active or not.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !m_parent ? found : m_parent->FindInParents<T>();
    }

    // These search this object, then its descendants depth first. Skipping goes by each descendant's own flag, so a
    // view can be searched before it is shown.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = Find<T>();
        const std::vector<Object*>& children = Children();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            if (children[i]->m_active || inactive == Inactive::Include) {
                found = children[i]->FindInChildren<T>(inactive);
            }
        }
        return found;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        CollectInChildren(found, inactive);
        return found;
    }

    // The number of the pass (see SceneChanges::StartPass) that was next when this object, one of its descendants,
    // their children or their live components last changed; a pass that walked the tree later has seen the subtree as
    // it is.
    uint64_t ShapeStamp() const { return m_shapeStamp; }

    // How far into an object its placement, flags and links reach, and its cached place in the world, for the walks
    // over many that fetch them ahead.
    static constexpr size_t PlacementBytes = 192;
    static constexpr size_t WorldPlacementBytes = 112;

    // Where a pass that lists things found in the tree put this subtree's share, so that a later pass can copy that
    // share while the subtree keeps its shape. The pass that wrote it is the only one that reads it.
    struct Listing {
        uint64_t Pass = 0;
        uint32_t First = 0;
        uint32_t Count = 0;
        // The world pass's sorting groups: the one around the subtree, and those numbered inside it, after FirstGroup.
        int Group = 0;
        int FirstGroup = 0;
        int Groups = 0;
    };
    Listing& Listed() const { return m_listed; }

private:
    friend class Component;
    friend class RectTransform;
    friend class Scenes;
    friend class Scheduler;
    friend class TemplateAsset;

    // Only the scene makes objects; the key lets it do so in one small block with their counts.
    struct Key {
        explicit Key() = default;
    };

public:
    Object(Key, std::string name) : m_name(std::move(name)) {}

private:
    // A dormant object counts as inactive whatever its flag says, until Wake.
    static Object& CreateDormant(std::string name, Object* parent);
    static void Wake(std::span<Object* const> objects);
    static void DestroyNow(std::vector<Object*> objects);
    static std::vector<Object*>& Roots();
    // Drops the destroyed children that every parent still lists; before their memory goes.
    static void DropAllDetached();

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, Inactive inactive) const {
        Collect(found);
        for (const Object* child : Children()) {
            if (child->m_active || inactive == Inactive::Include) {
                child->CollectInChildren(found, inactive);
            }
        }
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<Object*>& Siblings() const;
    void Attach(std::shared_ptr<Component> component);
    void Forget(Component& component);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    static void RunActivationHooks(const std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    void NotifyParentChanged();
    void NotifyRectChanged() { Notify(&Component::OnRectChanged); }
    void MarkDying(std::vector<Object*>& dying);
    void MarkMoved();
    // Counts a change of shape and stamps this object and its ancestors with it.
    void NoteShape();
    void StampShape();
    void UpdateMatrix() const;
    void Detach();
    void DropDetached() const;

    // What every frame reads comes first, close together: the placement, and the flags and links that moving it
    // follows, within PlacementBytes.
    Object* m_parent = nullptr;
    // If an object is marked as moved, so are all its descendants. Its parent counts the children that are not, so that
    // marking a subtree visits only those.
    mutable bool m_moved = true;
    mutable int m_stillChildren = 0;
    mutable Mat4 m_localToWorld{1};
    Vec3 m_localPosition{0};
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localScale{1};
    // Destroyed children stay listed, marked as detached, until the list is next looked at or the frame ends: erasing
    // each at once would make destroying many siblings quadratic. The order of the others is kept.
    mutable std::vector<Object*> m_children;
    mutable int m_detachedChildren = 0;
    bool m_active = true;
    bool m_activeInHierarchy = false;
    bool m_dormant = false;
    bool m_persistent = false;
    bool m_dying = false;
    bool m_detached = false;
    // What a pass that lists the tree reads of each object, before it reads more or skips the subtree.
    uint64_t m_shapeStamp = 0;
    mutable Listing m_listed;
    std::vector<std::shared_ptr<Component>> m_components;
    RectTransform* m_rect = nullptr;
    // An object keeps itself in memory while it lives; the tree links are plain pointers.
    std::shared_ptr<Object> m_self;
    std::string m_name;
    std::shared_ptr<const TemplateAsset> m_sourceTemplate;
};
