#pragma once

#include "content/missions/Kinds.h"
#include "content/missions/LevelPlan.h"

// What a level file can say besides the pieces of a course. To add a word, write its function in `steps/` and give it
// a row in Vocabulary.cpp and in docs/levels.md.
namespace Vrell::Content {

/// An optional key of a level or of a step. `read` gets its value.
struct Extra {
    std::string_view name;
    void (*read)(const Engine::Json& value, LevelPlan& plan);
};

/// Reads a list of steps into the plan's job.
void ReadSteps(const Engine::Json& steps, LevelPlan& plan);

/// They are read in this order and after the level's steps, so its routes are known.
const std::vector<Extra>& LevelExtras();

}  // namespace Vrell::Content
