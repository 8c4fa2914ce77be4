// Missions: generation rules and the order of their draws, descriptions, progress through
// games, completion, the numbering and the stored records.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "framework/Math.h"
#include "framework/Storage.h"
#include "game/progress/Mission.h"
#include "tests/game/CounterFixture.h"

namespace GameTest {
namespace {
using Files::Storage;
using Files::App::Misc::Mission;
using Type = Mission::Type;
using Behaviour = Mission::Behaviour;

// Tests how missions are made, counted, finished and stored, without the screens that normally
// drive them. The tests move the controller with Enter and call the matching handler on the
// missions by hand, so the order of these calls is part of each test. Progress earned in a run
// sits in values.current and is banked into values.start, either at completion or in a step
// shortly after the finish, which is why many checks follow a Wait. Storage and the random
// generator are shared by the whole fixture, so tests that depend on fresh draws clear the records
// and set the seed first.
class MissionsTest : public CounterFixture {
  protected:
    // A stored mission record, as an earlier run would have left it.
    static void StoreType(int index, Type type) {
        // The bare key marks the record as existing. Only the type is added, which is enough for
        // later missions to avoid repeating it.
        Storage::SetInt(Mission::Key(index), 1);
        Storage::SetInt(Mission::Key(index, ".type"), static_cast<int>(type));
    }

