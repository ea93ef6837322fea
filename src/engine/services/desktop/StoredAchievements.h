#pragma once

#include "engine/services/PlayerServices.h"

namespace Engine {

/// Keeps the achievements in `achievements.json` in the data folder.
class StoredAchievements : public Achievements {
public:
    StoredAchievements();

    void Report(const std::string& id, double percent, Reply<Failure> reply) override;
    void Load(Reply<std::optional<List>, Failure> reply) override { reply(progress, {}); }
    void ShowView(Reply<> closed) override;

private:
    List progress;
    Failure unsaved;  ///< Why the file lags behind. The next report tries again.
};

}  // namespace Engine
