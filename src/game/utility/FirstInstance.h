#pragma once

#include "engine/scene/SceneObject.h"

namespace Vrell::Utils {

/// The guard for "first instance wins", for a creation hook. Registers `candidate` and answers true when `slot` is
/// vacant or already holds it; otherwise destroys the candidate's whole object.
template <class T>
bool ClaimInstance(Engine::Ref<T>& slot, T& candidate) {
    if (slot && slot != &candidate) {
        candidate.Owner().Destroy();
        return false;
    }
    slot = candidate;
    return true;
}

}  // namespace Vrell::Utils
