#include "base/signal.h"

#include <algorithm>

void SignalBase::Unsubscribe(const Tracked* target) {
    RemoveIf([&](const Slot& slot) { return slot.Target == target->GetLife(); });
}

void SignalBase::Clear() {
    RemoveIf([](const Slot&) { return true; });
}

bool SignalBase::HasSubscribers() const {
    const Slots slots = Snapshot();
    return slots && std::ranges::any_of(*slots, &Slot::IsAlive);
}

void SignalBase::Add(Slot slot) {
    // Handlers are released after the lock, since their destructors may use this signal.
    Slots previous;
    std::vector<Slot> ended;
    const std::lock_guard lock(m_mutex);
    // The list is only shared while a raise holds a snapshot of it (snapshots are taken under the lock, so the count
    // cannot grow meanwhile); otherwise it grows in place, so that many subscriptions in a row cost linear time.
    if (m_slots && m_slots.use_count() == 1) {
        auto& slots = const_cast<std::vector<Slot>&>(*m_slots);
        if (slots.size() == slots.capacity()) {
            const auto dead = std::ranges::stable_partition(slots, &Slot::IsAlive);
            ended.assign(std::make_move_iterator(dead.begin()), std::make_move_iterator(dead.end()));
            slots.erase(dead.begin(), dead.end());
        }
        slots.push_back(std::move(slot));
        return;
    }
    auto slots = std::make_shared<std::vector<Slot>>();
    if (m_slots) {
        slots->reserve(m_slots->size() + 1);
        std::ranges::copy_if(*m_slots, std::back_inserter(*slots), &Slot::IsAlive);
    }
    slots->push_back(std::move(slot));
    previous = std::exchange(m_slots, std::move(slots));
}

void SignalBase::Remove(const Life& target, const MethodKey& method) {
    RemoveIf([&](const Slot& slot) { return slot.Target == target && slot.Method == method; });
}

void SignalBase::RemoveIf(const std::function<bool(const Slot&)>& matches) {
    Slots previous;
    const std::lock_guard lock(m_mutex);
    if (m_slots && std::ranges::any_of(*m_slots, matches)) {
        auto slots = std::make_shared<std::vector<Slot>>();
        std::ranges::remove_copy_if(*m_slots, std::back_inserter(*slots), matches);
        previous = std::exchange(m_slots, std::move(slots));
    }
}

SignalBase::Slots SignalBase::Snapshot() const {
    const std::lock_guard lock(m_mutex);
    return m_slots;
}
