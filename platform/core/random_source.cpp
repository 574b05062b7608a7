/*
 * Mixes clock time and device randomness into one seed.
 */
#include "platform/core/random_source.h"

#include <chrono>
#include <random>

namespace platform {

std::uint64_t RandomSource::clockSeed()
{
    const auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::random_device device;
    // Each draw yields 32 bits, so two fill the word.
    const std::uint64_t entropy = (std::uint64_t{device()} << 32) | device();
    return ticks ^ entropy;
}

} // namespace platform
