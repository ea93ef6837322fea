#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/environments/RoadMap.h"
#include "content/missions/Mission.h"
#include "content/missions/course/Course.h"
#include "game/catalogue/LevelDataset.h"

namespace Vrell::Content {

struct Goods;

/// A level as it is read from its file. Reading checks everything and works out every way; what it adds to the plan
/// only builds, each time that the level is played.
struct LevelPlan {
    /// In the order in which they are built, and so in which their steps play.
    enum class Phase {
        Setting,   ///< Scenery and add-ons, and steps before there is a truck.
        Spawn,     ///< The truck appears.
        Opening,   ///< Before the player has the HUD and the controls.
        Handover,  ///< The player gets them.
        Job,
        Ending,  ///< Rewards and the last screens.
        Count
    };
    using Part = std::function<void(Mission&)>;

    ModeType mode{};
    LevelData& data;               ///< What goes into the catalogue.
    const RoadMap* map = nullptr;  ///< Null where there are no roads.
    Rig start;
    std::vector<Route> routes;  ///< Of the steps that are driven, in their order.

    // Where the steps read so far leave the player.
    Rig rig;
    const Yard* yard = nullptr;     ///< Null out on the road,
    std::vector<std::string> trip;  ///< where these are the places passed since the last yard, from that yard on.
    /// What machines have left on the trailer. It has no goods until one has worked on it.
    struct Deck {
        const Goods* goods = nullptr;
        int count = 0;
    } deck;

    std::vector<Course::Solid> taken;  ///< By machines and parked trailers. The ways through a yard keep off it.
    std::vector<Footprint> swept;      ///< By the rig so far.

    std::array<std::vector<Part>, static_cast<std::size_t>(Phase::Count)> parts;

    void Add(Phase phase, Part part) { parts.at(static_cast<std::size_t>(phase)).push_back(std::move(part)); }
    /// Adds to the job.
    void Add(Part part) { Add(Phase::Job, std::move(part)); }

    /// Moves the player on to the end of a course, puts up what its pieces set out, and answers its route.
    Route Drive(const Course& course);
    /// Sets ground aside for something that is there from the start. Fails when a way so far leads over it.
    void Take(const Course::Solid& solid);
    /// The whole way through the level.
    std::vector<Engine::Vec3> Line() const;
};

}  // namespace Vrell::Content
