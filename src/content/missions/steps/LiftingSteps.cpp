/*
 * Turns a job entry for a forklift, tower crane or port crane into mission steps, in two phases.
 * While the plan is read, the entry becomes a Job whose moves are worked out one by one against
 * what earlier moves left on the trailer deck and in the container stacks, so they must be planned
 * in playing order. The plan then keeps a function with its own copy of that Job, which builds the
 * site, the machine and the steps from handover to return. During play each carry step gives its
 * load and berth to the machine's Lifter and completes on that Lifter's set-down event.
 */
#include "content/missions/steps/LiftingSteps.h"

#include <map>

#include "content/machines/Forklift.h"
#include "content/machines/PortCrane.h"
#include "content/machines/TowerCrane.h"
#include "content/missions/Kinds.h"
#include "content/missions/steps/Workplace.h"
#include "content/screens/Tutorials.h"
#include "content/screens/hud/MachinePanels.h"
#include "engine/motion/Tween.h"
#include "engine/vehicle/Trailer.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/steps/flow/FlowSteps.h"
#include "game/steps/vehicles/MachineControlSteps.h"
#include "game/world/guidance/MissionWaypointArrow.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture;
using namespace Vrell::LevelArchitecture::MissionSystem;
using Vrell::UI::GameEventSystem;

