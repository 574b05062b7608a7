#pragma once

#include "names/phonetic_text.h"
#include "names/syllable_tables.h"

#include <concepts>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace names {

// Any source of independent floats uniformly distributed in [0, 1).
template <class R>
concept UniformFloatSource = std::copyable<R> && requires(R r)
{
    {
        r.nextFloat()
        } -> std::same_as<float>;
};

// A source whose floats are k / 2^24 for a uniform 24-bit k, and which can hand
// out k itself.
template <class R>
concept TwentyFourBitSource = UniformFloatSource<R> && requires(R r)
{
    {
        r.next24()
        } -> std::same_as<std::uint32_t>;
};

// Index from 1 to length for a random value 0 <= r < 1: floor(r * length + 1),
// formed in double precision, so r just below 1 still gives length.
constexpr std::size_t drawIndex(float r, std::size_t length)
{
    return static_cast<std::size_t>(static_cast<double>(r) * static_cast<double>(length) + 1.0);
}

// The same index for r = k / 2^24, in integers: r * length is exact in double
// precision for such r, so both give the same index for every k (the tests
// check all of them). It saves the float conversions in the generator's loop.
constexpr std::size_t drawIndex24(std::uint32_t k, std::size_t length)
{
    return static_cast<std::size_t>((std::uint64_t{k} * length) >> 24) + 1;
}

// What one list is made of: how many names, each with how many syllables
// before its ending.
struct NameShape {
    std::uint64_t names = 0;
    std::uint32_t leadingSyllables = 0;
};

// The shape typed into the window: floor(count) names when count >= 1, none
// otherwise; floor(syllables - 1) leading syllables when that is at least 1,
// none otherwise.
NameShape shapeFor(double count, double syllables);

// The largest list the window makes at once; larger values are lowered to these.
// Without a bound a typed 1e12 would exhaust memory.
struct Limits {
    static constexpr double maxNames = 100'000;
    static constexpr double maxSyllables = 20;
};

struct LimitedRequest {
    double count;
    double syllables;
    bool countLowered;
    bool syllablesLowered;
};
LimitedRequest applyLimits(double count, double syllables);

enum class LineEnd { CrLf, Lf };

// Upper bound on the bytes a list of this shape takes, line breaks included,
// plus the spare bytes the writer may touch past its end. Throws
// std::length_error when that does not fit in memory's address range.
template <class Entry>
constexpr std::size_t writeBufferSize(const NameShape& shape)
{
    const std::uint64_t perName = (shape.leadingSyllables + 1ull) * Entry::capacity + 2;
    if (shape.names > (SIZE_MAX - Entry::capacity) / perName)
        throw std::length_error("name list too large");
    return static_cast<std::size_t>(shape.names * perName + Entry::capacity);
}

// Writes the names of `shape` to out, each followed by its line end, and
// returns the end of what was written. out must hold writeBufferSize<Entry>(shape) bytes.
template <class Entry, UniformFloatSource Rng>
char* writeNames(char* out, const NameShape& shape, const Vocabulary<Entry>& vocabulary, LineEnd lineEnd, Rng& rng)
{
    // The generator's state lives in a local copy for the loop: through the
    // reference it was several times slower.
    Rng local = rng;
    const auto append = [&](std::span<const Entry> table) {
        std::size_t index = 0;
        if constexpr (TwentyFourBitSource<Rng>)
            index = drawIndex24(local.next24(), table.size());
        else
            index = drawIndex(local.nextFloat(), table.size());
        const Entry& s = table[index - 1];
        std::memcpy(out, s.bytes.data(), Entry::capacity);
        out += s.length;
    };
    for (std::uint64_t k = 0; k < shape.names; ++k) {
        for (std::uint32_t i = 0; i < shape.leadingSyllables; ++i)
            append(vocabulary.syllables);
        append(vocabulary.endings);
        if (lineEnd == LineEnd::CrLf)
            *out++ = '\r';
        *out++ = '\n';
    }
    rng = local;
    return out;
}

// Makes a whole list into `list`, replacing what it held (its capacity is reused).
template <class Entry, UniformFloatSource Rng>
void makeNameList(std::string& list, const NameShape& shape, const Vocabulary<Entry>& vocabulary, LineEnd lineEnd,
                  Rng& rng)
{
    list.resize(writeBufferSize<Entry>(shape));
    char* const begin = list.data();
    char* const end = writeNames(begin, shape, vocabulary, lineEnd, rng);
    list.resize(static_cast<std::size_t>(end - begin));
}

// The list of names in phonetic text, each followed by CR LF.
template <UniformFloatSource Rng>
PhoneticText makeNameList(const NameShape& shape, NameKind kind, Rng& rng)
{
    PhoneticText list;
    makeNameList(list, shape, vocabularyFor(kind), LineEnd::CrLf, rng);
    return list;
}

} // namespace names
