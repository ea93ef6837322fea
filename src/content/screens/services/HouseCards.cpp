/*
 * Dresses the cards that show driving tips and turns notifications into toasts, both by way of
 * hooks set in the Presenters service. DressHouseCard gives a card its canvas, fills a panel as a
 * strip or a box according to the format, and puts KeepClear on it. The panel starts hidden, and
 * KeepClear shows it once it has found a free place, then checks that place again every frame. A
 * card with a ring has its progress read each frame by TimeGauge.
 */
#include <algorithm>

#include "content/screens/Interface.h"
#include "content/screens/Loading.h"
#include "content/screens/services/ServiceScreens.h"
#include "content/theme/Kit.h"
#include "engine/core/Service.h"
#include "engine/services/desktop/HouseAds.h"
#include "engine/services/desktop/Presenters.h"
#include "engine/ui/OccupiedAreas.h"
#include "game/views/modal/ModalWindow.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

Align AlignOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return Align::Top;
        case AdPosition::Bottom: return Align::Bottom;
        case AdPosition::TopLeft: return Align::TopLeft;
        case AdPosition::TopRight: return Align::TopRight;
        case AdPosition::BottomLeft: return Align::BottomLeft;
        case AdPosition::BottomRight: return Align::BottomRight;
        // Shares the return below with any value outside the list. With no default label, the
        // compiler can still warn when a position is added and not handled.
        case AdPosition::Centre: break;
    }
    return Align::Centre;
}

/// Keeps a card off every control and text: it steps aside when one appears beneath it, and hides while there is no
/// room at all. Nothing behind it is dimmed or blocked.
class KeepClear : public UiComponent {
public:
    Align home = Align::Top;

protected:
    void OnLateFrame() override {
        const auto occupied = OccupiedAreas(*GetRect().RootCanvas());
        // Reads the panel's bounds anew on each call, because MoveUntil shifts the panel between
        // calls. The occupied areas are gathered once and serve for every place tried. If there
        // are none, any place is clear.
        const auto isClear = [&] {
            const Rect own = GetRect().ScreenBounds();
            return std::ranges::none_of(occupied, [&](const Rect& area) { return own.Overlaps(area); });
        };
        auto& group = Require<CanvasGroup>();
        // The flag doubles as the memory of whether the card was showing. A visible card that is
        // still clear stays where it is, and the search is skipped; one that is covered or hidden
        // goes through the places from its home onward. A card that has stepped aside therefore
        // does not jump back the moment its home is free.
        group.blocksRaycasts = (group.blocksRaycasts && isClear()) || MoveUntil(isClear);
        group.alpha = group.blocksRaycasts ? 1 : 0;
    }

private:
    bool MoveUntil(const std::function<bool()>& isClear) const {
        for (const Align place : {home, Align::Top, Align::Bottom, Align::TopRight, Align::TopLeft, Align::BottomLeft,
                                  Align::BottomRight, Align::Right, Align::Left}) {
            // Each place is tried at the plain margin first and then further in, far enough to
            // pass below the top bar.
            for (const float inset : {Theme::kMargin, Theme::kTopBarHeight + Theme::kGap}) {
                const Vec2 fraction = FractionOf(place);
                GetRect().SetAnchors(fraction, fraction);
                GetRect().SetPivot(fraction);
                // The factor turns the inset inward from whichever edge is used: a fraction of 0
                // gives +1, a fraction of 1 gives -1, and 0.5 gives 0, which leaves the card
                // centred on that axis.
                GetRect().SetAnchoredPosition((1.0f - 2.0f * fraction) * Vec2(Theme::kMargin, inset));
                if (isClear()) return true;
            }
        }
        // The panel is left at the last place tried, which does no harm as the caller hides it and
        // searches again next frame.
        return false;
    }
};

