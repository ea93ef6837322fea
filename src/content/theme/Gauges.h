#pragma once

#include "content/theme/Widget.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"

// Read-outs. Each is placed as a whole, and its component is the part that game code sets.
namespace Vrell::Content {

/// A filled image in a track.
Widget<Engine::Image> ProgressBar(Box parent, float width = 400, float height = 20,
                                  const Engine::Color& color = Theme::kAccent);
/// For bars of that size that only levels show: has every load's warm-up prepare their picture, so that the first
/// level need not wait for it.
void ForeseeProgressBar(float width, float height);
/// A filled ring on a faint one, clockwise from the top.
Widget<Engine::Image> RingGauge(Box parent, float diameter, const Engine::Color& color = Theme::kAccent);
/// Golden stars over empty ones: a fill of 2/3 shows two of three.
Widget<Engine::Image> Stars(Box parent, float starSize = 48, int count = 3);

/// A name over three bars in one track: the value now, after the next upgrade (empty at first) and at best.
struct StatBarParts {
    Widget<Engine::Text> name;
    Widget<Engine::Text> amount;  ///< At the right, and empty at first.
    Widget<Engine::Image> current;
    Widget<Engine::Image> next;
    Widget<Engine::Image> maximum;
    Widget<Engine::ColumnLayout> whole;
};
StatBarParts StatBar(Box parent, std::string_view label, float width = 400);

/// A coin and an amount.
Widget<Engine::Text> CoinPill(Box parent, std::string_view amount = "0");
/// A small coloured label, such as "NEW".
Widget<Engine::Text> Tag(Box parent, std::string_view text, const Engine::Color& color = Theme::kAccent);
/// A red mark on the top right corner of its parent.
Widget<Engine::Text> Badge(Box parent, std::string_view text = "!");

}  // namespace Vrell::Content