    // A run of GAME that ends in FINISH after a loss, as the state dispatch calls the missions.
    void PlayRun(const std::function<void()>& during) {
        // GAME, LOSE and FINISH must be passed in this order, since a FINISH reached from another
        // screen does not count as the end of a run. OnFinish leaves its banking to a delayed
        // step, so callers Wait before they read the banked values.
        Enter(State::GAME);
        missions->OnGame();
        during();
        Enter(State::LOSE);
        Enter(State::FINISH);
        missions->OnFinish();
    }
};

TEST_F(MissionsTest, GeneratedMissionsFollowTheRulesOfTheirNumber) {
    Build();
    bool sawGamesAtThree = false;
    std::set<int> typesAtOne;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // A mission whose record exists is loaded instead of generated, so without this the second
        // seed would just get the first seed's missions back.
        prefs->DeleteAll();
        runtime.random.Seed(seed);
        std::vector<std::shared_ptr<Mission>> made;
        for (int index = 1; index <= 30; ++index) {
            made.push_back(std::make_shared<Mission>(controller, index));
            const Mission& m = *made.back();
            SCOPED_TRACE(testing::Message() << "seed " << seed << " mission " << index);
            ASSERT_GE(static_cast<int>(m.type), 1);
            ASSERT_LE(static_cast<int>(m.type), 5);
            if (index > 1) {
                // The list counts from 0 and already holds the current mission, so index - 2 is
                // the mission before it. For mission 3 that is entry 1, which is mission 2.
                // Together with the next check, a type may not return within two missions.
                EXPECT_NE(m.type, made[index - 2]->type);
            }
            if (index > 2) {
                EXPECT_NE(m.type, made[index - 3]->type);
            }
            EXPECT_EQ(m.values.currency % 10, 0);
            EXPECT_GE(m.values.currency, 20);
            EXPECT_LE(m.values.currency, 50);
            EXPECT_EQ(m.state, Mission::State::NORMAL);
            // Missions 1 to 6 are the early ones: always progressive, and a GAMES mission among
            // them always asks for 2 games. From mission 7 the windowed behaviour and targets of 2
            // to 6 games become possible.
            const bool early = index < 7;
            if (early || m.type == Type::GAMES) {
                EXPECT_EQ(m.behaviour, Behaviour::PROGRESSIVE);
            }
            if (m.behaviour == Behaviour::GAMES) {
                EXPECT_GE(m.values.games, 1);
                EXPECT_LE(m.values.games, 5);
                // The target is built as a whole amount per game times the number of games, so it
                // must divide evenly: 3 games at 5 each give 15.
                EXPECT_EQ(m.values.complete % m.values.games, 0);
            } else {
                EXPECT_EQ(m.values.games, 0);
            }
            if (m.type == Type::GAMES && early) {
                EXPECT_EQ(m.values.complete, 2);
            }
            if (m.type == Type::GAMES && !early) {
                EXPECT_GE(m.values.complete, 2);
                EXPECT_LE(m.values.complete, 6);
            }
            // Shows that a GAMES mission can turn up as early as mission 3, in at least one of the
            // 40 seeds.
            if (index == 3 && m.type == Type::GAMES) sawGamesAtThree = true;
            if (index == 1) typesAtOne.insert(static_cast<int>(m.type));
            // Creating a mission stores it at once; the rule against repeated types relies on
            // these records.
            EXPECT_EQ(Storage::GetInt(Mission::Key(index)), 1);
        }
    }
    EXPECT_TRUE(sawGamesAtThree);
    EXPECT_EQ(typesAtOne.size(), 5u);  // the first mission has no earlier one to avoid
}

// Replays the draws by hand from the same seed and expects the constructor to reach the same
// mission. Adding, dropping or reordering a draw in Mission breaks this test, even if the values
// stay within their ranges.
TEST_F(MissionsTest, CreationDrawsInTheOrderWritten) {
    Build();
    // Missions 8 and 9 were BOOST and JUMP, so mission 10 redraws those two types.
    StoreType(8, Type::BOOST);
    StoreType(9, Type::JUMP);
    using Files::Math;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        // Mission 10 was stored in the previous round and would be loaded instead of drawn. The
        // records of missions 8 and 9 stay, because they cause the redraws.
        for (const char* key : {"missions.10", "missions.10.type"}) prefs->DeleteKey(key);

        runtime.random.Seed(seed);
        // A forbidden type is thrown away and drawn again, so the number of draws before the
        // reward varies with the seed.
        int type = Math::Random(1, 5);
        while (type == 5 || type == 4) type = Math::Random(1, 5);
        const int reward = 10 * Math::Random(2, 5);
        int complete = 0, games = 0;
        Behaviour behaviour = Behaviour::PROGRESSIVE;
        // Type 1 has no coin toss for its behaviour: it goes straight to its target and stays
        // progressive.
        if (type == 1) {
            complete = Math::Random(2, 6);
        } else if (Math::Probably(50)) {
            // Only the chosen side of the condition draws, so it is one draw either way: 10 to 100
            // for type 2, and 2000 to 40000 for the others.
            complete = type == 2 ? 10 * Math::Random(1, 10) : 1000 * Math::Random(2, 40);
        } else {
            behaviour = Behaviour::GAMES;
            // The number of games must be drawn before the target, which is a multiple of it. With
            // 3 games, type 2 gives 15 or 30, and the other gives 6000, 9000 or 12000.
            games = Math::Random(1, 5);
            complete = type == 2 ? games * Math::Random(1, 2) * 5 : games * Math::Random(2, 4) * 1000;
        }
        // The value that follows the last draw. If the constructor leaves the generator at the
        // same point, it made exactly as many draws as the replay.
        const std::uint32_t next = runtime.random.Next();

        runtime.random.Seed(seed);
        Mission mission(controller, 10);
        EXPECT_EQ(static_cast<int>(mission.type), type);
        EXPECT_EQ(mission.values.currency, reward);
        EXPECT_EQ(mission.behaviour, behaviour);
        EXPECT_EQ(mission.values.games, games);
        EXPECT_EQ(mission.values.complete, complete);
        // Nothing else was drawn.
        EXPECT_EQ(runtime.random.Next(), next);
    }
}

TEST_F(MissionsTest, StoredMissionIsLoadedNotRegenerated) {
    Build();
    auto first = std::make_shared<Mission>(controller, 12);
    // 17 is set by hand and is not a result of generation, so finding it again proves that the
    // record was read. Save is needed because assigning the field does not store it.
    first->values.start = 17;
    first->Save();
    runtime.random.Seed(999);
    Mission again(controller, 12);
    EXPECT_EQ(again.type, first->type);
    EXPECT_EQ(again.behaviour, first->behaviour);
    EXPECT_EQ(again.values.complete, first->values.complete);
    EXPECT_EQ(again.values.currency, first->values.currency);
    EXPECT_EQ(again.values.start, 17);
}

