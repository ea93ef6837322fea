#pragma once

#include <memory>
#include <vector>

#include "content/props/MeshBuilder.h"

/// The shared materials of scenery that carry a pattern. Like the plain ones, they are tinted by the vertices.
namespace Vrell::Content::Finishes {

enum class Facade { Plaster, Brick, Office, Glass };

constexpr float kBayWidth = 3.2f;
constexpr float kStoreyHeight = 3.3f;
constexpr int kBaysInPattern = 8;  ///< And as many storeys.

/// Rows of windows, some of which are lit at night. Tint it lightly, since the glass is tinted too.
const std::shared_ptr<Engine::Material>& Windows(Facade facade);
/// A pane that is dark by day and warm at night. Paint it white.
const std::shared_ptr<Engine::Material>& LitPane();
/// Corrugated steel, with four ribs in a repeat.
const std::shared_ptr<Engine::Material>& Ribbed();
/// Markings that lie on the ground.
const std::shared_ptr<Engine::Material>& RoadPaint();

// For level surfaces, with a repeat every `kGroundRepeat` metres.
constexpr float kGroundRepeat = 12;
const std::shared_ptr<Engine::Material>& Soil();
const std::shared_ptr<Engine::Material>& Asphalt();
const std::shared_ptr<Engine::Material>& Slabs();
const std::shared_ptr<Engine::Material>& Concrete();
const std::shared_ptr<Engine::Material>& Water();
/// Adds its colour to the ground at night.
const std::shared_ptr<Engine::Material>& Lamplight();

/// All of the above, which most levels are made of.
std::vector<std::shared_ptr<const Engine::Surface>> All();

/// The four walls of a box that stands on `foot`, in corrugated steel with ribs that far apart.
void RibbedWalls(MeshBuilder& mesh, const Engine::Vec3& foot, const Engine::Vec3& size, const Engine::Color& color,
                 float ribSpacing);
/// The same with windows, in whole bays and storeys. `variant` changes which of them are lit.
void WindowedWalls(MeshBuilder& mesh, const Engine::Vec3& foot, const Engine::Vec3& size, Facade facade,
                   const Engine::Color& tint, int variant);

}  // namespace Vrell::Content::Finishes
