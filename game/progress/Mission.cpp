// A mission: generation by the rules of its number, progress over games, its description and
// its stored record.
#include "game/progress/Mission.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "framework/Math.h"
#include "framework/Saturating.h"
#include "framework/Storage.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "game/GameController.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App::Misc {
namespace {
using Files::Math;
using Files::Storage;

// Missions 1 to 6 are the easy ones.
constexpr std::int32_t FirstHardMission = 7;
}  // namespace

// The bare key, as in "missions.4", is the flag that Save writes as 1 and Create tests; a suffix
// such as ".type" names one field of the same record.
std::string Mission::Key(std::int32_t number, const std::string& suffix) {
    return "missions." + std::to_string(number) + suffix;
}

// The number is set before Load runs, because Load builds every storage key from it.
Mission::Mission(Files::App::GameController* owner, std::int32_t number) : index(number), controller(owner) {
    Load();
}

// ChangeState has already set COMPLETE by this point, so the Fix here stores the finished state
// together with the banked progress.
void Mission::OnComplete() {
    controller->environment->OnMissionComplete();
    Fix();
}

// The sum of start and current stays the same, so the test in Update is not affected: 30 and 12
// become 42 and 0. Nothing is stored here; Fix does the same step and saves.
void Mission::Bank() {
    values.start = Saturating::Add(values.start, values.current);
    values.current = 0;
}

// Banking comes first so that the new game counts in the new stretch. With a target of 2 games,
// the first call leaves current at 1; the second moves that to start, adds 1 again and completes
// the mission.
void Mission::OnGame() {
    Bank();
    if (type == Type::GAMES) Update(1);
}

void Mission::OnFinish() {
    using GameState = Files::App::GameController::State;
    const GameState previous = controller->p;
    // Coming back to the finish screen from the store or the wheel is not the end of a run.
    if (previous != GameState::LOSE && previous != GameState::GAME && previous != GameState::REVIVE &&
        previous != GameState::PROMOTION)
        return;
    // The delayed step belongs to this mission even when the next one has replaced it by then.
    std::shared_ptr<Mission> keep = weak_from_this().lock();
    // The delayed steps call through self, while keep only holds ownership. If no shared pointer
    // owns the mission, keep is empty and does not prolong its life.
    Mission* self = this;
    // A completed mission counts no further play or attempt. OnComplete has banked its progress
    // and Update adds nothing more, so this Fix adds 0 and writes the record again.
    if (state == State::COMPLETE) {
        controller->Sequence({Tweener_Delay::Delay(controller, 0.1),
                              Tweener_Misc::Finish(controller, [keep, self] { self->Fix(); })});
    } else if (state == State::NORMAL) {
        // The two counts rise together but part at Reset, which clears plays alone. After a window
        // of 3 games runs out and one more is played, plays is 1 and attempts is 4.
        values.plays = Saturating::Add(values.plays, 1);
        values.attempts = Saturating::Add(values.attempts, 1);
        // The callback reads the reset flag when it runs, not when it is queued, so the window
        // check below still decides between Reset and Fix.
        controller->Sequence(
            {Tweener_Delay::Delay(controller, 0.1), Tweener_Misc::Finish(controller, [keep, self] {
                 if (self->reset)
                     self->Reset();
                 else
                     self->Fix();
             })});
        // With 3 games allowed, the third finish brings plays to 3 and closes the window. The
        // progress is banked at once but not yet cleared, so until the delayed Reset start holds
        // all of it. The state stays NORMAL, so the same task can be tried again.
        if (behaviour == Behaviour::GAMES && values.plays >= values.games) {
            reset = true;
            Fix();
        }
        // Stores the new plays and attempts without waiting for the delayed step. The record has
        // no current, so progress not yet banked is not in it.
        Save();
    }
}

void Mission::OnCurrency(std::int32_t value) {
    if (type == Type::CURRENCY) Update(value);
}

// Update adds the value to current, so it has to be the points gained since the last call, not a
// running total.
void Mission::OnScore(std::int32_t value) {
    if (type == Type::SCORE) Update(value);
}

void Mission::OnJump(std::int32_t value) {
    if (type == Type::JUMP) Update(value);
}

void Mission::OnBoost(std::int32_t value) {
    if (type == Type::BOOST) Update(value);
}

std::int32_t Mission::GetIndex() {
    return index;
}