TEST_F(MissionsTest, DescriptionsNameTheTaskAndTheGamesLeft) {
    Build();
    struct Case {
        Type type;
        Behaviour behaviour;
        int complete, games, plays;
        bool reset;
        Mission::State state;
        const char* text;
    };
    using S = Mission::State;
    // With a window, the games left are games - plays: 3 - 1 gives "2 GAMES LEFT". The full window
    // is named instead when no game has been played, when reset is set or when the mission is
    // complete. GAMES missions get their text even with behaviour NONE, while other combinations
    // that have no wording give an empty string.
    const Case cases[] = {
        {Type::JUMP, Behaviour::GAMES, 40, 1, 0, false, S::NORMAL, "JUMP 40 TIMES IN 1 GAME"},
        {Type::JUMP, Behaviour::GAMES, 40, 3, 1, false, S::NORMAL, "JUMP 40 TIMES (2 GAMES LEFT)"},
        {Type::JUMP, Behaviour::GAMES, 40, 3, 2, false, S::NORMAL, "JUMP 40 TIMES (1 GAME LEFT)"},
        {Type::JUMP, Behaviour::GAMES, 40, 3, 3, true, S::NORMAL, "JUMP 40 TIMES IN 3 GAMES"},
        {Type::JUMP, Behaviour::GAMES, 40, 3, 1, false, S::COMPLETE, "JUMP 40 TIMES IN 3 GAMES"},
        {Type::JUMP, Behaviour::PROGRESSIVE, 35, 0, 2, false, S::NORMAL, "JUMP 35 TIMES"},
        {Type::CURRENCY, Behaviour::PROGRESSIVE, 20, 0, 0, false, S::NORMAL, "COLLECT 20 GEMS"},
        {Type::CURRENCY, Behaviour::GAMES, 10, 2, 0, false, S::NORMAL, "COLLECT 10 GEMS IN 2 GAMES"},
        {Type::SCORE, Behaviour::GAMES, 6000, 2, 1, false, S::NORMAL, "GET 6000 POINTS (1 GAME LEFT)"},
        {Type::SCORE, Behaviour::PROGRESSIVE, 2000, 0, 0, false, S::NORMAL, "GET 2000 POINTS"},
        {Type::BOOST, Behaviour::GAMES, 15, 3, 0, false, S::NORMAL, "TAKE BOOST 15 TIMES IN 3 GAMES"},
        {Type::BOOST, Behaviour::PROGRESSIVE, 5, 0, 0, false, S::NORMAL, "TAKE BOOST 5 TIMES"},
        {Type::GAMES, Behaviour::PROGRESSIVE, 4, 0, 0, false, S::NORMAL, "PLAY 4 GAMES"},
        {Type::GAMES, Behaviour::NONE, 2, 0, 0, false, S::NORMAL, "PLAY 2 GAMES"},
        {Type::JUMP, Behaviour::ONCE, 40, 0, 0, false, S::NORMAL, ""},
        {Type::SCORE, Behaviour::NONE, 40, 0, 0, false, S::NORMAL, ""},
        {Type::NONE, Behaviour::PROGRESSIVE, 40, 0, 0, false, S::NORMAL, ""},
    };
    // One mission serves all rows. Each row sets every field that the table varies, so nothing
    // carries over from the row before.
    Mission mission(controller, 1);
    for (const Case& c : cases) {
        mission.type = c.type;
        mission.behaviour = c.behaviour;
        mission.values.complete = c.complete;
        mission.values.games = c.games;
        mission.values.plays = c.plays;
        mission.reset = c.reset;
        mission.state = c.state;
        EXPECT_EQ(mission.GetDescription(), c.text);
    }
}

