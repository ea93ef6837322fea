/*
 * Advances a timeline and passes the clip states of each track to its mixer. Mixers are made at
 * the first evaluation and matched to tracks by index, so they are released whenever the timeline
 * is replaced or the player stops.
 */
#include "engine/motion/TimelinePlayer.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Time.h"

namespace Engine {

void TimelinePlayer::SetTimeline(std::shared_ptr<Timeline> value) {
    ReleaseMixers();
    timeline = std::move(value);
}

void TimelinePlayer::Play() {
    playing = true;
    Evaluate();
}

void TimelinePlayer::Stop() {
    ReleaseMixers();
    time = 0;
    // Cleared before the signal, so a listener may play again, and stopping an idle player raises
    // nothing.
    if (std::exchange(playing, false)) stopped.Raise();
}

void TimelinePlayer::Evaluate() {
    if (!timeline) return;
    // This copy keeps the tracks alive if one of them replaces the timeline.
    const auto shown = timeline;
    const auto& tracks = shown->Tracks();
    while (mixers.size() < tracks.size()) mixers.push_back(tracks[mixers.size()]->CreateMixer());

    const float end = Duration();
    // What a track sets off may stop this player, which empties the list under way.
    for (std::size_t i = 0; i < mixers.size(); ++i) {
        // A copy, so the mixer outlives its own `Process` call even if the list is emptied.
        const auto mixer = mixers[i];
        mixer->Process(tracks[i]->StatesAt(std::clamp(time, 0.0f, end), end), bindings[tracks[i].get()]);
    }
}

void TimelinePlayer::OnEnable() {
    if (playOnAwake) Play();
}

void TimelinePlayer::OnLateFrame() {
    if (!playing) return;
    time = std::min(time + Time::Delta(), Duration());
    Evaluate();
    if (time >= Duration() && !holdAtEnd) Stop();
}

void TimelinePlayer::ReleaseMixers() {
    for (const auto& mixer : std::exchange(mixers, {})) mixer->OnPlayableDestroy();
}

}  // namespace Engine
