/*
 * Plays a change of sky and rain, or a blend of the ambient light, as steps of a feedback
 * sequence. A timed blend records the light it finds, then a routine on the player writes a mix of
 * recorded and target values frame by frame. The recorded values also serve the way back, so they
 * are taken before the first write.
 */
#include "game/world/sky/SkyFeedbacks.h"

using namespace Engine;

namespace Vrell {

void SkyboxChangerFeedback::OnPlay() {
    if (FeedbackTypeAuthorized()) SkyboxChanger::Apply("SkyboxChangerFeedback", skybox, rain);
}

void EnvironmentLightingFeedback::RestoreInitialValues() const {
    if (!active || !FeedbackTypeAuthorized()) return;
    SceneLighting& lighting = SceneLighting::Current();
    lighting.ambientMode = _initialAmbientMode;
    lighting.ambientIntensity = _initialAmbientIntensity;
    lighting.ambientLight = _initialAmbientLight;
    lighting.ambientSkyColor = _initialSkyColor;
    lighting.ambientEquatorColor = _initialEquatorColor;
    lighting.ambientGroundColor = _initialGroundColor;
}

void EnvironmentLightingFeedback::OnPlay() {
    if (!FeedbackTypeAuthorized()) return;
    // An instant change records nothing, so a later restore goes back to the values from
    // initialisation or from the last timed transition.
    if (Mode == Modes::Instant) return Apply(1);
    _routine.Stop();
    RecordInitialValues();
    _routine = Player().StartRoutine(Transition());
}

void EnvironmentLightingFeedback::OnStop() {
    playing = false;
    _routine.Stop();
}

void EnvironmentLightingFeedback::RecordInitialValues() {
    const SceneLighting& lighting = SceneLighting::Current();
    _initialAmbientMode = lighting.ambientMode;
    _initialAmbientIntensity = lighting.ambientIntensity;
    _initialAmbientLight = lighting.ambientLight;
    _initialSkyColor = lighting.ambientSkyColor;
    _initialEquatorColor = lighting.ambientEquatorColor;
    _initialGroundColor = lighting.ambientGroundColor;
}

void EnvironmentLightingFeedback::Apply(float t) const {
    SceneLighting& lighting = SceneLighting::Current();
    // The switch below follows the mode just chosen. From Sky to Gradient, t = 0.4 still blends
    // the intensity, while t = 0.5 begins with the three colours already half mixed.
    lighting.ambientMode = t < 0.5f ? _initialAmbientMode : targetAmbientMode;
    switch (lighting.ambientMode) {
        case AmbientMode::Sky:
            lighting.ambientIntensity = Lerp(_initialAmbientIntensity, targetAmbientIntensity, t);
            break;
        case AmbientMode::Gradient:
            lighting.ambientSkyColor = Lerp(_initialSkyColor, targetSkyColor, t);
            lighting.ambientEquatorColor = Lerp(_initialEquatorColor, targetEquatorColor, t);
            lighting.ambientGroundColor = Lerp(_initialGroundColor, targetGroundColor, t);
            break;
        case AmbientMode::Flat: lighting.ambientLight = Lerp(_initialAmbientLight, targetAmbientLight, t); break;
        case AmbientMode::Custom: break;
    }
}

Routine EnvironmentLightingFeedback::Transition() {
    playing = true;
    const bool backwards = Player().backwards;
    const float length = Duration();
    float progress = backwards ? length : 0;
    // Playing backwards counts down from the length to 0. A length of 0 skips the loop and with it
    // the division.
    while (length > 0 && progress >= 0 && progress <= length) {
        Apply(TransitionCurve.Evaluate(progress / length));
        progress += backwards ? -Player().FrameSeconds() : Player().FrameSeconds();
        co_await NextFrame();
    }
    // The loop ends by overstepping, so the exact end is written here, without the curve.
    Apply(backwards ? 0 : 1);
    playing = false;
}

}  // namespace Vrell
