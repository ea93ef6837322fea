#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Asset.h"

namespace Engine {

/// Where a clip lies on its track, in seconds. On a track that blends, clips that overlap cross-fade.
struct ClipTiming {
    float start = 0;
    float duration = 1;
    float easeIn = 0;  ///< Both count only on a track that blends.
    float easeOut = 0;

    float End() const { return start + duration; }
};

/// Where one clip stands at some time.
struct ClipState {
    float weight = 0;    ///< 1 inside it, 0 outside, and in between while it fades.
    float progress = 0;  ///< 0 up to its start, and 1 from its end on.
};

/// Carries one track out for one player, from the first evaluation until that player stops.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;
    /// With one state for each clip. The binding may be null.
    virtual void Process(const std::vector<ClipState>& states, Object* binding) = 0;
    /// The moment to put back what the track changed.
    virtual void OnPlayableDestroy() {}
};

/// A row of clips that act on one object, which the player binds to it.
class TimelineTrack {
public:
    std::string name;

    virtual ~TimelineTrack() = default;
    virtual const std::type_info& BindingType() const = 0;
    virtual std::unique_ptr<TrackMixer> CreateMixer() const = 0;

    float Duration() const;
    /// A clip that reaches to `timelineEnd` still counts there, so that a timeline has a last frame to show.
    std::vector<ClipState> StatesAt(float time, float timelineEnd) const;

protected:
    std::vector<ClipTiming> timings;
    bool blends = false;

private:
    float FadeOf(const ClipTiming& clip, float time) const;
};

/// Base of the mixers: what the track binds to, what each of its clips holds, and whether clips blend.
template <class BindingT, class BehaviourT, bool Blends>
class ClipMixer : public TrackMixer {
public:
    using Binding = BindingT;
    using Behaviour = BehaviourT;
    static constexpr bool kBlends = Blends;

    struct Input : ClipState {
        Behaviour behaviour;
    };
    std::vector<Input> inputs;  ///< One for each clip, in the order in which they were added.

    void Process(const std::vector<ClipState>& states, Object* binding) final {
        for (std::size_t i = 0; i < inputs.size(); ++i) static_cast<ClipState&>(inputs[i]) = states[i];
        if (auto* bound = dynamic_cast<Binding*>(binding)) ProcessFrame(*bound);
    }

protected:
    /// At every evaluation at which the track is bound.
    virtual void ProcessFrame(Binding& bound) = 0;
};

/// The track that such a mixer plays.
template <class Mixing>
class TrackOf final : public TimelineTrack {
public:
    TrackOf() { blends = Mixing::kBlends; }

    /// Add clips in the order of their starts, and before the timeline is first evaluated.
    TrackOf& AddClip(const ClipTiming& timing, typename Mixing::Behaviour behaviour = {}) {
        timings.push_back(timing);
        clips.push_back({{}, std::move(behaviour)});
        return *this;
    }

    const std::type_info& BindingType() const override { return typeid(typename Mixing::Binding); }
    std::unique_ptr<TrackMixer> CreateMixer() const override {
        auto mixer = std::make_unique<Mixing>();
        mixer->inputs = clips;
        return mixer;
    }

private:
    std::vector<typename Mixing::Input> clips;
};

/// Tracks that play together, in the order in which they were added. It lasts until its last clip ends.
///
///     auto& shots = timeline->AddTrack<CameraTrack>("Shots").AddClip({0, 4}, {wide}).AddClip({3, 4}, {close});
///     player.SetBinding(shots, &brain);
class Timeline : public Asset {
public:
    template <class Kind>
    Kind& AddTrack(const std::string& trackName) {
        auto& track = static_cast<Kind&>(*tracks.emplace_back(std::make_unique<Kind>()));
        track.name = trackName;
        return track;
    }
    const std::vector<std::unique_ptr<TimelineTrack>>& Tracks() const { return tracks; }
    float Duration() const;

private:
    std::vector<std::unique_ptr<TimelineTrack>> tracks;
};

}  // namespace Engine
