/*
 * Keeps two snapshots: the Feed functions write to one, and the questions read the other.
 * BeginFrame moves the first into the second, so answers stay the same throughout a frame even
 * while new events come in.
 */
#include "engine/platform/Input.h"

#include <bitset>
#include <utility>

#include "engine/core/Service.h"

namespace Engine::Input {
namespace {

using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

struct Snapshot {
    Keys held;
    Keys pressed;
    Keys released;
    std::vector<PointerInput> pointerEvents;
    std::vector<TypedInput> typed;
    std::optional<float> tilt;
};

struct Devices {
    Snapshot frame;
    Snapshot fed;
    bool developerKeys = false;
};

const Snapshot& Frame() {
    return Service<Devices>().frame;
}

Snapshot& Fed() {
    return Service<Devices>().fed;
}

// `Key::Count` has no bit in the sets, so it must not be asked about, though text entries in
// `Typed` carry it.
std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

bool IsHeld(Key key) {
    return Frame().held[Bit(key)];
}

bool WasPressed(Key key) {
    return Frame().pressed[Bit(key)];
}

bool WasReleased(Key key) {
    return Frame().released[Bit(key)];
}

const std::vector<PointerInput>& PointerEvents() {
    return Frame().pointerEvents;
}

const std::vector<TypedInput>& Typed() {
    return Frame().typed;
}

std::optional<float> Tilt() {
    return Frame().tilt;
}

void FeedKey(Key key, bool down) {
    if (key == Key::L && !Service<Devices>().developerKeys) return;
    Snapshot& fed = Fed();
    // Comes before the test for a change, so that repeats are typed without counting as new
    // presses.
    if (down) fed.typed.push_back({.key = key});
    if (fed.held[Bit(key)] == down) return;
    fed.held[Bit(key)] = down;
    (down ? fed.pressed : fed.released).set(Bit(key));
}

void FeedText(std::string text) {
    Fed().typed.push_back({.text = std::move(text)});
}

void FeedPointer(const PointerInput& event) {
    Fed().pointerEvents.push_back(event);
}

void FeedTilt(float tilt) {
    Fed().tilt = std::clamp(tilt, -1.0f, 1.0f);
}

void SetDeveloperKeys(bool on) {
    Service<Devices>().developerKeys = on;
}

void BeginFrame() {
    auto& devices = Service<Devices>();
    // Held keys and tilt are states and carry over; presses, releases and events start empty. A
    // key that went down and up since the last call thus shows as pressed and released, but not
    // held.
    devices.frame = std::exchange(devices.fed, {.held = devices.fed.held, .tilt = devices.fed.tilt});
}

}  // namespace Engine::Input
