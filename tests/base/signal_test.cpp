/*
 * Checks how subscriptions, raises and the lifetime of targets affect each other. Listener records
 * what it hears, so each test changes the subscribers or destroys a target around a raise and then
 * compares the records. The last test covers Ref and Bind, which must also cope with a target that
 * is gone.
 */
#include "base/signal.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

struct Listener : Tracked {
    void Hear(int value) { Heard.push_back(value); }
    void Count() { ++Calls; }

    std::vector<int> Heard;
    int Calls = 0;
};

TEST(Signal, UnsubscribesByTargetAndMethod) {
    Signal<int> signal;
    Listener a, b;
    signal.Subscribe(&a, &Listener::Hear);
    signal.Subscribe(&a, &Listener::Count);
    signal.Subscribe(&b, &Listener::Hear);

    signal.Raise(1);
    // Only this pair of target and method goes: a still counts the second raise, and b hears both.
    signal.Unsubscribe(&a, &Listener::Hear);
    signal.Raise(2);

    EXPECT_THAT(a.Heard, testing::ElementsAre(1));
    EXPECT_EQ(a.Calls, 2);
    EXPECT_THAT(b.Heard, testing::ElementsAre(1, 2));
}

TEST(Signal, RaisesOverASnapshotButSkipsDestroyedTargets) {
    auto signal = std::make_unique<Signal<>>();
    auto doomed = std::make_unique<Listener>();
    Listener late, last;
    // This handler runs first and upsets everything during the raise: it adds a listener, destroys
    // the next target and then the signal itself. The raise must still reach `last`, and must not
    // reach `late`.
    signal->Subscribe([&] {
        signal->Subscribe(&late, &Listener::Count);
        doomed.reset();
        signal.reset();
    });
    signal->Subscribe(doomed.get(), [] { FAIL() << "A destroyed target was called"; });
    signal->Subscribe(&last, &Listener::Count);

    signal->Raise();

    EXPECT_EQ(late.Calls, 0);
    EXPECT_EQ(last.Calls, 1);
}

TEST(Signal, KeepsTheOrderWhileEndedSubscriptionsMakeRoom) {
    // Subscriptions are added in place when no raise holds them; ended ones are dropped as the list fills.
    Signal<int> signal;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < 40; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        signal.Subscribe(listeners.back().get(), &Listener::Hear);
        if (i % 3 == 0) {
            listeners.back().reset();
        }
    }
    signal.Raise(1);
    int heard = 0;
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (listeners[i]) {
            EXPECT_THAT(listeners[i]->Heard, testing::ElementsAre(1)) << i;
            ++heard;
        }
    }
    // The indices 0, 3, up to 39 lose their listener, which makes 14, and 40 - 14 = 26.
    EXPECT_EQ(heard, 26);

    // One added from inside a raise is heard from the next raise on.
    Listener late;
    signal.Subscribe([&](int value) {
        if (value == 2) {
            signal.Subscribe(&late, &Listener::Hear);
        }
    });
    signal.Raise(2);
    signal.Raise(3);
    EXPECT_THAT(late.Heard, testing::ElementsAre(3));
}

TEST(Signal, SubscriptionsMayChangeWhileAnotherThreadRaises) {
    Signal<> signal;
    Listener steady;
    signal.Subscribe(&steady, &Listener::Count);
    std::thread raiser([&] {
        for (int i = 0; i < 2000; ++i) {
            signal.Raise();
        }
    });
    Tracked passing;
    for (int i = 0; i < 2000; ++i) {
        // Subscribing and unsubscribing race with the raises on purpose. Calls needs no lock,
        // since one thread raises and the count is read after the join.
        signal.Subscribe(&passing, [] {});
        signal.Unsubscribe(&passing);
    }
    raiser.join();
    EXPECT_EQ(steady.Calls, 2000);
}

TEST(Ref, ReadsAsEmptyButStaysAKeyOnceItsTargetIsGone) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = listener.get();
    const Action count = Bind(listener.get(), &Listener::Count);
    const std::unordered_set<Ref<Listener>> keys{ref};

    listener.reset();
    // Must do nothing, as the bound target is gone, while the arrow below must throw and name the
    // type.
    count();

    EXPECT_FALSE(ref);
    // Hash and equality must not depend on the target being alive, or the set would lose its
    // entry.
    EXPECT_TRUE(keys.contains(ref));
    EXPECT_THAT([&] { ref->Count(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Listener")));
}

} // namespace
