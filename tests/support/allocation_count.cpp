/*
 * Outside Windows, replaces the global operator new and delete so that the bytes they give out can
 * be counted. The replaced forms of new go through counted, which stores the requested size in
 * front of the block; those of delete go through released, which reads it back. Both update atomic
 * counters shared by the whole program, and allocationsDuring returns how far they moved while the
 * work ran.
 */
#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

#ifndef _WIN32

namespace {

std::atomic<std::size_t> totalBytes{0};
std::atomic<std::size_t> heldBytes{0};
std::atomic<std::size_t> peakBytes{0};

// Each block starts with its size, in room that keeps the caller's part aligned.
constexpr std::size_t header = alignof(std::max_align_t);

void* counted(std::size_t size)
{
    auto* block = static_cast<unsigned char*>(std::malloc(size + header));
    if (block == nullptr)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    totalBytes += size;
    const std::size_t held = heldBytes += size;
    std::size_t peak = peakBytes.load();
    // A failed exchange reloads peak, so the loop ends once the stored peak is at least held, even
    // when another thread raised it meanwhile.
    while (held > peak && !peakBytes.compare_exchange_weak(peak, held)) { }
    return block + header;
}

void released(void* memory) noexcept
{
    // Deleting null must do nothing; stepping back over a header would give a bad pointer.
    if (memory == nullptr)
        return;
    unsigned char* block = static_cast<unsigned char*>(memory) - header;
    heldBytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

} // namespace

// Every form of new and delete the library calls, nothrow ones included: the
// sanitizers replace them all, and a block must be freed by its own kind.
void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return counted(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
void operator delete(void* memory) noexcept { released(memory); }
void operator delete[](void* memory) noexcept { released(memory); }
void operator delete(void* memory, std::size_t) noexcept { released(memory); }
void operator delete[](void* memory, std::size_t) noexcept { released(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { released(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { released(memory); }

#endif

namespace testing_support {

Allocations allocationsDuring(const std::function<void()>& work)
{
#ifdef _WIN32
    work();
    return {};
#else
    const std::size_t totalBefore = totalBytes;
    const std::size_t heldBefore = heldBytes;
    // The peak restarts from what is held now. With 100 bytes held before, work that takes 50,
    // frees them and takes 30 gives total 80 and peak 50.
    peakBytes = heldBefore;
    work();
    return {totalBytes - totalBefore, peakBytes - heldBefore};
#endif
}

} // namespace testing_support
