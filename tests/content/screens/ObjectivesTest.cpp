/*
 * Announces missions through the event hub and checks how the checklist, the objective banner and
 * the level summary present them. Steps are completed directly on the objects that the
 * announcement returned, while progress and the active objective arrive as events. The checklist
 * and the summary use the same kind of row, so one helper turns either into short strings to
 * compare. Time is stopped in some cases, to tell what waits for the game clock from what does
 * not.
 */
#include <gmock/gmock.h>

#include "game/hud/objectives/MissionChecklistView.h"
#include "game/hud/objectives/MissionObjectivePopup.h"
#include "game/hud/screens/LevelSummaryView.h"
#include "tests/content/screens/HudTest.h"

using namespace Engine;
using namespace Vrell::UI::GamePlay;
using namespace Vrell::UI::GamePlay::HUD;
using testing::ElementsAre;

namespace {

class ObjectivesTest : public HudTest {
protected:
    /// The rows on the screen, marked "x" when completed and ">" when active.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto* row : FindAll<ChecklistItemUI>()) {
            // Completion is looked at first, so a finished row reads "x" even if it still looks
            // active.
            const char* mark = row->checkboxFilled->IsLive() ? "x " : row->LooksActive() ? "> " : "";
            rows.push_back(mark + row->taskText->GetText());
        }
        return rows;
    }
};

TEST_F(ObjectivesTest, TheChecklistFollowsTheMissionWhilePlayGoesOn) {
    // Five steps make three rows: the one without text is left out, and the two called "Drive"
    // share a row.
    const auto steps = AnnounceMission({"Couple up", "", "Drive", "Drive", "Park"});
    steps[0]->CompleteStep();
    Click("CHECKLIST");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Rows(), ElementsAre("x Couple up", "Drive", "Park"));

    Hub::TriggerObjectiveUpdated("Drive");
    Hub::TriggerCheckpointReached(1, 4);
    Hub::TriggerCheckpointReached(2, 4);
    EXPECT_THAT(Rows(), ElementsAre("x Couple up", "> Drive (2/4)", "Park"));
    // This text matches no row, so no row stays active, but the count already reached remains.
    Hub::TriggerObjectiveUpdated("Bonus fuel added.");
    EXPECT_THAT(Rows(), ElementsAre("x Couple up", "Drive (2/4)", "Park"));
    Hub::TriggerObjectiveUpdated("Park");
    // This is the first of the two "Drive" steps; completing it ticks their shared row.
    steps[2]->CompleteStep();
    EXPECT_THAT(Rows(), ElementsAre("x Couple up", "x Drive (2/4)", "> Park"));

    // A new mission replaces the rows while the list is open, with nothing left over from the old
    // one.
    AnnounceMission({"Again"});
    EXPECT_THAT(Rows(), ElementsAre("Again"));
    Click("CLOSE");
    EXPECT_THAT(states, ElementsAre("GAMEPLAY_HUD"));
}

TEST_F(ObjectivesTest, TheBannerHoldsForItsTimeAndWaitsOutAPause) {
    const auto& banner = *FindFirst<MissionObjectivePopup>();
    Hub::TriggerObjectiveUpdated("Drive to the depot");
    RunFor(1);
    // An empty objective must neither clear the banner nor replace its text.
    Hub::TriggerObjectiveUpdated("");
    Time::SetScale(0);
    RunFor(5);
    Time::SetScale(1);
    // The five seconds at scale 0 do not count, so the banner has used 1 + 2.3 = 3.3 seconds here
    // and still shows. 0.8 more makes 4.1, and by then it has faded.
    RunFor(2.3f);
    EXPECT_EQ(banner.objectiveText->GetText(), "Drive to the depot");
    EXPECT_NE(Control("DISMISS"), nullptr);
    RunFor(0.8f);
    EXPECT_EQ(banner.canvasGroup->alpha, 0);

    Hub::TriggerObjectiveUpdated("Park");
    Click("DISMISS");
    RunFor(0.6f);
    EXPECT_EQ(banner.canvasGroup->alpha, 0);
}

TEST_F(ObjectivesTest, TheSummaryListsWhatWasDoneAndContinuesOnce) {
    const auto steps = AnnounceMission({"Couple up", "Drive", "", "Park"});
    // Index 2 is the step without text: it is completed but gets no row. "Drive" is left undone,
    // so it is missing too.
    for (const int done : {0, 2, 3}) steps[done]->CompleteStep();
    // The summary opens over stopped time, so its rows have to fade in without the game clock.
    Time::SetScale(0);
    int continued = 0;
    Show<LevelSummaryView>().Setup([&] { ++continued; });
    RunFor(1);
    EXPECT_THAT(Rows(), ElementsAre("x Couple up", "x Park"));
    const auto rows = FindAll<ChecklistItemUI>();
    EXPECT_EQ(rows[1]->Require<CanvasGroup>().alpha, 1);
    EXPECT_FALSE(
        rows[0]->Require<RectTransform>().ScreenBounds().Overlaps(rows[1]->Require<RectTransform>().ScreenBounds()));
    Click("CONTINUE");
    // The second click must not run the callback again, as continuing twice would act on a level
    // already left.
    Click("CONTINUE");
    EXPECT_EQ(continued, 1);
}

TEST_F(ObjectivesTest, EachSummaryRowIsFirstDrawnAtItsStartAndSlidesFromThere) {
    const auto steps = AnnounceMission({"Couple up", "Drive", "Park"});
    for (const auto& step : steps) step->CompleteStep();
    Screens().Push<LevelSummaryView>();
    std::vector<std::vector<float>> seen;  // Each row's place in every frame drawn.
    for (int frame = 0; frame < 90; ++frame) {
        Frames();
        const auto rows = FindAll<ChecklistItemUI>();
        // A row that appears later gets its own empty track, so the front of each track is that
        // row's first drawn frame.
        seen.resize(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            seen[i].push_back(rows[i]->Require<RectTransform>().AnchoredPosition().x);
    }
    ASSERT_EQ(seen.size(), 3u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // After 90 frames the rows have stopped, so the last place serves as the resting place.
        const float rest = seen[i].back();
        // The first row has moved one frame's step by the time that frame is drawn; the others wait for their turn.
        if (i == 0) {
            EXPECT_LT(seen[i].front(), rest - 25) << "row 0";
        } else {
            EXPECT_FLOAT_EQ(seen[i].front(), rest - 40) << "row " << i;
        }
        // No step may reach 15. A row drawn once at rest and then put back to its start would jump
        // by 40 and be caught here.
        for (std::size_t frame = 1; frame < seen[i].size(); ++frame)
            ASSERT_LT(std::abs(seen[i][frame] - seen[i][frame - 1]), 15) << "row " << i << ", frame " << frame;
    }
}

}  // namespace