TEST_F(MissionsTest, GamesWindowThatRunsOutStartsTheMissionOver) {
    Build();
    Mission* mission = missions->GetCurrentMission();
    mission->type = Type::JUMP;
    mission->behaviour = Behaviour::GAMES;
    mission->values.games = 2;
    mission->values.complete = 100;
    mission->Save();

    // 30 of 100 jumps with one of two games used: the window is still open, so the 30 are banked
    // after the delay.
    PlayRun([&] { missions->OnJump(30); });
    EXPECT_EQ(mission->values.plays, 1);
    EXPECT_EQ(mission->GetDescription(), "JUMP 100 TIMES (1 GAME LEFT)");
    Wait(0.2f);
    EXPECT_EQ(mission->values.start, 30);

    // The second game brings the total to 50 of 100 and uses up the window. reset is raised at
    // once for the finish screen to show, and the values drop only in the delayed step.
    PlayRun([&] { missions->OnJump(20); });
    // The finish screen sees the window run out: full-window text, progress about to drop.
    EXPECT_TRUE(mission->reset);
    EXPECT_EQ(mission->GetDescription(), "JUMP 100 TIMES IN 2 GAMES");
    Wait(0.2f);
    EXPECT_FALSE(mission->reset);
    EXPECT_EQ(mission->values.start, 0);
    EXPECT_EQ(mission->values.plays, 0);
    // Attempts survive the restart of the window, unlike start and plays, so they go on adding up
    // over repeated tries.
    EXPECT_EQ(mission->values.attempts, 2);
    EXPECT_EQ(Storage::GetInt("missions.1.values.start"), 0);
    EXPECT_EQ(Storage::GetInt("missions.1.values.attempts"), 2);
    EXPECT_EQ(missions->GetCurrentMissionIndex(), 1);
}

TEST_F(MissionsTest, GamesMissionCountsEachRunStartAndEachReviveOnce) {
    // Each flow is the sequence of states the controller passes through, as the screens drive
    // it; the missions hear every entry into MENU, REVIVE and GAME.
    struct Case {
        const char* name;
        std::vector<State> flow;
        int games;
    };
    // GAME is entered more often than a game is counted. In the revive flow it comes three times,
    // but only the first start and the play after the revive count, which makes 2. Returning from
    // a pause adds nothing.
    const std::vector<Case> cases = {
        {"a run from the menu", {State::MENU, State::PREPARE, State::GAME}, 1},
        {"a revive: through GAME to PREPARE, then play",
         {State::MENU, State::PREPARE, State::GAME, State::LOSE, State::REVIVE, State::GAME, State::PREPARE,
          State::GAME},
         2},
        {"a pause and resume", {State::MENU, State::PREPARE, State::GAME, State::PREPARE, State::GAME}, 1},
        {"a restart from the finish screen",
         {State::MENU, State::PREPARE, State::GAME, State::LOSE, State::FINISH, State::GAME, State::PREPARE,
          State::GAME},
         2},
        {"home from the finish screen, then a run",
         {State::MENU, State::PREPARE, State::GAME, State::LOSE, State::FINISH, State::GAME, State::MENU,
          State::PREPARE, State::GAME},
         2},
    };
    Build();
    Mission* mission = missions->GetCurrentMission();
    mission->type = Type::GAMES;
    mission->behaviour = Behaviour::PROGRESSIVE;
    // Far above the 1 or 2 games a flow can reach, so the mission never completes while it is
    // being counted.
    mission->values.complete = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mission->values.start = 0;
        mission->values.current = 0;
        // The previous flow ended in GAME; going back to NONE gives every flow the same starting
        // point.
        controller->state = State::NONE;
        for (State state : c.flow) {
            Enter(state);
            if (state == State::MENU) missions->OnMenu();
            if (state == State::REVIVE) missions->OnRevive();
            if (state == State::GAME) missions->OnGame();
        }
        // The sum is compared because part of the count may already have moved from current to
        // start.
        EXPECT_EQ(mission->values.start + mission->values.current, c.games);
    }
}

TEST_F(MissionsTest, GamesMissionCompletesOnTheRevivedGame) {
    Build();
    Mission* mission = missions->GetCurrentMission();
    mission->type = Type::GAMES;
    mission->behaviour = Behaviour::PROGRESSIVE;
    mission->values.complete = 2;
    for (State state : {State::MENU, State::PREPARE, State::GAME}) Enter(state);
    missions->OnGame();
    EXPECT_EQ(mission->state, Mission::State::NORMAL);
    // The first game left the count at 1 of 2, and the revived one brings it to 2. GAME is entered
    // twice on this path, yet the completion must be announced only once.
    for (State state : {State::LOSE, State::REVIVE, State::GAME, State::PREPARE, State::GAME}) {
        Enter(state);
        if (state == State::REVIVE) missions->OnRevive();
        if (state == State::GAME) missions->OnGame();
    }
    EXPECT_EQ(mission->state, Mission::State::COMPLETE);
    EXPECT_EQ(environment->missionsComplete, 1);
}

