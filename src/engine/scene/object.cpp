/*
 * Keeps the tree of objects: who is under whom, who is active, where each one is, and how it comes
 * and goes. Flags are settled before the component hooks run, since a hook may change the tree
 * again. Activation goes through PropagateActive and then RunActivationHooks; destruction marks,
 * disables, notifies and only then takes apart. World matrices are worked out late: a change of
 * place marks the subtree as moved, and UpdateMatrix clears the mark. The links in the tree are
 * bare pointers, so an object lives by its own m_self until DestroyNow gives that up.
 */
#include "engine/scene/object.h"

#include "base/prefetch.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scheduler.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

namespace {

// An axis scaled to zero cannot be undone; 0 stands in for the infinity or NaN that would
// otherwise spread to everything below.
Vec3 DivideOrZero(Vec3 a, Vec3 b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

// Multiplies the local scales axis by axis up to the root and takes no account of rotations: 2
// under 3 gives 6.
Vec3 WorldScale(const Object* object) {
    return object ? object->LocalScale() * WorldScale(object->Parent()) : Vec3(1);
}

} // namespace

Object& Object::Create(std::string name, bool active) {
    Object& object = CreateDormant(std::move(name), nullptr);
    object.m_dormant = false;
    object.SetActive(active);
    return object;
}

Object& Object::AddChild(std::string name) {
    Object& child = CreateDormant(std::move(name), this);
    child.m_dormant = false;
    child.RefreshActive();
    return child;
}

Object& Object::CreateDormant(std::string name, Object* parent) {
    if (parent && !parent->IsAlive()) {
        throw std::logic_error(fmt::format("Cannot add {} to the destroyed {}", name, parent->m_name));
    }
    const std::shared_ptr<Object> object = MakeSmallShared<Object>(Key(), std::move(name));
    // The object owns itself from here on, as the sibling list holds only bare pointers.
    // DestroyNow breaks the cycle.
    object->m_self = object;
    object->m_dormant = true;
    object->m_parent = parent;
    object->Siblings().push_back(object.get());
    return *object;
}

// Clears the flags of all the objects before any hook runs, so the hooks of the first already find
// the others active.
void Object::Wake(std::span<Object* const> objects) {
    std::vector<Component*> affected;
    for (Object* object : objects) {
        object->m_dormant = false;
        object->PropagateActive(affected);
    }
    RunActivationHooks(affected);
    for (const Object* object : objects) {
        if (object->m_parent) {
            object->m_parent->Notify(&Component::OnChildrenChanged);
        }
    }
}

std::vector<Object*>& Object::Roots() {
    static std::vector<Object*> roots;
    return roots;
}

std::vector<Object*>& Object::Siblings() const {
    if (!m_parent) {
        return Roots();
    }
    m_parent->Children();
    return m_parent->m_children;
}

namespace {

// The parents that have listed children detached since the last drop.
std::vector<Object*>& Detaching() {
    static std::vector<Object*> parents;
    return parents;
}

} // namespace

// Only flags and counts the child: erasing thousands of siblings one by one would shift the list
// each time. The parent is listed at its first detached child, so it is not listed again before
// the next drop.
void Object::Detach() {
    if (!m_parent) {
        std::erase(Roots(), this);
        return;
    }
    m_detached = true;
    // m_stillChildren counts the children that are not marked as moved, so a marked one takes off
    // 0 here and a still one takes off 1.
    m_parent->m_stillChildren -= !m_moved;
    if (m_parent->m_detachedChildren++ == 0) {
        Detaching().push_back(m_parent);
    }
}

// A parent of thousands reads a flag in each child, which lies in memory of its own: the flags are asked for ahead, so
// that their misses overlap.
void Object::DropDetached() const {
    constexpr size_t Ahead = 16;
    const size_t count = m_children.size();
    size_t kept = 0;
    // Compacts in place and keeps the order, as `kept` never passes `i`: of [A, B, C] with B
    // detached, [A, C] is left.
    for (size_t i = 0; i < count; ++i) {
        if (i + Ahead < count) {
            Prefetch(&m_children[i + Ahead]->m_detached, sizeof(bool));
        }
        if (!m_children[i]->m_detached) {
            m_children[kept++] = m_children[i];
        }
    }
    m_children.resize(kept);
    m_detachedChildren = 0;
}

// Must run before the memory of destroyed parents is released, since they are listed by bare
// pointer. Their count is 0 by then, so they are passed over.
void Object::DropAllDetached() {
    for (const Object* parent : Detaching()) {
        if (parent->m_detachedChildren > 0) {
            parent->DropDetached();
        }
    }
    Detaching().clear();
}

std::string Object::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void Object::SetActive(bool active) {
    m_active = active;
    RefreshActive();
}

void Object::RefreshActive() {
    const bool before = m_activeInHierarchy;
    std::vector<Component*> affected;
    PropagateActive(affected);
    if (m_activeInHierarchy != before) {
        RunActivationHooks(affected);
        if (m_parent) {
            m_parent->Notify(&Component::OnChildrenChanged);
        }
    }
}

// All flags are settled before any hook runs, so hooks see a consistent tree and may change it again.
void Object::PropagateActive(std::vector<Component*>& affected) {
    const bool active = m_active && !m_dormant && !m_dying && (!m_parent || m_parent->m_activeInHierarchy);
    // Where the flag already fits, those below fit too: a child that is itself switched off stays
    // inactive when its parent is activated, and its subtree is skipped.
    if (active == m_activeInHierarchy) {
        return;
    }
    m_activeInHierarchy = active;
    for (const auto& component : m_components) {
        component->StopRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : Children()) {
        child->PropagateActive(affected);
    }
}

// Refresh would call Create by itself, but one component at a time; the separate pass gets every
// OnCreate in first. Both read the flags again, so a component that an earlier hook disabled or
// destroyed is not enabled.
void Object::RunActivationHooks(const std::vector<Component*>& affected) {
    std::ranges::for_each(affected, &Component::Create);
    std::ranges::for_each(affected, &Component::Refresh);
}

void Object::Destroy(float delay) {
    Scheduler::AfterUpdates(Bind(this, [this] { DestroyNow(); }), delay);
}

void Object::DestroyNow() {
    DestroyNow({this});
}

void Object::DestroyChildren() {
    for (Object* child : std::views::reverse(Children())) {
        child->Destroy();
    }
}

void Object::DestroyChildrenNow() {
    // A copy, because each DestroyNow runs hooks and changes the list. DestroyChildren only
    // schedules, so it can walk the list itself.
    const std::vector<Object*> children = Children();
    for (Object* child : std::views::reverse(children)) {
        child->DestroyNow();
    }
}

// The tree stays whole while OnDisable and OnDestroy run, and is taken apart in the loops after
// them. Objects that are dying already are left out, so a hook that destroys one again does no
// harm.
void Object::DestroyNow(std::vector<Object*> objects) {
    std::erase_if(objects, [](const Object* object) { return object->m_dying; });
    std::vector<Object*> dying;
    std::vector<Component*> disabled;
    for (Object* object : objects) {
        object->MarkDying(dying);
        object->PropagateActive(disabled);
    }
    std::ranges::for_each(disabled, &Component::Refresh);
    for (const Object* object : dying) {
        std::ranges::for_each(object->FindAll<Component>(), &Component::NotifyDestroyed);
    }

    // The hooks may have added children, which go too.
    std::vector<Object*> parents;
    for (Object* object : objects) {
        object->MarkDying(dying);
        object->Detach();
        // Noted now, as the next loop clears m_parent.
        parents.push_back(object->m_parent);
    }
    for (Object* object : dying) {
        object->EndLife();
        for (const auto& component : std::exchange(object->m_components, {})) {
            component->Retire();
        }
        object->m_children.clear();
        object->m_detachedChildren = 0;
        object->m_stillChildren = 0;
        object->m_parent = nullptr;
        object->m_rect = nullptr;
        // Goes last: Retire still needs a share of the object, and this one is what keeps it.
        Scheduler::ReleaseAfterFrame(std::move(object->m_self));
    }
    for (Object* parent : parents) {
        if (parent) {
            // A parent that died in the same call has no components left, so nothing is called on
            // it.
            parent->Notify(&Component::OnChildrenChanged);
        }
    }
}

void Object::MarkDying(std::vector<Object*>& dying) {
    if (!std::exchange(m_dying, true)) {
        dying.push_back(this);
    }
    // Goes on below an object that is marked already; that is how the second call finds the
    // children that hooks have added.
    for (Object* child : Children()) {
        child->MarkDying(dying);
    }
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == m_parent || m_dying) {
        return;
    }
    if (parent && (parent->IsWithin(*this) || !parent->IsAlive())) {
        throw std::logic_error(fmt::format("Cannot move {} under {}", Path(), parent->Path()));
    }
    // Read before the parent changes, as all three depend on the chain of parents.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale(this);

