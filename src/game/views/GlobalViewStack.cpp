#include "game/views/GlobalViewStack.h"

#include "engine/core/Log.h"
#include "game/utility/FirstInstance.h"

namespace Vrell::UI {

void GlobalViewStack::OnCreate() {
    if (Utils::ClaimInstance(instance, *this)) return;
    Engine::Log::Warning("[GlobalViewStack] Multiple instances found! Destroying the duplicate.");
}

}  // namespace Vrell::UI
