#pragma once

#include "content/missions/course/Course.h"

// What makes a course visible and keeps a driver on it.
namespace Vrell::Content {

/// Stands the course's walls round the edge of all the ground that its lane and rooms cover, and paints arrows on it.
void BuildWalls(Engine::SceneObject& parent, const Course& course);

/// Lays a raised road under the course, but for its gaps.
void BuildDecks(Engine::SceneObject& parent, const Course& course, const Engine::Color& trim);

}  // namespace Vrell::Content
