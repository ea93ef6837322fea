/*
 * Keeps the best percentage of each achievement in memory and writes the whole list when one
 * advances. A failed write is remembered, so the next report writes again even if it brings no
 * progress.
 */
#include "engine/services/desktop/StoredAchievements.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/services/desktop/Presenters.h"
#include "engine/services/desktop/RecordFile.h"

namespace Engine {

constexpr const char* kAchievementsFile = "achievements.json";

void VisitFields(RecordOf<Achievement> auto& achievement, auto visit) {
    visit("id", achievement.id);
    visit("percent", achievement.percent);
}

StoredAchievements::StoredAchievements() : progress(RecordFile::Load<List>(kAchievementsFile)) {}

void StoredAchievements::Report(const std::string& id, double percent, Reply<Failure> reply) {
    const auto known = std::ranges::find(progress, id, &Achievement::id);
    Achievement& achievement = known == progress.end() ? progress.emplace_back(Achievement{id}) : *known;
    // A report counts for at most 100 and cannot lower what is stored: with 40 stored, 30 leaves
    // 40 and 250 gives 100.
    const float best = std::max(achievement.percent, static_cast<float>(std::min(percent, 100.0)));
    const bool advanced = std::exchange(achievement.percent, best) < best;
    if (advanced || unsaved) unsaved = RecordFile::Save(kAchievementsFile, progress);
    reply(unsaved);
}

void StoredAchievements::ShowView(Reply<> closed) {
    if (const auto& show = Service<Presenters>().showAchievements) {
        show(progress, closed);
    } else {
        // Without a presenter the view counts as closed at once, so the caller is not left
        // waiting.
        closed();
    }
}

}  // namespace Engine
