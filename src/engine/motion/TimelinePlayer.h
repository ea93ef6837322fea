#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/motion/Timeline.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays a timeline in game time, or shows it at any time that it is given. Disabling it stops it.
class TimelinePlayer : public Component {
public:
    /// Like an animator's, its poses are in place before any other late hook.
    static constexpr int kExecutionOrder = -1000;

    bool playOnAwake = true;  ///< Plays whenever it is enabled.
    bool holdAtEnd = false;   ///< Goes on showing the last frame, instead of stopping.
    float time = 0;           ///< Seconds. A change shows at the next evaluation.

    /// Playing has ended, by itself or by `Stop`.
    Signal<> stopped;

    const std::shared_ptr<Timeline>& GetTimeline() const { return timeline; }
    void SetTimeline(std::shared_ptr<Timeline> value);
    void SetBinding(const TimelineTrack& track, Object* target) { bindings[&track] = target; }

    float Duration() const { return timeline ? timeline->Duration() : 0; }
    bool IsPlaying() const { return playing; }

    /// From `time` on.
    void Play();
    /// Lets the tracks put back what they changed, and rewinds.
    void Stop();
    /// Shows the timeline at `time`, without playing it.
    void Evaluate();

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

private:
    void ReleaseMixers();

    std::shared_ptr<Timeline> timeline;
    std::map<const TimelineTrack*, Ref<Object>> bindings;
    std::vector<std::shared_ptr<TrackMixer>> mixers;  ///< One for each track, from the first evaluation on.
    bool playing = false;
};

}  // namespace Engine
