/*
 * Assembles switches, segments, sliders, text fields and scrolling lists from a control, the face
 * that `Dress` gives it and some parts of their own. Where the face should be only a part of the
 * control, it is fetched with `FaceOf` and moved or given a new parent, and becomes a switch's
 * track, a slider's knob or a scrollbar's handle. Its `ControlLook` still refers to it and goes on
 * colouring and scaling it there, so `Dress` has to come first. Lists return their content as the
 * inside, so items added to them land in the part that scrolls.
 */
#include "content/theme/Inputs.h"

#include "content/theme/Buttons.h"
#include "content/theme/Panels.h"
#include "content/theme/Texts.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kScrollbarRoom = 24;
/// Around the items of a list, so that its mask does not cut their rims and shadows.
constexpr float kListPadding = 12;

constexpr Skin kKnob{kWhite, Color::Hex(0xC9D3DE), kWhite, Theme::kText};

/// Takes the face that `Dress` stretched over a control, for a control that shows only in part of its rectangle.
Widget<UI::RectangleGraphic> FaceOf(Box control) {
    return *LookOf(control).face;
}

/// Slides the knob of a switch to the end that its toggle stands for.
class SwitchKnob : public UiComponent {
public:
    void Show(bool on) {
        // The knob is 40 wide in a track of 96 by 52, so an offset of 22 leaves 48 - 22 - 20 = 6
        // at the end, the same as above and below it. Change these sizes together.
        const Vec2 goal(on ? 22 : -22, 0);
        Tween::KillAll(*this);
        // Before its first frame the knob jumps to its place, so a switch that opens already on
        // does not slide. Later it starts from wherever it is, even halfway through an earlier
        // slide.
        if (!started) return GetRect().SetAnchoredPosition(goal);
        Tween::Between(*this, GetRect().AnchoredPosition(), goal, 0.14f, [this](const Vec2& at) {
            GetRect().SetAnchoredPosition(at);
        }).Unscaled();
    }

protected:
    void OnFirstFrame() override { started = true; }

private:
    bool started = false;
};

Widget<Scrollbar> AddScrollbar(Box list, Scroll way) {
    const bool sideways = way == Scroll::Sideways;
    auto bar = Child<Scrollbar>(list, "Scrollbar").Along(sideways ? Edge::Bottom : Edge::Right, kScrollbarRoom);
    bar->direction = sideways ? SlideDirection::LeftToRight : SlideDirection::TopToBottom;
    // The margins of 7 leave a track 10 thick in the strip of 24.
    auto track = Plate(bar, Theme::kInk.WithAlpha(0.6f), Theme::kRound)
                     .Fill(sideways ? Padding::Sides(kListPadding, 7) : Padding::Sides(7, kListPadding));
    const Color grey = Color::Hex(0x60738E);
    Dress(*bar, {grey, grey, grey.WithAlpha(0), Theme::kText}, Theme::kRound);
    LookOf(bar).pressedScale = 1;
    auto handle = FaceOf(bar);
    // The handle has to move within the track, so the face leaves the bar for it. This comes
    // before `Fill`, which then stretches it over its new parent.
    handle->GetTransform().SetParent(&track->GetTransform(), Keep::Local);
    handle->shadowBlur = 0;
    bar->handle = handle.Fill();
    return bar;
}

/// All of a list but the layout of its content.
Widget<ScrollView> AddScrollView(Box parent, std::string name, Scroll way) {
    const bool sideways = way == Scroll::Sideways;
    auto list = Child<ScrollView>(parent, std::move(name));
    auto viewport = Child<Image>(list, "Viewport").Tint(kClear);
    // Leaves free the strip in which the scrollbar lies, so that items do not run under it.
    viewport.Fill(sideways ? Padding{.bottom = kScrollbarRoom} : Padding{.right = kScrollbarRoom});
    viewport.Owner().AddComponent<Mask>();

    auto content = Child<ContentFitter>(viewport, "Content");
    content->fitWidth = sideways;
    content->fitHeight = !sideways;
    // Content that scrolls down spans the viewport's width and hangs from its top edge, and
    // sideways content spans the height and starts at the left. With the pivot at the top left and
    // no extra size, it matches the viewport across, and the fitter makes it grow along the
    // scrolling direction only.
    content.GetRect().SetAnchors(sideways ? Vec2(0, 0) : Vec2(0, 1), sideways ? Vec2(0, 1) : Vec2(1, 1));
    content.GetRect().SetPivot({0, 1});
    content.GetRect().SetSizeDelta({});

    list->horizontal = sideways;
    list->content = content;
    list->scrollbar = AddScrollbar(list, way);
    return {*list, Box(list.GetRect(), content.GetRect())};
}

}  // namespace

