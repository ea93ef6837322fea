/*
 * Plays a randomly picked particle text effect with a random or fixed text.
 */
#include "game/utility/ParticleTextRandomizerFeedback.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/text/ParticleText.h"

using namespace Engine;

namespace Vrell {

std::string StringCollectionSO::GetRandomString() const {
    return strings.empty() ? std::string() : Random::Shared().Pick(strings);
}

void ParticleTextRandomizerFeedback::OnPlay() {
    if (particleTexts.empty()) return;
    // A collection takes precedence over singleText even when it has no strings; the text is then
    // empty and nothing plays.
    const std::string text = stringCollection ? stringCollection->GetRandomString() : singleText;
    if (text.empty()) return;
    ParticleText* effect = Random::Shared().Pick(particleTexts);
    if (!effect) return;
    // An effect without dynamic text is skipped altogether, since it would not show the new text.
    if (!effect->isDynamic) {
        Log::Warning("[ParticleTextRandomizerFeedback] '{}' is not set to dynamic text and will not update.",
                     effect->Name());
        return;
    }
    effect->text = text;
    effect->Clear();
    effect->Play();
}

}  // namespace Vrell
