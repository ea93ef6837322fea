#pragma once

#include "content/props/Model.h"

/// The models that environments are dressed with. Any `variant` will do: it chooses among a few sizes and colours.
namespace Vrell::Content::Scenery {

// Nature.
Model Broadleaf(int variant);
Model Conifer(int variant);
Model SnowyConifer(int variant);
Model Palm(int variant);
Model Cactus(int variant);
Model Bush(int variant, const Engine::Color& color);
Model Rock(int variant, const Engine::Color& color);
/// A flat-topped tower of layered rock.
Model Butte(int variant);

// Buildings.
/// A shop with flats or offices above, to stand in a row.
Model TownBlock(int variant);
Model Tower(int variant);
Model Cottage(int variant, bool snowy);
Model AdobeHouse(int variant);
Model Church(bool snowy);
Model Warehouse(int variant, bool snowy = false);
Model Grandstand(int variant);

// The street.
Model StreetLamp();
Model Floodlight();
Model TelegraphPole();
Model MarkerPost();
Model BusShelter();
Model Bench();
Model Car(int variant);
Model Flag(int variant);
/// A blank board on two legs, whose middle is at `kSignHeight`.
Model Signboard();
constexpr float kSignHeight = 4.2f;
Model Railing(float length);

// Freight and industry.
Model Container(int variant, float length);
/// Three wide and up to four high.
Model ContainerStack(int variant);
Model Crates(int variant);
Model LogPile();
Model Heap(const Engine::Color& color);
Model StorageTank(int variant);
Model Silo();
Model Chimney();
Model PumpJack();

// Landmarks.
Model WaterTower();
Model WindTurbine(int variant);
Model TelevisionTower();
Model BigWheel();
Model Fountain();
Model Lighthouse();
Model Balloon(int variant);
Model SailingBoat(int variant);
/// Its origin is on the waterline.
Model ContainerShip(int variant);
/// Its boom reaches out along +Z. It stands on two bogies, 9 m to either side, whose colliders are left to the caller.
Model DockCrane(int variant);

}  // namespace Vrell::Content::Scenery