    // Marked while it is still counted by its old parent.
    MarkMoved();
    if (m_parent) {
        // The old parent needs a stamp of its own: NoteShape below walks up from the new one.
        m_parent->StampShape();
    }
    // Siblings follows m_parent, so this erases from the old list, and the same call after the
    // exchange adds to the new one.
    std::erase(Siblings(), this);
    Object* previous = std::exchange(m_parent, parent);
    Siblings().push_back(this);
    NoteShape();
    if (m_rect) {
        m_rect->Place();
    }
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of 2 gives a local scale of 3.
        SetLocalScale(DivideOrZero(scale, WorldScale(parent)));
    }

    // Comes after the placing, so that OnEnable finds the object where it will be.
    RefreshActive();
    NotifyParentChanged();
    for (Object* changed : {previous, parent}) {
        if (changed) {
            changed->Notify(&Component::OnChildrenChanged);
        }
    }
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : Children()) {
        if (child->m_name != path.substr(0, slash)) {
            continue;
        }
        // A dead end does not stop the search: with two children named "a", "a/b" still finds a
        // "b" that only the second has.
        if (Object* found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (m_dying) {
        return;
    }
    std::vector<Object*>& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) {
        return;
    }
    std::erase(siblings, this);
    // The index is the place in the finished list: moving A to 2 in [A, B, C] leaves [B, C] and
    // then gives [B, C, A].
    siblings.insert(siblings.begin() + index, this);
    NoteShape();
    if (m_parent) {
        m_parent->Notify(&Component::OnChildrenChanged);
    }
}

