// How much room a store made between runs keeps past its busiest moment so far: a quarter more,
// and never less than `least`, so the next run grows it only past every earlier peak.
#pragma once
#include <algorithm>

namespace Engine {
template <typename T>
constexpr T WithHeadroom(T most, T least) {
    return most + std::max<T>(least, most / 4);
}
}  // namespace Engine
