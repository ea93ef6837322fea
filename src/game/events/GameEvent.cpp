/*
 * Keeps each event's listeners as plain pointers in order of registration and calls them from a
 * copy, so that a response may register or unregister while a raise is under way. Both listener
 * classes put themselves in that list and take themselves out of it. As the event does not own
 * them, their destructors clear whatever registrations are left.
 */
#include "game/events/GameEvent.h"

#include <algorithm>

using namespace Engine;

namespace Vrell {
namespace {

void Register(GameEvent* event, IGameEventListener* listener) {
    if (!event) throw AbsentError("the listener has no GameEvent to register with");
    event->RegisterListener(listener);
}

// UnregisterListener removes one registration per call, so a listener registered twice needs two
// passes. A null event ends the loop at once.
void UnregisterEntirely(GameEvent* event, IGameEventListener* listener) {
    while (event && event->HasListener(listener)) event->UnregisterListener(listener);
}

}  // namespace

void GameEvent::Raise() {
    // With A, B and C registered in that order, the copy is C, B, A. If C unregisters A, the check
    // below skips A without touching the object, which may already be gone.
    const std::vector newestFirst(listeners.rbegin(), listeners.rend());
    for (IGameEventListener* listener : newestFirst) {
        if (HasListener(listener)) listener->OnEventRaised();
    }
}

void GameEvent::RegisterListener(IGameEventListener* listener) {
    listeners.push_back(listener);
}

void GameEvent::UnregisterListener(IGameEventListener* listener) {
    const auto oldest = std::ranges::find(listeners, listener);
    if (oldest != listeners.end()) listeners.erase(oldest);
}

bool GameEvent::HasListener(const IGameEventListener* listener) const {
    return std::ranges::find(listeners, listener) != listeners.end();
}

GameEventListener::~GameEventListener() {
    UnregisterEntirely(Event.get(), this);
}

void GameEventListener::RegisterSelf() {
    Register(Event.get(), this);
}

void GameEventListener::UnRegisterSelf() {
    if (Event) Event->UnregisterListener(this);
}

CodedGameEventListener::~CodedGameEventListener() {
    UnregisterEntirely(event.get(), this);
}

void CodedGameEventListener::OnEventRaised() {
    // A copy, because the response may unregister this listener and so destroy the original.
    if (const auto response = onResponse) response();
}

void CodedGameEventListener::RegisterSelf(std::function<void()> response) {
    if (!event) return;
    RegisterSelf();
    // Replaces any earlier response, since a listener holds one however often it is registered.
    onResponse = std::move(response);
}

void CodedGameEventListener::RegisterSelf() {
    Register(event.get(), this);
}

void CodedGameEventListener::UnRegisterSelf() {
    if (!event) return;
    event->UnregisterListener(this);
    onResponse = nullptr;
}

}  // namespace Vrell