class TimeGauge : public Component {
public:
    Ref<HouseCard> card;

protected:
    // Needs an Image on the same object and a card that has been set; FollowTime sees to the card.
    void OnFrame() override { Require<Image>().SetFillAmount(card->Progress()); }
};

void FollowTime(const Widget<Image>& gauge, HouseCard& card) {
    // Keeps the ring from showing a wrong share before the first frame has read the card.
    gauge->SetFillAmount(0);
    gauge->Owner().AddComponent<TimeGauge>().card = card;
}

void Emblem(Box parent, HouseCard& card, float size) {
    auto emblem = Area(parent, "Emblem").Size(size, size);
    // The two banner formats get the bulb alone; the ring is for formats whose remaining time
    // matters to the player.
    if (card.format != AdFormat::Banner && card.format != AdFormat::MediumRectangle) {
        FollowTime(RingGauge(emblem, size).At(Align::Centre), card);
    }
    Icon(emblem, "lightbulb_on", size * 0.55f, Theme::kAccent).At(Align::Centre);
}

void Kicker(Box parent) {
    Label(parent, "DRIVING TIP").FontSize(Theme::kCaptionSize).Tint(Theme::kAccent)->EditStyle().letterSpacing = 0.15f;
}

void Cross(Box parent, HouseCard& card) {
    HudButton(parent, "CLOSE TIP", "close")->onClick.Wire(&card, &HouseCard::Close);
}

void FillStrip(const Widget<UI::RectangleGraphic>& panel, HouseCard& card) {
    auto row = Row(panel.Width(840).Pad(Padding::Sides(24, 12)), 24);
    Emblem(row, card, 72);
    // No width of its own, only growth: the words take what the emblem and the cross leave of the
    // 840, and a long tip does not push the strip wider.
    auto words = Column(row, 0).Width(0).Grow();
    Kicker(words);
    Body(words, DrivingTip()).FontSize(Theme::kCaptionSize);
    Cross(row, card);
}

void FillBox(const Widget<UI::RectangleGraphic>& panel, HouseCard& card) {
    const bool pays = card.format == AdFormat::Rewarded;
    auto head = Row(panel.Width(pays ? 720 : 416).Pad({32, 24, 24, 32}));
    Emblem(head, card, pays ? 104 : 64);
    Kicker(head);
    Spacer(head);
    Cross(head, card);
    Body(panel, DrivingTip()).FontSize(pays ? 32 : Theme::kBodySize);
    if (pays) Caption(panel, "The reward is yours when the ring closes.");
}

void DressHouseCard(HouseCard& card) {
    card.Owner().AddComponent<Canvas>().sortingOrder = SortingOrder::kHouseCards;
    auto panel = Panel(card, "Tip").At(AlignOf(card.position));
    panel->graphicColor = Theme::kRaised;
    panel->gradientColor = Theme::kPanel.WithAlpha(1);
    // Both boxes go through FillBox, which tells them apart by whether the card pays a reward. Any
    // other format becomes a strip.
    const bool isBox = card.format == AdFormat::MediumRectangle || card.format == AdFormat::Rewarded;
    isBox ? FillBox(panel, card) : FillStrip(panel, card);

    auto& group = panel.Owner().AddComponent<CanvasGroup>();
    group.alpha = 0;
    // Tells KeepClear that the card has no place yet, so its first pass searches instead of
    // trusting the spot given above. The alpha of 0 avoids a flash over the controls until then.
    group.blocksRaycasts = false;
    panel.Owner().AddComponent<KeepClear>().home = AlignOf(card.position);
}

void ShowNotification(const Notification& notification) {
    auto& toast = ToastModalWindow::Create().SetIcon(Sprites::Icon("bell_ring")).SetDelay(5);
    toast.SetHeader(notification.title).SetBody(notification.body).Show();
}

}  // namespace

void RegisterHouseCards() {
    Service<Presenters>().dressHouseCard = DressHouseCard;
    Service<Presenters>().showNotification = ShowNotification;
}

}  // namespace Vrell::Content