namespace Vrell::Content {
namespace {

using Packing = Goods::Packing;

// Used both for the "Pack up" delay and for the forklift's reversing tween, so the forklift comes
// to rest as the step runs out.
constexpr float kPackUpSeconds = 1.8f;

/// Where a load stands, in the space of the trailer or else of the site.
struct Place {
    Spot spot;
    bool onDeck = false;
};
struct Move {
    Place from;
    Place to;
};
struct Lesson {
    int slot;
    const char* text;
};

/// All that one stop at a machine is made of.
struct Job {
    // Only the address is kept while the Job is copied into the plan's function, so the row has to
    // outlive the building of the mission.
    const Goods* goods = nullptr;
    Spot site;
    // Where the truck's origin is while the player works the machine; AddReturnToTruck gets it at
    // the end.
    Spot stand;
    std::vector<Move> moves;
    std::vector<Lesson> lessons;
    const char* advice = "";
};

// The length of deck that one load takes up, gap included. Pallets count as 2 whatever their size,
// a bundle 6 long takes 6.3, and other goods of that length take 6.08.
float PitchOf(const Goods& goods) {
    if (goods.packing == Packing::Pallet) return 2;
    return goods.size.z + (goods.packing == Packing::Bundle ? 0.3f : 0.08f);
}

/// Counted from the front. Pallets stand across the deck, as a forklift on the right puts them there.
Place DeckPlace(const Goods& goods, int index, const Json& entry, const LevelPlan& plan) {
    using Kind = TrailerDesign::Kind;
    const auto& trailer = plan.rig.trailer;
    const bool fits = trailer && (trailer->kind == Kind::Flatbed ||
                                  (trailer->kind == Kind::Container && goods.packing == Packing::Container));
    // Unloading needs "loaded": false as well, because the loads to be taken off are Cargo objects
    // of their own, made by CargoAt.
    if (!fits || trailer->loaded) entry.Fail(R"(needs a trailer that can carry this, with "loaded": false)");
    const int room = static_cast<int>(trailer->length / PitchOf(goods));
    if (index >= room) entry.Fail(fmt::format("the trailer has room for only {} of these", room));
    // Centres the row of places on the trailer's origin. A trailer of 13.6 has room for 6 pallets
    // (13.6 / 2, rounded down), so index 0 stands at 2 * (2.5 - 0) = 5 and index 5 at -5.
    const float ahead = PitchOf(goods) * (static_cast<float>(room - 1) / 2 - static_cast<float>(index));
    return {{{0, kDeckHeight, ahead}, goods.packing == Packing::Pallet ? -90.0f : 0.0f}, true};
}

// The count before the increment is the index of the next free place. Other goods are accepted
// only once the count is back at 0, since the places on the deck are spaced by the pitch of a
// single kind.
Place PutOnDeck(const Goods& goods, const Json& entry, LevelPlan& plan) {
    if (plan.deck.count > 0 && plan.deck.goods != &goods) entry.Fail("the trailer carries something else");
    plan.deck.goods = &goods;
    return DeckPlace(goods, plan.deck.count++, entry, plan);
}

/// A trailer that no step has loaded yet brings `brought` of them along.
Place TakeOffDeck(const Goods& goods, int brought, const Json& entry, LevelPlan& plan) {
    // The goods pointer stays set when the count drops to 0. A trailer that has been emptied is
    // therefore not stocked a second time, and the next line rejects the move.
    if (!plan.deck.goods) plan.deck = {&goods, brought};
    if (plan.deck.goods != &goods || plan.deck.count == 0) entry.Fail("the trailer does not carry that");
    // The place filled last is emptied first: with 3 aboard, successive calls give the indices 2,
    // 1 and 0.
    return DeckPlace(goods, --plan.deck.count, entry, plan);
}

Job BeginJob(const Json& entry, const Goods& goods, std::vector<Lesson> lessons, LevelPlan& plan) {
    // Initialisers in braces run from left to right, so the stand is read from the plan after
    // ArriveAtWork has worked on it. Keep that order.
    Job job{.goods = &goods, .site = ArriveAtWork(entry, plan), .stand = plan.rig.Origin()};
    if (entry.Get("tutorial", false)) job.lessons = std::move(lessons);
    return job;
}

/// Between the deck and the ground, which way the step says.
void PlanLoading(Job& job, const Json& entry, std::string_view key, const std::function<Spot(int)>& ground,
                 LevelPlan& plan) {
    // The count is also what a trailer that no step has touched is taken to bring. Unloading 3
    // takes deck places 2, 1, 0 to ground places 0, 1, 2, but if an earlier job put only 2 aboard,
    // the third move fails. The upper limit of 6 matches the number of ground places in
    // ReadTowerCrane.
    const int count = static_cast<int>(NumberIn(entry[key], 1, 6));
    for (int i = 0; i < count; ++i) {
        if (entry.Get("unload", false)) {
            job.moves.push_back({TakeOffDeck(*job.goods, count, entry, plan), {ground(i)}});
        } else {
            job.moves.push_back({{ground(i)}, PutOnDeck(*job.goods, entry, plan)});
        }
    }
}

// `usual` has to name an existing row, because the result of that lookup is dereferenced
// unchecked.
const Goods& GoodsOf(const Json& entry, std::string_view usual) {
    const auto name = entry.Find("of");
    return name ? RowNamed(AllGoods(), *name) : *FindRow(AllGoods(), usual);
}

// The spot is local to the parent chosen here, so a berth on the deck moves with the trailer.
// CargoAt later recognises a place by that same parent and local position.
SceneObject& AddBerth(const Place& place, SceneObject& site, const Mission& mission) {
    return (place.onDeck ? mission.trailer->Owner() : site)
        .AddChild("Berth", place.spot.position, place.spot.Rotation());
}

/// The load that an earlier move leaves in that place, or else a new one that stands there from the start.
Cargo& CargoAt(const Place& place, const Goods& goods, SceneObject& site, Mission& mission) {
    const Transform* holder = &(place.onDeck ? mission.trailer->Owner() : site).GetTransform();
    const auto earlier = mission.director.Owner().GetComponentsInChildren<CarryStep>(Inactive::Include);
    // Newest first, because a place can be filled, emptied and filled again. Its present load is
    // the one from the latest step that ended there.
    for (auto step = earlier.rbegin(); step != earlier.rend(); ++step) {
        const Transform& berth = *(*step)->berth;
        // Exact comparison works because both positions come from the same calculation with the
        // same inputs. A place worked out in another way could differ in the last digit, and a
        // second load would then appear in it.
        if (berth.Parent() == holder && berth.LocalPosition() == place.spot.position) return *(*step)->cargo;
    }
    return Cargo::Add(AddBerth(place, site, mission), goods, static_cast<int>(earlier.size()));
}

/// After the step that hands the machine over. Answers the step during which the machine is put away.
Mission::Step& AddWork(Mission& mission, const Job& job, SceneObject& site, Lifter& lifter) {
    // LastStep has to be the handover here, so callers add that step immediately before this call.
    mission.LastStep().onStepStart.Wire(LeaveTruck);
    for (const Lesson& lesson : job.lessons) {
        auto& step = mission.AddStep<LessonStep>("Lesson");
        step.slot = lesson.slot;
        step.text = lesson.text;
        ShowHintDuring(step.Owner(), MachineHints::Slot(lesson.slot));
    }
    int number = 0;
    for (const Move& move : job.moves) {
        // Has to come before the new CarryStep is added. CargoAt follows the berth of each carry
        // step it finds, and the new one has none yet.
        Cargo& cargo = CargoAt(move.from, *job.goods, site, mission);
        auto& step = mission.AddStep<CarryStep>("Carry");
        step.lifter = lifter;
        step.cargo = cargo;
        step.berth = AddBerth(move.to, site, mission).GetTransform();
        // The increment happens inside this call, so it is needed even for a single load, whose
        // text is replaced next: without it `number` would stay 0 and the advice would be left
        // out.
        step.objectiveText = fmt::format("Pick up {} {} of {}", job.goods->unit, ++number, job.moves.size());
        if (job.moves.size() == 1) step.objectiveText = fmt::format("Pick up the {}", job.goods->unit);
        if (number == 1) step.objectiveText += fmt::format(": {}", job.advice);
        step.carryingText = move.to.onDeck ? "Lift it over the trailer and lower it" : "Lower it onto the green mark";
    }
    // Returned so that each kind of job can wire its own way of putting the machine away to the
    // start of this step. The truck is given back only after it.
    auto& packUp = mission.AddStep<DelayStep>("Pack up");
    packUp.delayInSeconds = kPackUpSeconds;
    packUp.onStepStart.Wire(GameEventSystem::TriggerObjectiveSuccess);
    AddReturnToTruck(mission, job.stand);
    return packUp;
}

void BuildForkliftJob(Mission& mission, const Job& job) {
    SceneObject& site = AddSite(mission, "Forklift job", job.site);
    const Vec3 parking{8.5f, 0, -15};
    Forklift& forklift = Forklift::Build(site.AddChild("Forklift", parking));
    forklift.car->Body().isKinematic = true;
    forklift.car->KillEngine();

    auto& handover = mission.AddStep<ForkliftControlStep>("Forklift");
    handover.vehicleToEnable = forklift.Owner();
    handover.vehicleController = forklift.car;
    handover.forkliftController = forklift.controller;
    handover.overrideVehicleSettings = true;
    // A marker of its own, since the forklift drives off while the place to go back to after a
    // reset has to stay put.
    Transform& start = site.AddChild("Forklift's place", parking).GetTransform();
    handover.onStepStart.Wire(&start, [&start] { GameEventSystem::TriggerCheckpointCleared(&start); });

    // It backs out of the last pallet by itself, and out of the truck's way.
    AddWork(mission, job, site, forklift).onStepStart.Wire(&forklift, [&forklift] {
        // Kinematic again, so that the physics does not work against the tween that moves the
        // transform.
        forklift.car->Body().isKinematic = true;
        forklift.car->KillEngine();
        Transform& pose = forklift.GetTransform();
        Tween::Move(pose, pose.Position() - Flat(pose.Forward()) * 4.0f, kPackUpSeconds).SetEase(Ease::InOutSine);
    });
}

void BuildTowerCraneJob(Mission& mission, const Job& job) {
    SceneObject& site = AddSite(mission, "Tower crane job", job.site);
    TowerCrane& crane = TowerCrane::Build(site.AddChild("Tower crane", kRight * 14.0f, Euler(0, -90, 0)));
    auto& handover = mission.AddStep<StaticCraneControlStep>("Tower crane");
    handover.vehicleToEnable = crane.Owner();
    handover.vehicleCamera = crane.controller->toUseCamera;
    handover.craneController = crane.controller;
    AddWork(mission, job, site, crane).onStepStart.Wire(crane.controller.Get(), &staticCraneController::resetCrane);
}

void BuildPortCraneJob(Mission& mission, const Job& job, const std::vector<Vec3>& bystanders) {
    SceneObject& site = AddSite(mission, "Port crane job", job.site);
    PortCrane& crane = PortCrane::Build(site.AddChild("Port crane"));
    int variant = 3;
    // The variant is raised before each call, so the containers get 5, 7, 9 and so on.
    for (const Vec3& slot : bystanders) Cargo::Add(site.AddChild("Stack", slot), ShippingContainer(), variant += 2);

    PortCraneQDXController& controller = *crane.controller;
    auto& handover = mission.AddStep<PortCraneControlStep>("Port crane");
    handover.vehicleToEnable = crane.Owner();
    handover.craneController = controller;
    // Over the chase camera, which the step pushes whatever it is given.
    controller.onOperationStartEvent.Wire(&controller, [&controller] {
        if (auto* cameras = GlobalCameraStack::Instance()) cameras->Push(controller.freeLook);
    });
    // Wired once to the crane and not to a carry step, so it holds for all loads of the job.
    crane.setDown.Wire(&controller, &PortCraneQDXController::camUpdateRandom);
    Mission::Step& packUp = AddWork(mission, job, site, crane);
    packUp.onStepStart.Wire(&controller, &PortCraneQDXController::completeOperation);
    packUp.onStepStart.Wire(&controller, &PortCraneQDXController::resetCrane);
}

/// The stacks under a port crane, as the moves so far leave them.
class Stacks {
public:
    /// What stands there at the start and is never moved.
    std::vector<Vec3> Bystanders() const {
        std::vector<Vec3> slots;
        for (const auto& [name, stack] : stacks) {
            // Tiers from `lowest` up have been taken at some time, and CargoAt makes the
            // containers for those. Listing them here too would put two containers in one slot.
            // Ask only after the last move has been planned.
            for (int tier = 0; tier < stack.lowest; ++tier) slots.push_back(SlotOf(name, tier));
        }
        return slots;
    }
    void Fill(const std::string& name, const Json& height) {
        Stack& stack = At(name, height);
        stack.lowest = stack.height = static_cast<int>(NumberIn(height, 0, PortCrane::kTiers));
    }
    Place Take(const Json& name) {
        Stack& stack = At(name.As<std::string>(), name);
        if (stack.height == 0) name.Fail("there is no container in that place by then");
        // The height after the decrement is the tier of the container on top: from a stack of 3 it
        // is tier 2. `lowest` follows the height down but is not raised by Put, so a stack of 3
        // after two takes and one put has height 2 and lowest 1, which leaves only tier 0 as a
        // bystander.
        stack.lowest = std::min(stack.lowest, --stack.height);
        return {{SlotOf(name.As<std::string>(), stack.height)}};
    }
    Place Put(const Json& name) {
        Stack& stack = At(name.As<std::string>(), name);
        if (stack.height == PortCrane::kTiers) name.Fail("that stack is full by then");
        // The old height is the first free tier, so a container put on a stack of 2 gets tier 2.
        return {{SlotOf(name.As<std::string>(), stack.height++)}};
    }

private:
    struct Stack {
        int height = 0;
        // The smallest height the stack has had since it was filled.
        int lowest = 0;
    };

