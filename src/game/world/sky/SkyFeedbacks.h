#pragma once

#include "engine/core/Service.h"
#include "engine/motion/Curve.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/render/SceneLighting.h"
#include "game/world/sky/SkyboxChanger.h"

namespace Vrell {

/// A kind of feedback that can be switched off as a whole, for the rest of the run.
template <class Kind>
class SwitchableFeedback : public Engine::Feedback {
public:
    static bool& FeedbackTypeAuthorized() { return Engine::Service<Switch>().isOn; }

private:
    struct Switch {
        bool isOn = true;
    };
};

/// Changes the sky and the rain as one step of a feedback sequence.
class SkyboxChangerFeedback : public SwitchableFeedback<SkyboxChangerFeedback> {
public:
    using SkyboxMode = Vrell::SkyboxMode;
    using RainToggle = Vrell::RainToggle;

    SkyboxMode skybox = SkyboxMode::None;
    RainToggle rain = RainToggle::None;

protected:
    void OnPlay() override;
};

/// Takes the scene's ambient light to other values. Its source changes halfway, and only the values of the source in
/// use are blended.
class EnvironmentLightingFeedback : public SwitchableFeedback<EnvironmentLightingFeedback> {
public:
    enum class Modes { Instant, OverTime };

    Modes Mode = Modes::Instant;
    float duration = 1;  ///< Seconds.
    Engine::Curve TransitionCurve;

    Engine::AmbientMode targetAmbientMode = Engine::AmbientMode::Sky;
    float targetAmbientIntensity = 1;
    Engine::Color targetSkyColor{0, 0, 1};
    Engine::Color targetEquatorColor{0.5f, 0.5f, 0.5f};
    Engine::Color targetGroundColor = Engine::kBlack;
    Engine::Color targetAmbientLight{0.5f, 0.5f, 0.5f};

    float Duration() const override { return Mode == Modes::Instant ? 0 : duration * Player().timeMultiplier; }
    /// Back to where the last transition began.
    void RestoreInitialValues() const;

protected:
    void OnInitialize() override { RecordInitialValues(); }
    void OnPlay() override;
    void OnStop() override;

private:
    void RecordInitialValues();
    void Apply(float t) const;
    Engine::Routine Transition();

    Engine::AmbientMode _initialAmbientMode{};
    float _initialAmbientIntensity = 1;
    Engine::Color _initialAmbientLight;
    Engine::Color _initialSkyColor;
    Engine::Color _initialEquatorColor;
    Engine::Color _initialGroundColor;
    Engine::RoutineHandle _routine;
};

}  // namespace Vrell
