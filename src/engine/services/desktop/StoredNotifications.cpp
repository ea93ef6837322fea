/*
 * Holds the scheduled notifications in one record, rewrites its file after a change, and looks for
 * a due entry in every frame's input stage. A frame delivers at most one, the earliest: first to
 * the listeners, then to the presenter if the player permitted it.
 */
#include "engine/services/desktop/StoredNotifications.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Runtime.h"
#include "engine/services/desktop/Presenters.h"
#include "engine/services/desktop/RecordFile.h"

namespace Engine {

constexpr const char* kNotificationsFile = "notifications.json";
constexpr const char* kDuePattern = "%Y-%m-%d %H:%M:%S";  ///< Sorts as the times do.

void VisitFields(RecordOf<StoredNotifications::Scheduled> auto& entry, auto visit) {
    visit("id", entry.notification.id);
    visit("title", entry.notification.title);
    visit("body", entry.notification.body);
    visit("due", entry.due);
}

void VisitFields(RecordOf<StoredNotifications::Record> auto& record, auto visit) {
    visit("permitted", record.permitted);
    visit("scheduled", record.scheduled);
}

StoredNotifications::StoredNotifications() : record(RecordFile::Load<Record>(kNotificationsFile)) {
    // The frame keeps this callback, so it holds a Ref and does nothing once the object is gone.
    Runtime::AddToFrame(Stage::Input, [self = Ref(this)] {
        if (self) self->DeliverNextDue();
    });
}

void StoredNotifications::RequestPermission() {
    record.permitted = true;  // The game has just asked the player, and a desktop has no question of its own.
    Save();
}

void StoredNotifications::Schedule(const Notification& notification, std::chrono::seconds delay) {
    // The due time is a moment on the wall clock, so time spent with the game closed counts too.
    // Scheduling an id again adds a second entry, and Cancel removes both.
    record.scheduled.push_back({notification, WallClock::Format(WallClock::Now() + delay, kDuePattern)});
    Save();
}

void StoredNotifications::Cancel(const std::string& id) {
    if (std::erase_if(record.scheduled, [&](const Scheduled& entry) { return entry.notification.id == id; })) Save();
}

void StoredNotifications::DeliverNextDue() {
    if (record.scheduled.empty() || !received.HasListeners()) return;
    const auto next = std::ranges::min_element(record.scheduled, {}, &Scheduled::due);
    // Both sides are text in the same pattern, so comparing them compares the times. An entry due
    // in this very second goes out.
    if (next->due > WallClock::Format(WallClock::Now(), kDuePattern)) return;

    // Copied because the erase invalidates the iterator. Erasing and saving come before sending,
    // so a listener may call Schedule or Cancel on a settled list.
    const Notification notification = next->notification;
    record.scheduled.erase(next);
    Save();
    received.send(notification);
    const auto& show = Service<Presenters>().showNotification;
    if (record.permitted && show) Guarded("showing a notification", [&] { show(notification); });
}

void StoredNotifications::Save() const {
    if (const auto failure = RecordFile::Save(kNotificationsFile, record)) {
        Log::Error("[Services] Failed to save the notifications: {}", *failure);
    }
}

}  // namespace Engine