Widget<Toggle> Switch(Box parent, std::string_view label) {
    auto toggle = Child<Toggle>(parent, NameFrom(label)).Size(400, Theme::kTouchSize);
    Dress(*toggle, Skins::kWell, Theme::kRound);
    ControlLook& look = LookOf(toggle);
    look.litSkin = Skins::kSuccess;
    // The label stands beside the track and not on the green, so the success skin's dark ink would
    // be hard to read there.
    look.litSkin.ink = Theme::kText;
    // Placed on the control itself, as the face is about to shrink to the track. The track reaches
    // 100 in from the right edge, so 120 leaves a gap of 20.
    look.inked.emplace_back(*Label(toggle, label).Fill({.right = 120}));

    auto track = FaceOf(toggle);
    // The pivot moves to the middle so that a press shrinks the track evenly. The position is
    // therefore set afterwards, and measures to the centre: half of 96, plus a margin of 4.
    track.GetRect().Place(Align::Right, {}, {96, 52}).SetPivot(Vec2(0.5f));
    track.GetRect().SetAnchoredPosition({-52, 0});
    auto knob = Fade(track, kKnob.top, kKnob.bottom, Theme::kRound).Size(40, 40);
    knob->shadowBlur = 6;
    knob->shadowColor = kBlack.WithAlpha(0.5f);
    toggle->onValueShown.Wire(&knob.Owner().AddComponent<SwitchKnob>(), &SwitchKnob::Show);
    return toggle;
}

Widget<ToggleGroup> Segments(Box parent) {
    auto well = HudPanel(parent, "Segments").Pad({}).Gap(0).Spread();
    well->graphicColor = Theme::kInk.WithAlpha(0.85f);
    well->outlineColor = Theme::kLine;
    return well.Owner().AddComponent<ToggleGroup>();
}

Widget<Toggle> Segment(const Widget<ToggleGroup>& strip, std::string_view label) {
    auto toggle = Child<Toggle>(strip, NameFrom(label));
    const Widget segment(*toggle, DressWithLabel(*toggle, label, Skins::kBare));
    toggle->SetGroup(&*strip);
    // `toggle` has the control as its box and `segment` has the face as its inside, so the two
    // paddings differ: 8 around the face here, and 20 beside the label below. Only the minimum
    // width is replaced, and the height from `DressWithLabel` stays.
    toggle.Pad(Padding::All(8)).Wishes().minSize.x = 120;
    segment.Pad(Padding::Sides(20, 0));
    LookOf(toggle).face->roundnessInPixels = Vec4(10);
    LookOf(toggle).litSkin = {Color::Hex(0x40536F), Color::Hex(0x2B394C), Theme::kAccent, Theme::kText};
    LabelOf(toggle).FontSize(28);
    return segment;
}

