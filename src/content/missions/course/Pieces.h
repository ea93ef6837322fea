#pragma once

#include "content/missions/Kinds.h"
#include "content/missions/course/Course.h"

// The pieces that a level file lists to draw a course. docs/levels.md describes each.
namespace Vrell::Content {

using PieceKinds = std::vector<Kind<Course>>;

/// For level ground: a parking course, or a manoeuvre in a yard.
const PieceKinds& GroundPieces();
/// For a raised road.
const PieceKinds& StuntPieces();

/// Draws the pieces on. Fails for the first that leaves `bounds`, or that stands something in the rig's way.
void ReadPieces(const Engine::Json& pieces, const PieceKinds& kinds, Course& course, const Footprint& bounds);

/// Fails at `pieces` where a raised road crosses itself without room for a truck in between.
void CheckHeadroom(const Engine::Json& pieces, const Course& course);

/// Sets a prop out. If it turns out to be in the way, `piece` gets the blame.
void Stand(const Engine::Json& piece, Course& course, const Obstacle& prop, const Spot& spot);

/// Ends the course in a bay that lies straight on.
void AddBay(Course& course, Course::Finish::Kind kind);

/// `[right, ahead]` or `[right, ahead, turn]`, from `origin`.
Spot ReadSpot(const Engine::Json& numbers, const Spot& origin = {});

}  // namespace Vrell::Content
