// Random draws, a percentage chance, clamps, trigonometry and rounding, all in single
// precision. Double overloads narrow their arguments once, compute in float and widen back.
#pragma once
#include <cstdint>
#include <span>

namespace Files {
class Math {
  public:
    Math() = delete;

    // Both ends included.
    static float Random(float min, float max);
    static double Random(double min, double max);
    static std::int32_t Random(std::int32_t min, std::int32_t max);
    // A uniformly chosen element; never called with an empty array.
    static std::int32_t Random(std::span<const std::int32_t> values);

    // Draws 0..100 (101 outcomes) and succeeds below `probability`: Probably(100) can fail.
    static bool Probably(std::int32_t probability);
    static bool Probably(double probability);

    static std::int32_t Abs(std::int32_t value);
    static float Abs(float value);
    static double Abs(double value);
    static std::int32_t Max(std::int32_t a, std::int32_t b);
    static float Max(float a, float b);
    static double Max(double a, double b);
    static std::int32_t Min(std::int32_t a, std::int32_t b);
    static float Min(float a, float b);
    static double Min(double a, double b);

    // Clamp to [min, max], testing the lower bound first.
    static std::int32_t Range(std::int32_t num, std::int32_t min, std::int32_t max);
    static float Range(float num, float min, float max);
    static double Range(double num, double min, double max);

    static float Cos(float value);
    static double Cos(double value);
    static float Sin(float value);
    static double Sin(double value);
    // The first argument is the vertical coordinate: callers pass (sine, cosine).
    static float Atan2(float x, float y);
    static double Atan2(double x, double y);
    static float Pow(float value, float pow);
    static double Pow(double value, double pow);

    static constexpr double Rad2DegFactor = 57.295780181884766;   // float(180 / pi)
    static constexpr double Deg2RadFactor = 0.01745329238474369;  // float(pi / 180)
    static float Rad2Deg(float value);
    static double Rad2Deg(double value);
    static float Deg2Rad(float value);
    static double Deg2Rad(double value);

    // min + (max - min) * t with t clamped to [0, 1].
    static float Lerp(float min, float max, float value);
    static double Lerp(double min, double max, double value);

    static float Floor(float value);
    static double Floor(double value);
    // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static float Round(float value);
    static double Round(double value);
};
}  // namespace Files
