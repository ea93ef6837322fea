/*
 * Names the achievements as string constants, so that the code that reports one and the list that
 * decides the final one share the same spelling. AchievementManager picks ids to report, and
 * AchievementSystem_Tarn walks kRequiredForLegend to decide on the last. An id added here must
 * also go into that array if it should count towards TruckingLegend; the array takes its size from
 * its entries.
 */
#pragma once

#include <array>

namespace Vrell {

/// An achievement's id is also its title. Players' progress is stored under these, so they must not change.
struct AchievementIds_Tarn {
    static constexpr const char* FirstDayOnDuty = "First Day On Duty";
    // Career levels move this by their position in 36; the last of them, index 35, also earns
    // KingOfCargo.
    static constexpr const char* CareerClimber = "Career Climber";
    static constexpr const char* KingOfCargo = "King Of Cargo";
    // The three QDX ids: index 0 earns this one, DockyardSpecialist follows the position in 8
    // levels, and index 7 earns HarborMaster.
    static constexpr const char* PortRookie = "Port Rookie";
    static constexpr const char* DockyardSpecialist = "Dockyard Specialist";
    static constexpr const char* HarborMaster = "Harbor Master";
    // EasyParking's first level, progress and last level, in that order; the next three do the
    // same for HardParking.
    static constexpr const char* ParkingBeginner = "Parking Beginner";
    static constexpr const char* ParkingProfessional = "Parking Professional";
    static constexpr const char* ParkingMaster = "Parking Master";
    static constexpr const char* TightSpotDriver = "Tight Spot Driver";
    static constexpr const char* PrecisionExpert = "Precision Expert";
    static constexpr const char* UltimateParkingChampion = "Ultimate Parking Champion";
    // The same trio for StuntMode, over 36 levels.
    static constexpr const char* StuntBeginner = "Stunt Beginner";
    static constexpr const char* StuntPerformer = "Stunt Performer";
    static constexpr const char* StuntLegend = "Stunt Legend";
    static constexpr const char* DesertExplorer = "Desert Explorer";
    static constexpr const char* ForestExplorer = "Forest Explorer";
    static constexpr const char* CityExplorer = "City Explorer";
    static constexpr const char* SnowExplorer = "Snow Explorer";
    // This and the six after it stand in the order of kByCategory in AchievementManager, which is
    // indexed by category.
    static constexpr const char* FreshPaintJob = "Fresh Paint Job";
    static constexpr const char* StylishRims = "Stylish Rims";
    static constexpr const char* TintedViews = "Tinted Views";
    static constexpr const char* ColorfulWheels = "Colorful Wheels";
    static constexpr const char* CaliperStyle = "Caliper Style";
    static constexpr const char* SpoilerUpgrade = "Spoiler Upgrade";
    static constexpr const char* IdentityPlate = "Identity Plate";
    static constexpr const char* OneTapDriver = "One Tap Driver";
    static constexpr const char* ZigzagMaster = "Zigzag Master";
    static constexpr const char* PuzzleParker = "Puzzle Parker";
    static constexpr const char* NewRideUnlocked = "New Ride Unlocked";
    static constexpr const char* FleetCollector = "Fleet Collector";
    // This and the next two answer to the stat names power, handling and brakes.
    static constexpr const char* PowerUpgrade = "Power Upgrade";
    static constexpr const char* SmoothHandling = "Smooth Handling";
    static constexpr const char* BrakeMastery = "Brake Mastery";
    static constexpr const char* EngineIgnition = "Engine Ignition";
    static constexpr const char* ClearVision = "Clear Vision";
    static constexpr const char* FirstPurchase = "First Purchase";
    // Left out of the list below, since it would otherwise wait for itself.
    static constexpr const char* TruckingLegend = "Trucking Legend";

    /// All the others, which together earn `TruckingLegend`.
    static constexpr std::array kRequiredForLegend{
        FirstDayOnDuty,     CareerClimber,   KingOfCargo,     PortRookie,
        DockyardSpecialist, HarborMaster,    ParkingBeginner, ParkingProfessional,
        ParkingMaster,      TightSpotDriver, PrecisionExpert, UltimateParkingChampion,
        StuntBeginner,      StuntPerformer,  StuntLegend,     DesertExplorer,
        ForestExplorer,     CityExplorer,    SnowExplorer,    FreshPaintJob,
        StylishRims,        TintedViews,     ColorfulWheels,  CaliperStyle,
        SpoilerUpgrade,     IdentityPlate,   OneTapDriver,    ZigzagMaster,
        PuzzleParker,       NewRideUnlocked, FleetCollector,  PowerUpgrade,
        SmoothHandling,     BrakeMastery,    EngineIgnition,  ClearVision,
        FirstPurchase};
};

}  // namespace Vrell
