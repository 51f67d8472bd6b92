/*
 * Takes a component through its life. Refresh compares what the flags ask for with m_live and runs
 * a hook only when they differ, so enabling, activation and removal can all call it freely.
 * Removal disables first, then calls OnDestroy, then retires the component, and only then has the
 * object drop it.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace {

void End(Life& life) {
    if (life) {
        *life = false;
        life.reset();
    }
}

} // namespace

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Refresh();
}

void Component::Remove() {
    Scheduler::AfterUpdates(Bind(this, &Component::RemoveNow));
}

void Component::RemoveNow() {
    if (std::exchange(m_dying, true)) {
        return;
    }
    Refresh();
    NotifyDestroyed();
    Retire();
    m_owner->Forget(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_dying || !m_owner->IsActiveInHierarchy()) {
        return {};
    }
    if (!m_routinesLife) {
        m_routinesLife = NewLife();
    }
    return RoutineHandle(Routine::Start(std::move(routine), *this, m_routinesLife));
}

void Component::StopRoutines() {
    End(m_routinesLife);
}

void Component::LogFailure() const {
    Log::Exception(std::current_exception(), fmt::format("{} on {}", TypeName(typeid(*this)), m_owner->Path()));
}

Life Component::EnabledLife() {
    // A life that is over already, since no later disabling would end a new one.
    if (!m_live) {
        return MakeSmallShared<std::atomic<bool>>(false);
    }
    if (!m_enabledLife) {
        m_enabledLife = NewLife();
    }
    return m_enabledLife;
}

void Component::Skip(Phase phase) {
    m_skips[phase] = true;
    Scheduler::Leave(*this, phase);
}

void Component::Create() {
    if (!m_created && !m_dying && m_owner->IsActiveInHierarchy()) {
        m_created = true;
        Call(&Component::OnCreate);
    }
}

void Component::Refresh() {
    Create();
    const bool live = m_enabled && !m_dying && m_owner->IsActiveInHierarchy();
    if (live == m_live) {
        return;
    }
    // Set before the hook runs, so that a hook which calls SetEnabled is compared with the new
    // state.
    m_live = live;
    m_owner->NoteShape();
    if (live) {
        Scheduler::Join(*this);
        Call(&Component::OnEnable);
    } else {
        Scheduler::Leave(*this);
        End(m_enabledLife);
        Call(&Component::OnDisable);
    }
}

void Component::NotifyDestroyed() {
    if (std::exchange(m_created, false)) {
        Call(&Component::OnDestroy);
    }
}

void Component::Retire() {
    if (IsAlive()) {
        StopRoutines();
        EndLife();
        m_pinnedOwner = m_owner->shared_from_this();
        // The scheduler's share keeps the memory when Forget erases the object's share, while
        // RemoveNow is still running on this component.
        Scheduler::ReleaseAfterFrame(Pin());
    }
}