void Object::SetLocalPosition(Vec3 position) {
    if (position != m_localPosition) {
        SceneChanges::Note();
    }
    m_localPosition = position;
    MarkMoved();
    if (m_rect) {
        m_rect->FollowLocalPosition();
    }
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation != m_localRotation) {
        SceneChanges::Note();
    }
    m_localRotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale != m_localScale) {
        SceneChanges::Note();
    }
    m_localScale = scale;
    MarkMoved();
}

Quat Object::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

// Undoes the outermost parent first, then position, rotation and scale, the reverse of
// UpdateMatrix. Under an unrotated root at (2, 0, 0) with scale 2, the world's (6, 0, 0) becomes
// (2, 0, 0).
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

// Stopping at a marked object relies on everything below it being marked too. UpdateMatrix keeps
// to that by asking for the parent's matrix before it clears its own mark.
void Object::MarkMoved() {
    if (std::exchange(m_moved, true)) {
        return;
    }
    if (m_parent) {
        --m_parent->m_stillChildren;
    }
    // Each child that is marked now takes itself off the count; the others are marked already.
    const std::vector<Object*>& children = Children();
    for (size_t i = 0; m_stillChildren > 0 && i < children.size(); ++i) {
        children[i]->MarkMoved();
    }
}

void Object::NoteShape() {
    SceneChanges::NoteShape();
    StampShape();
}

// Every ancestor of a stamped object bears the same stamp, so the walk ends at the first that does. A move under
// another parent is the one change that could break that, and it stamps the whole way up again from its object.
void Object::StampShape() {
    m_shapeStamp = SceneChanges::pass;
    for (Object* ancestor = m_parent; ancestor && ancestor->m_shapeStamp != SceneChanges::pass;
         ancestor = ancestor->m_parent) {
        ancestor->m_shapeStamp = SceneChanges::pass;
    }
}

// Call it only while m_moved is set: each call adds one to the parent's count of still children,
// which MarkMoved takes off once.
void Object::UpdateMatrix() const {
    Mat4 local = glm::mat4_cast(m_localRotation);
    for (int axis = 0; axis < 3; ++axis) {
        // Scaling the columns of the rotation makes the scale apply first, along the object's own
        // axes.
        local[axis] *= m_localScale[axis];
    }
    local[3] = Vec4(m_localPosition, 1);
    m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    m_moved = false;
    if (m_parent) {
        ++m_parent->m_stillChildren;
    }
}

RectTransform& Object::GetRect() {
    if (!m_rect) {
        // Whatever is below an interface rectangle is left out of the world.
        NoteShape();
        m_rect = &Add<RectTransform>(Key());
        m_rect->m_anchoredPosition = Vec2(m_localPosition);
        m_rect->Place();
    }
    return *m_rect;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Object::Attach(std::shared_ptr<Component> owned) {
    Component* component = owned.get();
    if (!IsAlive()) {
        throw std::logic_error(fmt::format("Cannot add {} to the destroyed {}", TypeName(typeid(*component)), m_name));
    }
    component->m_owner = this;
    component->m_self = owned;
    m_components.push_back(std::move(owned));
    // Last, because the hooks it may run need the owner and m_self. On an inactive object it does
    // nothing, and activation calls it again.
    component->Refresh();
}

void Object::Forget(Component& component) {
    if (m_rect == &component) {
        m_rect = nullptr;
        NoteShape();
    }
    std::erase_if(m_components, [&](const auto& owned) { return owned.get() == &component; });
}

void Object::Notify(void (Component::*hook)()) {
    // Goes by index and reads the size anew each time, because a hook may add or remove
    // components, which would invalidate iterators.
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (m_components[i]->m_live) {
            m_components[i]->Call(hook);
        }
    }
}

void Object::NotifyParentChanged() {
    Notify(&Component::OnParentChanged);
    for (size_t i = 0; i < Children().size(); ++i) {
        m_children[i]->NotifyParentChanged();
    }
}