    // Row and bay count from 0, so "B3" gives row 1 and bay 2. The name must have passed the check
    // in At.
    static Vec3 SlotOf(const std::string& name, int tier) {
        return PortCrane::Slot(name[0] - 'A', name[1] - '1', tier);
    }
    Stack& At(const std::string& name, const Json& entry) {
        const auto within = [](char value, char first, int count) { return value >= first && value < first + count; };
        if (name.size() != 2 || !within(name[0], 'A', PortCrane::kRows) || !within(name[1], '1', PortCrane::kBays))
            entry.Fail("expected a place from A1 to D5");
        // A place that "stacks" does not mention is created here with height 0, so it can be put
        // on but not taken from.
        return stacks[name];
    }

    std::map<std::string, Stack> stacks;
};

bool IsTrailer(const Json& place) {
    return place.As<std::string>() == "trailer";
}

void PlanContainerMoves(Job& job, const Json& list, Stacks& stacks, LevelPlan& plan) {
    const std::vector<Json> moves = list.Items();
    if (moves.empty()) list.Fail("expected at least one move");
    // The shape of all moves is checked first, because the count below reads the first end of each
    // one.
    for (const Json& move : moves) {
        if (move.Items().size() != 2) move.Fail("expected [from, to]");
    }
    // What the trailer must have aboard if no step has loaded it. With two moves from "trailer",
    // the first takes deck place 1 and the second deck place 0.
    const auto brought = std::ranges::count_if(moves, [](const Json& move) { return IsTrailer(move.Items()[0]); });
    for (const Json& move : moves) {
        const std::vector<Json> ends = move.Items();
        if (ends[0].As<std::string>() == ends[1].As<std::string>()) move.Fail("leads nowhere");
        const Place from =
            IsTrailer(ends[0]) ? TakeOffDeck(*job.goods, static_cast<int>(brought), move, plan) : stacks.Take(ends[0]);
        job.moves.push_back({from, IsTrailer(ends[1]) ? PutOnDeck(*job.goods, move, plan) : stacks.Put(ends[1])});
    }
}

}  // namespace

void ReadForklift(const Json& step, LevelPlan& plan) {
    const Goods& goods = GoodsOf(step, "crates");
    if (goods.packing != Packing::Pallet) step["of"].Fail("a forklift takes only what is on pallets");
    Job job = BeginJob(step, goods, {{0, "This slider raises and lowers the forks"}}, plan);
    job.advice = "drive in with the forks down";
    const auto ground = [](int i) { return Spot{{17, 0, 3.2f * static_cast<float>(i) - 6}, 90}; };
    PlanLoading(job, step, "forklift", ground, plan);
    // PlanLoading adds at least one move, so there is a front. Starting on the deck means
    // unloading, where the first pallet is up on the trailer and not on the ground.
    if (job.moves.front().from.onDeck) job.advice = "raise the forks to the deck";
    // Opposite corners in the site's space. They take in the parked forklift at z -15 and the
    // sixth pallet at z 3.2 * 5 - 6 = 10.
    Reserve(plan, step, job.site, {3.5f, -17}, {19, 12});
    plan.Add([job](Mission& mission) { BuildForkliftJob(mission, job); });
}

void ReadTowerCrane(const Json& step, LevelPlan& plan) {
    Job job = BeginJob(step, GoodsOf(step, "timber"),
                       {{1, "This slider turns the crane"},
                        {2, "This one runs the trolley in and out"},
                        {0, "This one raises and lowers the claw"}},
                       plan);
    job.advice = "lower the claw when the ring is green";
    const auto ground = [yaw = job.goods->packing == Packing::Pallet ? -90.0f : 0.0f](int i) {
        // These lie about 10 to 14 from the crane's own position at x 14, on alternating sides in
        // z. A place added or moved has to stay inside the ground reserved below.
        const std::array<Vec3, 6> places{{{7, 0, 9}, {7, 0, -8}, {11, 0, 14}, {12, 0, -13}, {17, 0, 10}, {18, 0, -9}}};
        return Spot{places.at(i), yaw};
    };
    PlanLoading(job, step, "towerCrane", ground, plan);
    Reserve(plan, step, job.site, {5.5f, -15}, {20, 16});
    plan.Add([job](Mission& mission) { BuildTowerCraneJob(mission, job); });
}

void ReadPortCrane(const Json& step, LevelPlan& plan) {
    Job job = BeginJob(step, ShippingContainer(),
                       {{2, "This slider moves the crane along its rails"},
                        {1, "This one runs the trolley across"},
                        {0, "This one raises and lowers the spreader"}},
                       plan);
    job.advice = "lower the spreader when the ring is green";
    // The order matters: starting heights first, then the moves that change them, and the
    // bystanders last, when the lowest heights are final.
    Stacks stacks;
    if (const auto start = step.Find("stacks")) {
        for (const auto& [name, height] : start->Members()) stacks.Fill(name, height);
    }
    PlanContainerMoves(job, step["portCrane"], stacks, plan);
    Reserve(plan, step, job.site, {PortCrane::kNearRail - 0.8f, -PortCrane::kRailLength / 2},
            {PortCrane::kFarRail + 0.8f, PortCrane::kRailLength / 2});
    plan.Add(
        [job, bystanders = stacks.Bystanders()](Mission& mission) { BuildPortCraneJob(mission, job, bystanders); });
}

void CarryStep::StartStep() {
    MissionStep::StartStep();
    const auto showTheWay = [this] {
        if (auto* line = MissionWaypointArrow::Instance()) line->ShowArrow(&lifter->Pointer(), lifter->Goal());
    };
    // The arrow is shown again on pick-up so that it follows the goal the lifter names at that
    // moment.
    lifter->pickedUp.Subscribe(this, [this, showTheWay] {
        GameEventSystem::TriggerObjectiveUpdated(carryingText);
        showTheWay();
    });
    lifter->setDown.Subscribe(this, &CarryStep::CompleteStep);
    // Both subscriptions are in place before the lifter begins, so neither event can be missed.
    lifter->Begin(*cargo, *berth);
    showTheWay();
}

void CarryStep::EndStep() {
    // The carry steps of a job share one lifter. Without this, setting down the second load would
    // call CompleteStep on the first step again.
    lifter->pickedUp.UnsubscribeAll(this);
    lifter->setDown.UnsubscribeAll(this);
    MissionWaypointArrow::HideAny();
    MissionStep::EndStep();
}

void LessonStep::StartStep() {
    MissionStep::StartStep();
    GameEventSystem::TriggerObjectiveUpdated(text);
    // The event is shared by all targets, so using another slider gets here too and is ignored.
    Tutorial::TutorialRegistry::OnTargetInteracted.Subscribe(this, [this](const Tutorial::TargetPtr& used) {
        if (used == HintTarget(MachineHints::Slot(slot))) CompleteStep();
    });
}

void LessonStep::EndStep() {
    // The event outlives the step, so a handler left behind would go on answering after the
    // lesson.
    Tutorial::TutorialRegistry::OnTargetInteracted.UnsubscribeAll(this);
    MissionStep::EndStep();
}

}  // namespace Vrell::Content
