/*
 * Relays tutorial events between steps, screens and controls; the only state it keeps is how many
 * views offer each target.
 */
#include "game/tutorial/TutorialRegistry.h"

#include <map>

#include "engine/core/Service.h"
#include "engine/ui/widgets/Button.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem::Tutorial {
namespace {

/// Counted, because a panel that replaces another comes before that one has gone, and may explain the same control.
struct ActiveTargets {
    std::map<TargetPtr, int> views;
};

}  // namespace

void TutorialRegistry::Register(const TargetPtr& id) {
    if (!id) return;
    ++Service<ActiveTargets>().views[id];
    // Raised after the count, so a listener that asks IsTargetActive gets true.
    OnTargetRegistered.Raise(id);
}

void TutorialRegistry::Unregister(const TargetPtr& id) {
    auto& views = Service<ActiveTargets>().views;
    // Two registrations count 2; one removal leaves 1 and the target active, the next reaches 0
    // and erases it. An id without an entry, null included, is inserted at 0, drops to -1 and is
    // erased at once.
    if (--views[id] <= 0) views.erase(id);
}

bool TutorialRegistry::IsTargetActive(const TargetPtr& id) {
    return Service<ActiveTargets>().views.contains(id);
}

void TutorialRegistry::NotifyInteracted(const TargetPtr& id) {
    if (id) OnTargetInteracted.Raise(id);
}

void TutorialRegistry::RequestTutorial(const TargetPtr& id) {
    if (id) OnTutorialRequested.Raise(id);
}

void TutorialRegistry::EndTutorial(const TargetPtr& id) {
    if (id) OnTutorialEnded.Raise(id);
}

void TutorialInteractTrigger::OnCreate() {
    Require<Button>().onClick.Subscribe(this, &TutorialInteractTrigger::OnButtonClicked);
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Tutorial