TEST_F(MissionsTest, EventsCountOnlyInGameAndOnlyForTheirType) {
    Build();
    Mission* mission = missions->GetCurrentMission();
    mission->type = Type::CURRENCY;
    mission->behaviour = Behaviour::PROGRESSIVE;
    mission->values.complete = 100;
    // This gem is collected outside GAME and must be ignored. The jump, boost and score further
    // down come at the right time but belong to other types, so only the two gems in GAME remain.
    Enter(State::FINISH);
    missions->OnCurrency(1);
    Enter(State::GAME);
    missions->OnCurrency(1);
    missions->OnCurrency(1);
    missions->OnJump(1);
    missions->OnBoost(1);
    missions->OnScore(500);
    EXPECT_EQ(mission->values.current, 2);
}

TEST_F(MissionsTest, CompletionNotifiesOnceAndTheNextFinishMovesOn) {
    Build();
    // A shared copy, because the finish puts the next mission in missions->mission while the test
    // still needs this one.
    std::shared_ptr<Mission> first = missions->mission;
    first->type = Type::BOOST;
    first->behaviour = Behaviour::PROGRESSIVE;
    first->values.complete = 3;
    PlayRun([&] {
        // Two boosts more than the target. The stored progress must stay at 3 and the notice must
        // come once, so events after completion change nothing.
        for (int i = 0; i < 5; ++i) missions->OnBoost(1);
        EXPECT_EQ(first->state, Mission::State::COMPLETE);
        // Completion banks the progress at once.
        EXPECT_EQ(Storage::GetInt("missions.1.values.start"), 3);
        EXPECT_EQ(Storage::GetInt("missions.1.state"), 2);
    });
    EXPECT_EQ(environment->missionsComplete, 1);
    EXPECT_EQ(missions->GetCurrentMissionIndex(), 2);
    // The stored index is one below the mission's number: 1 stands for mission 2.
    EXPECT_EQ(Storage::GetInt("missions.index"), 1);
    // The delayed step still belongs to mission 1, which only this test and that step hold now.
    std::weak_ptr<Mission> watch = first;
    // Drops the test's own reference, so if the mission is still alive, the pending step is what
    // keeps it alive.
    first.reset();
    EXPECT_FALSE(watch.expired());
    Wait(0.2f);
    // The delayed step has now run on the finished mission and must leave its record as completion
    // wrote it.
    EXPECT_EQ(Storage::GetInt("missions.1.state"), 2);
    EXPECT_EQ(Storage::GetInt("missions.1.values.start"), 3);
}

TEST_F(MissionsTest, FinishFromAnotherScreenIsNotTheEndOfARun) {
    Build();
    Mission* mission = missions->GetCurrentMission();
    // Coming back to FINISH from the store shows the same result again, so it must not use up a
    // game of the window or add an attempt.
    Enter(State::STORE);
    Enter(State::FINISH);
    missions->OnFinish();
    EXPECT_EQ(mission->values.plays, 0);
    EXPECT_EQ(mission->values.attempts, 0);
}

TEST_F(MissionsTest, CompletedCountLeavesOutSkippedMissions) {
    Build();
    EXPECT_EQ(missions->GetCompleteMissions(), 0);
    missions->NextMission();
    // The count is the missions passed less those skipped: at mission 2 that is 1 - 0, and after
    // the skip at mission 3 it is 2 - 1, so it stays at 1.
    EXPECT_EQ(missions->GetCompleteMissions(), 1);
    missions->SkipMission();
    EXPECT_EQ(missions->GetCurrentMissionIndex(), 3);
    EXPECT_EQ(missions->GetCompleteMissions(), 1);
    // Copied before the scene is reset, to be compared with what the rebuilt missions read from
    // storage.
    const std::string description = missions->GetCurrentMissionDescription();

    // A later start of the game picks up the numbering and mission 3's own record.
    runtime.ResetScene();
    Build();
    EXPECT_EQ(missions->GetCurrentMissionIndex(), 3);
    EXPECT_EQ(missions->skipped, 1);
    EXPECT_EQ(missions->GetCurrentMissionDescription(), description);
}
}  // namespace
}  // namespace GameTest
