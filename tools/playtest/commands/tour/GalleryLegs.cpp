/*
 * Walks the UiGallery scene and pictures its pages, its dialogs and its covers. The three walks
 * share ClickAndShoot, which clicks a button, waits, and names the picture after that button. Each
 * walk enters the scene afresh, and the ones for dialogs and covers first open the DIALOGS page,
 * where their buttons are.
 */
#include <fmt/format.h>

#include "tools/playtest/commands/tour/Tour.h"

namespace Playtest {
namespace {

constexpr float kSettleSeconds = 1;

// The label becomes the file name in lower case with dashes for spaces: "LOCK THE LOAD" gives
// "gallery-lock-the-load". Two buttons with the same label would therefore get the same picture
// name.
void ClickAndShoot(Tour& tour, std::string_view button, float afterSeconds = kSettleSeconds) {
    tour.GetPlayer().Click(button);
    tour.GetPlayer().Wait(afterSeconds);
    std::string name = fmt::format("gallery-{}", button);
    for (char& letter : name) letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
    tour.Shoot(name);
}

void WalkPages(Tour& tour) {
    tour.Enter("UiGallery");
    for (const char* button : {"CONTROLS", "LOCK THE LOAD", "SHAPES", "LISTS", "WIDGETS", "PAY", "DIALOGS"}) {
        ClickAndShoot(tour, button);
    }
}

void WalkDialogs(Tour& tour) {
    tour.Enter("UiGallery");
    tour.GetPlayer().Click("DIALOGS");
    // Pairs the button that opens a dialog with the one that closes it, since a dialog has to be
    // gone before the next opener is clicked. The first pair is spelled out because the list takes
    // its element type from it.
    for (const auto& [opener, closer] : {std::pair{"SIMPLE", "CLOSE"},
                                         {"QUESTION", "Yes"},
                                         {"INSISTENT", "OK"},
                                         {"INPUT", "OK"},
                                         {"TOAST", "OK"},
                                         {"MODAL VIEW", "OK"},
                                         {"TOAST VIEW", "OK"},
                                         {"DIALOG VIEW", "OK"},
                                         {"FULL SCREEN", "BACK"}}) {
        ClickAndShoot(tour, opener, 1.5f);
        tour.GetPlayer().Click(closer);
        tour.GetPlayer().Wait(kSettleSeconds);
    }
}

void WalkCovers(Tour& tour) {
    tour.Enter("UiGallery");
    tour.GetPlayer().Click("DIALOGS");
    // The number is the delay in seconds between click and picture, chosen per cover to catch it
    // part of the way through.
    for (const auto& [cover, moment] : {std::pair{"SWIPE", 0.3f},
                                        {"STRIPE", 0.44f},
                                        {"CHEVRONS", 0.46f},
                                        {"DIAMOND", 0.36f},
                                        {"CURTAINS", 0.26f},
                                        {"DOORS", 0.56f},
                                        {"CONTAINER", 0.56f},
                                        {"BLINDS", 0.4f}}) {
        ClickAndShoot(tour, cover, moment);
        // Gives the cover time to finish, so that the next button can be clicked.
        tour.GetPlayer().Wait(2);
    }
}

const TourLeg kPages("gallery-pages", WalkPages);
const TourLeg kDialogs("gallery-dialogs", WalkDialogs);
const TourLeg kCovers("gallery-covers", WalkCovers);

}  // namespace
}  // namespace Playtest
