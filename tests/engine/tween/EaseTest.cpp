// Easing curves: exact ends, known points of the Penner shapes, elastic and back options, names.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using namespace Engine;

namespace {
// Checks the easing curves as pure functions: Evaluate maps normalised time to progress, with
// optional amplitude and period arguments, while EaseName and EaseFromName convert between curves
// and text. The tests share no state except this table, which feeds the check of ends and names.
// The table is filled by hand, so a curve left out of it escapes that check without any failure.
constexpr Ease allEases[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndIsContinuousThere) {
    for (Ease e : allEases) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(Evaluate(e, 0), 0.0f);
        EXPECT_EQ(Evaluate(e, 1), 1.0f);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(e, 2.0f), 1.0f);
        // The exact ends must not hide a formula that misses them: just inside, the curve is close.
        EXPECT_NEAR(Evaluate(e, 1e-4f), 0.0f, 0.02f);  // circ leaves with a square-root slope
        EXPECT_NEAR(Evaluate(e, 1 - 1e-4f), 1.0f, 0.02f);
        // The round trip also catches two curves sharing a name, since the second would come back
        // as the first.
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
}

TEST(Ease, KnownPointsOfTheCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Values follow from the formulas: InExpo at 0.5 is 2^-5 = 0.03125, InCirc at 0.6 is 1 -
    // sqrt(1 - 0.36) = 0.2, and InBounce at 0.5 mirrors OutBounce, 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        // Back dips below 0 by about 10% with the standard overshoot.
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.15f, 1 + std::exp2(-1.5f)},  // the first crest, half a period in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
    }
    // An in-out curve joins two mirrored halves, so both must meet at one half in the middle; a
    // wrongly scaled half shows up here as a jump.
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
        EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-4f) << EaseName(e);
}

TEST(Ease, ElasticAmplitudeBelowTheChangeIsRaisedToIt) {
    for (Ease e : {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic})
        for (float t : {0.1f, 0.37f, 0.5f, 0.81f}) {
            SCOPED_TRACE(std::string(EaseName(e)) + " at " + std::to_string(t));
            EXPECT_FLOAT_EQ(Evaluate(e, t, 0, 0), Evaluate(e, t, 1, 0));
            EXPECT_FLOAT_EQ(Evaluate(e, t, 0.4f, 0), Evaluate(e, t, 1, 0));
            // A period of 0 selects the default, which is longer for the in-out form: 0.45 instead
            // of 0.3.
            EXPECT_FLOAT_EQ(Evaluate(e, t, 0, 0), Evaluate(e, t, 0, e == Ease::InOutElastic ? 0.45f : 0.3f));
        }
    // A larger amplitude swings wider; a longer period swings slower.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.1f, 1, 0), 1.25f, 1e-4f);
    // At 0.1 the decay is 2^-1. Amplitude 1 has its sine at 30 degrees there, giving 1 + 0.5 *
    // 0.5; amplitude 2 shifts the phase so the sine peaks, giving 1 + 2 * 0.5.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.1f, 2, 0), 2.0f, 1e-4f);
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.3f, 0, 0), 0.875f, 1e-4f);
    // The decay at 0.3 is 2^-3 = 0.125. The default period is in a trough there, 1 - 0.125, while
    // the doubled period is still on its first crest, 1 + 0.125.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.3f, 0, 0.6f), 1.125f, 1e-4f);
}

TEST(Ease, BackOvershootComesFromTheAmplitude) {
    // For the back curves the amplitude argument is the overshoot, and 0 stands for the standard
    // 1.70158.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, 0.7f, 0), Evaluate(Ease::OutBack, 0.7f, 1.70158f));
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f, 3), Evaluate(Ease::OutBack, 0.7f, 1.70158f));
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
}

TEST(Ease, NamesAreReadWithoutCaseAndUnknownOnesFallBackToOutQuad) {
    EXPECT_EQ(EaseFromName("OutElastic"), Ease::OutElastic);
    EXPECT_EQ(EaseFromName("inoutback"), Ease::InOutBack);
    EXPECT_EQ(EaseFromName("Linear"), Ease::Linear);
    EXPECT_EQ(EaseFromName(""), Ease::OutQuad);
    // A near miss is not matched by its prefix: one extra letter gives the fallback, just as an
    // empty or unknown name does.
    EXPECT_EQ(EaseFromName("OutQuadd"), Ease::OutQuad);
    EXPECT_EQ(EaseFromName("Flash"), Ease::OutQuad);
}
