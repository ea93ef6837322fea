#pragma once

namespace Vrell::Content {

/// For the game scene: the `SkyboxChanger` with its skies, rain and thunder. It takes its sun and its day from
/// whichever environment is loaded.
void BuildWeather();

}  // namespace Vrell::Content
