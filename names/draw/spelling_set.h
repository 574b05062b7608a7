#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace names {

// The spellings of the names a list without repeats has made. A million
// names of twenty syllables are kept in about 70 MB, half what a set of
// strings takes: each spelling is written once, after a byte of its length,
// into large blocks of text, and the table that finds them (open addressing)
// holds only where each one is.
class SpellingSet {
public:
    // Adds the spelling, of at most 255 bytes (std::length_error for more);
    // true when it was not in the set yet.
    bool insert(std::string_view spelling);
    bool contains(std::string_view spelling) const;
    std::size_t size() const { return size_; }
    // Empties the set and gives back its memory.
    void clear();

private:
    // The slot that holds the spelling, or the empty one it would take.
    std::size_t slotFor(std::string_view spelling, std::size_t hash) const;
    // The spelling kept at place (see slots_).
    std::string_view kept(std::uint64_t place) const;
    std::uint64_t keep(std::string_view spelling);
    void growTable();

    static constexpr std::size_t blockBytes = std::size_t{1} << 20;
    std::vector<std::vector<char>> blocks_;
    std::size_t blockUsed_ = blockBytes; // bytes used of the last block; none yet is as good as full
    // 0 for an empty slot, else 1 + the place of a kept spelling: its block
    // times blockBytes plus its length byte's offset in the block.
    std::vector<std::uint64_t> slots_;
    std::size_t size_ = 0;
};

} // namespace names
