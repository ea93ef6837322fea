/*
 * Checks weak handles to objects, and signals that call their listeners in order. An Ear writes
 * down what it hears, so one string shows who was called, in which order and with which value.
 */
#include <gtest/gtest.h>

#include "engine/core/Signal.h"

using namespace Engine;

namespace {

struct Ear : Object {
    void Hear(int value) { heard += std::to_string(value); }
    void Twitch() { heard += "t"; }

    std::string heard;
};

TEST(RefTest, AnOldHandleDoesNotSeeTheObjectThatTookItsPlace) {
    std::optional<Ear> ear(std::in_place);
    const Ref<Ear> old = *ear;
    const Ref<Object> asBase = old;
    EXPECT_TRUE(asBase);
    // Builds a new Ear in the same storage, so the address alone cannot tell the old object from
    // the new.
    ear.emplace();
    EXPECT_FALSE(old);
    EXPECT_FALSE(asBase);
    EXPECT_THROW(old->Twitch(), AbsentError);
}

TEST(SignalTest, ASubscriptionIsItsTargetAndMethodAndTheLatestGoesFirst) {
    Ear ear;
    Ear stranger;
    Signal<int> signal;
    signal.Subscribe(&ear, &Ear::Hear);
    signal.Subscribe(&ear, &Ear::Twitch);
    signal.Subscribe(&ear, &Ear::Hear);
    signal.Unsubscribe(&stranger, &Ear::Hear);
    signal.Raise(1);
    // Hear was subscribed twice, so the first raise gives "1t1". This drops only the later of the
    // two, and the second raise gives "2t".
    signal.Unsubscribe(&ear, &Ear::Hear);
    signal.Raise(2);
    EXPECT_EQ(ear.heard, "1t12t");
}

TEST(SignalTest, WiredListenersComeFirstAndCodeCannotRemoveThem) {
    Ear ear;
    Signal<int> signal;
    signal.Subscribe(&ear, &Ear::Hear);
    signal.Wire(&ear, &Ear::Twitch);
    signal.Raise(1);
    signal.Unsubscribe(&ear, &Ear::Twitch);
    // None of these three calls removes the wired Twitch, which is why the last raise still adds a
    // "t".
    signal.UnsubscribeAll(&ear);
    signal.ClearSubscribers();
    signal.Raise(2);
    EXPECT_EQ(ear.heard, "t1t");
}

TEST(SignalTest, ChangesDuringARaiseCountFromTheNextButTheDestroyedAreNeverCalled) {
    Ear ear;
    auto doomed = std::make_unique<Ear>();
    Signal<int> signal;
    signal.Subscribe([&](int round) {
        if (round != 1) return;
        // Hear is still called in this round and Twitch only from the next, but the destroyed
        // listener is skipped at once.
        signal.Unsubscribe(&ear, &Ear::Hear);
        signal.Subscribe(&ear, &Ear::Twitch);
        doomed.reset();
    });
    signal.Subscribe(&ear, &Ear::Hear);
    signal.Subscribe(doomed.get(), [&] { ear.heard += "dead"; });
    signal.Raise(1);
    signal.Raise(2);
    EXPECT_EQ(ear.heard, "1t");
}

TEST(SignalTest, AnExceptionEndsThatRaiseOnly) {
    Ear ear;
    Signal<int> signal;
    signal.Subscribe([](int round) {
        if (round == 1) throw std::runtime_error("deaf");
    });
    signal.Subscribe(&ear, &Ear::Hear);
    // The exception reaches the raiser and the Ear after it hears nothing of round 1, yet both
    // stay subscribed.
    EXPECT_THROW(signal.Raise(1), std::runtime_error);
    signal.Raise(2);
    EXPECT_EQ(ear.heard, "2");
}

}  // namespace
