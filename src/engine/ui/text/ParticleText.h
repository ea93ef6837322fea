#pragma once

#include "engine/ui/text/Text.h"

namespace Engine {

/// Throws out a word or two that pop up, drift off and fade. Under a canvas the sizes are its units; anywhere else they
/// are metres, and the words face the camera.
class ParticleText : public Component {
public:
    std::string text;
    TextStyle style{.font = Fonts::kHeading, .size = 1, .align = Align::Centre, .wrap = false};
    Color color = kWhite;
    bool isDynamic = true;   ///< Off for a fixed word that game code is not to replace.
    float lifetime = 1.2f;   ///< Seconds of game time.
    Vec3 drift{0, 1.5f, 0};  ///< How far the words move in that time, in multiples of their size.

    /// Emits `text` once. Earlier words live on.
    void Play();
    /// Removes the words in flight.
    void Clear();

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    struct Particle {
        Ref<Text> label;
        float age = 0;
    };

    void Pose(const Particle& particle) const;

    std::vector<Particle> particles;
};

}  // namespace Engine
