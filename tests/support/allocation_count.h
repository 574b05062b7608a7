#pragma once

// Counting what operator new gives out, for tests of how the memory an
// operation takes grows with its input. A test program that uses this links
// allocation_count.cpp, which replaces the global operator new and delete.

#include <cstddef>
#include <functional>

namespace testing_support {

struct Allocations {
    std::size_t total = 0; // every byte asked for
    std::size_t peak = 0;  // the most held at once, above what was held before
};

// Whether the count works here. On Windows the C++ runtime is a DLL, whose
// own operator new a program cannot replace: what it allocates would meet
// the program's delete.
#ifdef _WIN32
inline constexpr bool allocationsCounted = false;
#else
inline constexpr bool allocationsCounted = true;
#endif

// What operator new gave out while `work` ran; nothing where allocations are
// not counted.
Allocations allocationsDuring(const std::function<void()>& work);

} // namespace testing_support