// The GAMES type returns early because its target is itself a number of games and no window is
// named. A type of NONE, or a behaviour other than PROGRESSIVE and GAMES, gives an empty text.
std::string Mission::GetDescription() {
    const std::string target = std::to_string(values.complete);
    if (type == Type::GAMES) return "PLAY " + target + " GAMES";
    std::string task;
    switch (type) {
        case Type::CURRENCY:
            task = "COLLECT " + target + " GEMS";
            break;
        case Type::SCORE:
            task = "GET " + target + " POINTS";
            break;
        case Type::JUMP:
            task = "JUMP " + target + " TIMES";
            break;
        case Type::BOOST:
            task = "TAKE BOOST " + target + " TIMES";
            break;
        default:
            return "";
    }
    if (behaviour == Behaviour::PROGRESSIVE) return task;
    if (behaviour != Behaviour::GAMES) return "";
    // With 60 jumps in 3 games, a fresh window reads "JUMP 60 TIMES IN 3 GAMES" and after one game
    // "JUMP 60 TIMES (2 GAMES LEFT)". While reset is set, plays still equals games, so the full
    // window is shown instead of 0 left.
    const bool fullWindow = reset || values.plays == 0 || state == State::COMPLETE;
    // Load clamps plays and games separately, so a stored plays may exceed games; the count then
    // stops at 0.
    const std::int32_t count = fullWindow ? values.games : std::max(0, values.games - values.plays);
    const std::string games = std::to_string(count) + " GAME" + (count == 1 ? "" : "S");
    return fullWindow ? task + " IN " + games : task + " (" + games + " LEFT)";
}

// The state is assigned before the hook runs, because OnComplete saves it. Setting the same state
// again does nothing, so the hook runs once per change.
void Mission::ChangeState(State value) {
    if (value == state) return;
    state = value;
    if (value == State::COMPLETE)
        OnComplete();
    else if (value == State::NORMAL)
        OnNormal();
}

// Repeating this adds nothing, as current is 0 after the first call; OnComplete, OnFinish and the
// delayed step can each call it.
void Mission::Fix() {
    values.start = Saturating::Add(values.start, values.current);
    values.current = 0;
    Save();
}

// Type, behaviour, target, reward and allowed games are kept, so the same task starts over from 0.
void Mission::Reset() {
    reset = false;
    values.start = 0;
    values.current = 0;
    values.plays = 0;
    Save();
}

// A mission that is drawn, whether for lack of a record or because the record is unusable, is
// saved at once, so the next load finds the same one.
void Mission::Load() {
    if (Create()) {
        Save();
        return;
    }
    reset = false;
    // A stored mission whose kind, behaviour, state or target is not one the generator makes
    // could never be finished: it is drawn afresh instead. Counts are never negative.
    constexpr std::int32_t kInvalid = -1;
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The fallback of -1 lies outside all four ranges, so it cannot be mistaken for a stored
    // value. Members are assigned only after all four have passed.
    const std::int32_t storedBehaviour = Storage::GetIntIn(Key(index, ".behaviour"), 1, 3, kInvalid);
    const std::int32_t storedState = Storage::GetIntIn(Key(index, ".state"), 1, 2, kInvalid);
    const std::int32_t storedType = Storage::GetIntIn(Key(index, ".type"), 1, 5, kInvalid);
    const std::int32_t storedTarget = Storage::GetIntIn(Key(index, ".values.complete"), 1, kMax, kInvalid);
    if (storedBehaviour == kInvalid || storedState == kInvalid || storedType == kInvalid ||
        storedTarget == kInvalid) {
        Generate();
        Save();
        return;
    }
    behaviour = static_cast<Behaviour>(storedBehaviour);
    state = static_cast<State>(storedState);
    type = static_cast<Type>(storedType);
    values.complete = storedTarget;
    values.start = Storage::GetIntClamped(Key(index, ".values.start"), 0, kMax);
    values.games = Storage::GetIntClamped(Key(index, ".values.games"), 0, kMax);
    values.plays = Storage::GetIntClamped(Key(index, ".values.plays"), 0, kMax);
    values.attempts = Storage::GetIntClamped(Key(index, ".values.attempts"), 0, kMax);
    values.currency = Storage::GetIntClamped(Key(index, ".values.currency"), 0, kMax);
    values.current = 0;
}

