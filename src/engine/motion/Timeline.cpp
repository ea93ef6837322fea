/*
 * Works out how strongly each clip of a track counts at a time, and how far it has run. `StatesAt`
 * gives one state for each clip, in the order of the timings, which is how mixers match them to
 * their inputs. `FadeOf` supplies the weight inside a clip.
 */
#include "engine/motion/Timeline.h"

#include "engine/core/Maths.h"

namespace Engine {
namespace {

/// Smooth, and such that a fade in and a fade out of one length add up to 1.
float Ramp(float seconds, float length) {
    return length > 0 ? glm::smoothstep(0.0f, length, seconds) : 1;
}

}  // namespace

float TimelineTrack::Duration() const {
    float end = 0;
    for (const ClipTiming& clip : timings) end = std::max(end, clip.End());
    return end;
}

std::vector<ClipState> TimelineTrack::StatesAt(float time, float timelineEnd) const {
    std::vector<ClipState> states;
    states.reserve(timings.size());
    for (const ClipTiming& clip : timings) {
        // The end is exclusive, so of two clips that meet, just the later one counts.
        const bool inside = time >= clip.start && (time < clip.End() || clip.End() >= timelineEnd);
        states.push_back({inside ? FadeOf(clip, time) : 0, InverseLerp(clip.start, clip.End(), time)});
    }
    return states;
}

float TimelineTrack::FadeOf(const ClipTiming& clip, float time) const {
    if (!blends) return 1;
    float fadeIn = clip.easeIn;
    float fadeOut = clip.easeOut;
    for (const ClipTiming& other : timings) {
        // An overlap replaces the clip's own ease. With clips over 0..4 and 3..7, the first fades
        // out and the second fades in over 1 second, and at 3.5 both weigh 0.5.
        if (other.start < clip.start && other.End() > clip.start) fadeIn = other.End() - clip.start;
        if (other.start > clip.start && other.start < clip.End()) fadeOut = clip.End() - other.start;
    }
    return Ramp(time - clip.start, fadeIn) * Ramp(clip.End() - time, fadeOut);
}

float Timeline::Duration() const {
    float end = 0;
    for (const auto& track : tracks) end = std::max(end, track->Duration());
    return end;
}

}  // namespace Engine
