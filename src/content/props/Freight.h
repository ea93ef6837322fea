#pragma once

#include "content/props/MeshBuilder.h"

// Loads for trailers, cranes and yards. Each stands on the builder's origin with its length along Z, and is matte.
namespace Vrell::Content {

/// A ribbed shipping container with its doors at the back. The usual sizes are 2.44 by 2.59 by 6.06 or 12.19 metres.
void AddContainer(MeshBuilder& mesh, const Engine::Vec3& size, const Engine::Color& color);
/// Sawn boards on bearers, strapped down.
void AddTimberStack(MeshBuilder& mesh, const Engine::Vec3& size);
/// The seam, locking bars and hinges of a pair of doors that face -Z.
void AddCargoDoors(MeshBuilder& mesh, const Engine::Vec2& size);

}  // namespace Vrell::Content
