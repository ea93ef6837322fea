#pragma once

#include "content/environments/kit/Site.h"

// The scenes of `Environments`, and what several of them share.
namespace Vrell::Content::Environments {

void BuildCity();
void BuildPort();
void BuildDesert();
void BuildForest();
void BuildSnow();
void BuildParkingYard();
void BuildStuntArena();

/// Meadows under green hills, and no water.
Landform Grassland();
Model GreenBush(int variant);
/// Broadleaves and conifers.
Model AnyTree(int variant);
/// Mostly warehouses, with containers and crates between them.
Model DepotBuilding(int variant);
/// Thick in some places and thin in others.
float Groves(const Engine::Vec3& point);
/// Fences the yard, and sets the chosen buildings round it.
void DressYard(Site& site, std::string_view name, const Site::Choice& choose);

}  // namespace Vrell::Content::Environments
