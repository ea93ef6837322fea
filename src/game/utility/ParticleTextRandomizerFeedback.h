#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/motion/FeedbackPlayer.h"

namespace Engine {
class ParticleText;
}

namespace Vrell {

class StringCollectionSO : public Engine::Asset {
public:
    std::vector<std::string> strings;

    /// Empty when there are none.
    std::string GetRandomString() const;
};

/// Throws out a random word from a random one of several particle texts.
class ParticleTextRandomizerFeedback : public Engine::Feedback {
public:
    std::shared_ptr<StringCollectionSO> stringCollection;
    std::string singleText;  ///< Used when there is no collection.
    std::vector<Engine::Ref<Engine::ParticleText>> particleTexts;

protected:
    void OnPlay() override;
};

}  // namespace Vrell
