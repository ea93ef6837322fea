/*
 * Lets any thread hand over work that the main loop runs in its input stage. Mailboxes hold the
 * queue weakly, so they do not prolong its life.
 */
#include "engine/services/Reply.h"

#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Runtime.h"

namespace Engine {

struct Mailbox::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;

    void Deliver() {
        std::vector<std::function<void()>> due;
        {
            const std::scoped_lock lock(mutex);
            // Taken under the lock but run outside it, so work may itself post without
            // deadlocking; that waits for the next delivery.
            due.swap(waiting);
        }
        for (const auto& work : due) Guarded("a service's answer", work);
    }
};

Mailbox Mailbox::OfThisRun() {
    struct Owner {
        Owner() {
            Runtime::AddToFrame(Stage::Input, [this] { queue->Deliver(); });
        }
        std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    };
    Mailbox mailbox;
    mailbox.queue = Service<Owner>().queue;
    return mailbox;
}

void Mailbox::Post(std::function<void()> work) const {
    const auto open = queue.lock();
    // The queue's owner is gone, so the work is dropped.
    if (!open) return;
    const std::scoped_lock lock(open->mutex);
    open->waiting.push_back(std::move(work));
}

}  // namespace Engine