Widget<Slider> SliderBar(Box parent, std::string name, float length, SlideDirection direction) {
    constexpr float kKnobSize = 48;
    auto slider = Child<Slider>(parent, std::move(name));
    slider->direction = direction;
    // Depends on the direction, so that has to be set first.
    const bool upright = slider->Axis() == 1;
    slider.Size(upright ? Theme::kTouchSize : length, upright ? length : Theme::kTouchSize);

    // Leaves a track 14 thick whatever the touch size: with 90 it would be 38 on each side. Along
    // its length the track stops half a knob short, so that the knob stays inside the control at
    // both ends.
    const float side = (Theme::kTouchSize - 14) / 2;
    auto track = Plate(slider, Theme::kInk.WithAlpha(0.85f), Theme::kRound).Named("Track");
    track.Fill(upright ? Padding::Sides(side, kKnobSize / 2) : Padding::Sides(kKnobSize / 2, side));
    track->outlineSize = 2;
    track->outlineColor = Theme::kLine;
    auto fill = Fade(track, Skins::kPrimary.top, Skins::kPrimary.bottom, Theme::kRound).Named("Fill").Fill();
    slider->fill = fill;
    // The slider's `ControlLook` colours only the knob, so the fill needs a handler of its own to
    // grey out.
    slider->onStateChanged.Wire(&*fill, [&fill = *fill](Selectable::State state) {
        const bool disabled = state == Selectable::State::Disabled;
        fill.graphicColor = disabled ? Skins::kDisabledInk : Skins::kPrimary.top;
        fill.gradientColor = disabled ? Skins::kDisabledInk : Skins::kPrimary.bottom;
    });

    Dress(*slider, kKnob, Theme::kRound);
    LookOf(slider).pressedScale = 1.15f;
    // A point without size that the slider moves along the track. The knob is centred on it, so it
    // can grow when pressed without shifting the position that the slider sets.
    auto handle = Area(track, "Handle").Size(0, 0);
    FaceOf(slider)->GetTransform().SetParent(&handle->GetTransform(), Keep::Local);
    FaceOf(slider).GetRect().Place(Align::Centre, {}, Vec2(kKnobSize));
    slider->handle = handle;
    return {*slider, Box(slider.GetRect(), track.GetRect())};
}

Widget<InputField> TextField(Box parent, std::string name, std::string_view placeholder, float width) {
    auto field = Child<InputField>(parent, std::move(name)).Size(width, Theme::kTouchSize);
    const Box face = Dress(*field, Skins::kWell);
    ControlLook& look = LookOf(field);
    // Starts as a copy of the resting skin, so that gaining the keyboard changes nothing but the
    // rim.
    look.litSkin = Skins::kWell;
    look.litSkin.rim = Theme::kAccent;
    look.pressedScale = 1;
    look.face->shadowBlur = 0;

    // Cuts off text that is longer than the field, which stays on one line because wrapping is
    // turned off below.
    auto window = Child<Mask>(face, "Window").Fill(Padding::Sides(24, 0));
    field->placeholder = Body(window, placeholder).FontSize(30).Tint(Theme::kQuiet.WithAlpha(0.7f)).Fill();
    field->label = Body(window, "").FontSize(30).Fill();
    for (Text* text : {field->placeholder.Get(), field->label.Get()}) text->EditStyle().wrap = false;
    // The placeholder is left out, so that it keeps its fainter tint when the look changes.
    look.inked.emplace_back(field->label);
    return field;
}

Widget<ScrollView> ScrollList(Box parent, std::string name, Scroll way) {
    auto list = AddScrollView(parent, std::move(name), way);
    SceneObject& content = list.Inside().Owner();
    if (way == Scroll::Down) {
        content.AddComponent<ColumnLayout>().stretchAcross = true;
    } else {
        content.AddComponent<RowLayout>().childAlignment = Align::Left;
    }
    return list.Gap(Theme::kGap).Pad(Padding::All(kListPadding));
}

Widget<ScrollView> ScrollGrid(Box parent, std::string name, const Vec2& cellSize, Scroll way, int rows) {
    auto list = AddScrollView(parent, std::move(name), way);
    auto& grid = list.Inside().Owner().AddComponent<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = Vec2(24);
    // `rows` counts only for a grid that scrolls sideways. One that scrolls down ignores the
    // argument and sets 0.
    grid.rows = way == Scroll::Sideways ? rows : 0;
    return list.Gather(way == Scroll::Sideways ? Align::Left : Align::Top).Pad(Padding::All(kListPadding));
}

}  // namespace Vrell::Content
