/*
 * Stores each spelling once in blocks of text and finds it again through a hash table with linear
 * probing. insert() makes room in the table, searches it, and only then keeps the text, so a
 * repeated spelling takes up no text.
 */
#include "names/draw/spelling_set.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

namespace names {
namespace {

constexpr std::size_t firstTableSize = 1024; // a power of two, as every size of the table is

std::size_t hashOf(std::string_view spelling) { return std::hash<std::string_view>{}(spelling); }

} // namespace

bool SpellingSet::insert(std::string_view spelling)
{
    // The length is kept in one byte, which holds 255 at most.
    if (spelling.size() > 255)
        throw std::length_error("a spelling of more than 255 bytes");
    // At most half the slots are taken, so that a search soon meets an empty one.
    if ((size_ + 1) * 2 > slots_.size())
        growTable();
    // Searched only after growing, which moves the entries: a table of 1024 slots takes 512
    // spellings, and the 513th doubles it first.
    const std::size_t slot = slotFor(spelling, hashOf(spelling));
    if (slots_[slot] != 0)
        return false;
    slots_[slot] = 1 + keep(spelling);
    ++size_;
    return true;
}

bool SpellingSet::contains(std::string_view spelling) const
{
    // With no slots yet, the mask in slotFor() would wrap to all ones and index an empty table.
    return !slots_.empty() && slots_[slotFor(spelling, hashOf(spelling))] != 0;
}

void SpellingSet::clear()
{
    blocks_ = {};
    blockUsed_ = blockBytes;
    slots_ = {};
    size_ = 0;
}

std::size_t SpellingSet::slotFor(std::string_view spelling, std::size_t hash) const
{
    // Works only for a power of two: with 1024 slots the mask is 1023, and slot 1023 is followed
    // by 0.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask)
        if (slots_[slot] == 0 || kept(slots_[slot] - 1) == spelling)
            return slot;
}

std::string_view SpellingSet::kept(std::uint64_t place) const
{
    const char* at = blocks_[place / blockBytes].data() + place % blockBytes;
    return {at + 1, static_cast<unsigned char>(*at)};
}

std::uint64_t SpellingSet::keep(std::string_view spelling)
{
    // A spelling is never split between blocks, so kept() can view it in one piece; the old
    // block's remainder stays unused.
    if (blockUsed_ + 1 + spelling.size() > blockBytes) {
        blocks_.emplace_back(blockBytes);
        blockUsed_ = 0;
    }
    char* at = blocks_.back().data() + blockUsed_;
    *at = static_cast<char>(static_cast<unsigned char>(spelling.size()));
    std::copy(spelling.begin(), spelling.end(), at + 1);
    const std::uint64_t place = (blocks_.size() - 1) * blockBytes + blockUsed_;
    blockUsed_ += 1 + spelling.size();
    return place;
}

void SpellingSet::growTable()
{
    const std::vector<std::uint64_t> old
        = std::exchange(slots_, std::vector<std::uint64_t>(std::max(firstTableSize, slots_.size() * 2), 0));
    for (const std::uint64_t entry : old)
        if (entry != 0) {
            const std::string_view spelling = kept(entry - 1);
            // Places do not change, only slots.
            slots_[slotFor(spelling, hashOf(spelling))] = entry;
        }
}

} // namespace names