void Mission::Save() {
    static constexpr const char* kSuffixes[] = {"",
                                                ".behaviour",
                                                ".state",
                                                ".type",
                                                ".values.complete",
                                                ".values.start",
                                                ".values.games",
                                                ".values.plays",
                                                ".values.attempts",
                                                ".values.currency"};
    // This ties the suffixes to the size of savedKeys. The stored values below are matched by
    // position, so a new field needs its place in all three.
    static_assert(std::size(kSuffixes) == std::tuple_size_v<decltype(savedKeys)>);
    // The index is a public member, so the keys are rebuilt if it changes. The empty check covers
    // the first save.
    if (savedKeys[0].empty() || savedKeysIndex != index) {
        for (std::size_t i = 0; i < savedKeys.size(); ++i) savedKeys[i] = Key(index, kSuffixes[i]);
        savedKeysIndex = index;
    }
    // The leading 1 goes to the bare key and marks the record as existing for Create.
    const std::int32_t stored[] = {1,
                                   static_cast<std::int32_t>(behaviour),
                                   static_cast<std::int32_t>(state),
                                   static_cast<std::int32_t>(type),
                                   values.complete,
                                   values.start,
                                   values.games,
                                   values.plays,
                                   values.attempts,
                                   values.currency};
    for (std::size_t i = 0; i < savedKeys.size(); ++i) Storage::SetInt(savedKeys[i], stored[i]);
    Storage::Save();
}

// The draw is made in memory only; Load does the saving when this returns true.
bool Mission::Create() {
    if (Storage::GetInt(Key(index)) != 0) return false;
    Generate();
    return true;
}

void Mission::Generate() {
    const std::int32_t before2 = Storage::GetInt(Key(index - 2, ".type"));
    const std::int32_t before1 = Storage::GetInt(Key(index - 1, ".type"));
    // The types of the two missions before are left out: after 3 and 5, the draw repeats until it
    // gives 1, 2 or 4. At most two of five are barred, so a choice remains.
    std::int32_t drawn = Math::Random(1, 5);
    while (drawn == before2 || drawn == before1) drawn = Math::Random(1, 5);
    type = static_cast<Type>(drawn);

    values.currency = 10 * Math::Random(2, 5);

    // Only the last branch sets a window, so it is cleared first for the others.
    values.games = 0;
    // These missions have no window of games, so OnFinish never resets their progress.
    if (index < FirstHardMission) {
        behaviour = Behaviour::PROGRESSIVE;
        switch (type) {
            case Type::GAMES:
                values.complete = 2;
                break;
            case Type::CURRENCY:
                values.complete = 10 * Math::Random(1, 2);
                break;
            case Type::SCORE:
                values.complete = 1000 * Math::Random(1, 2);
                break;
            case Type::JUMP:
                values.complete = Math::Random(10, 20);
                break;
            case Type::BOOST:
                values.complete = Math::Random(5, 20);
                break;
            default:
                break;
        }
    } else if (type == Type::GAMES) {
        behaviour = Behaviour::PROGRESSIVE;
        values.complete = Math::Random(2, 6);
    } else if (Math::Probably(50)) {
        behaviour = Behaviour::PROGRESSIVE;
        switch (type) {
            case Type::CURRENCY:
                values.complete = 10 * Math::Random(1, 10);
                break;
            case Type::SCORE:
                values.complete = 1000 * Math::Random(2, 40);
                break;
            case Type::JUMP:
                values.complete = Math::Random(20, 200);
                break;
            case Type::BOOST:
                values.complete = Math::Random(10, 100);
                break;
            default:
                break;
        }
    } else {
        behaviour = Behaviour::GAMES;
        // The target grows with the window, which keeps the effort per game in one range: 3 games
        // and a draw of 30 jumps give 90.
        const std::int32_t g = Math::Random(1, 5);
        values.games = g;
        switch (type) {
            case Type::CURRENCY:
                values.complete = g * Math::Random(1, 2) * 5;
                break;
            case Type::SCORE:
                values.complete = g * Math::Random(2, 4) * 1000;
                break;
            case Type::JUMP:
                values.complete = g * Math::Random(20, 50);
                break;
            case Type::BOOST:
                values.complete = g * Math::Random(5, 10);
                break;
            default:
                break;
        }
    }

    state = State::NORMAL;
    // Unlike Reset, a new draw clears attempts as well.
    values.start = 0;
    values.current = 0;
    values.plays = 0;
    values.attempts = 0;
}

void Mission::Update(std::int32_t value) {
    if (state != State::NORMAL) return;
    values.current = Saturating::Add(values.current, value);
    // Steps may overshoot, hence the comparison with >=: 45 banked and 20 current complete a
    // target of 60. The sum is made in 64 bits because each part may be near the 32-bit limit.
    if (static_cast<std::int64_t>(values.start) + values.current >= values.complete)
        ChangeState(State::COMPLETE);
}
}  // namespace Files::App::Misc
