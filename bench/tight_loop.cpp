// The yardstick for ondrel-names-cli: the plainest loop that does the same job
// (three-syllable women's names in UTF-8, one per line, to stdout), with no
// options and nothing but a buffer and fwrite. Usage: tight_loop COUNT
#include "names/tables/display_vocabulary.h"
#include "platform/core/random_source.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const unsigned long long count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20;
    const names::DisplayVocabulary display(names::NameKind::Woman);
    const auto vocabulary = display.vocabulary();
    platform::RandomSource rng(1);
    static char buffer[1 << 16];
    std::size_t used = 0;
    for (unsigned long long k = 0; k < count; ++k) {
        if (used > sizeof buffer - 64) {
            std::fwrite(buffer, 1, used, stdout);
            used = 0;
        }
        for (int i = 0; i < 3; ++i) {
            const auto& table = i < 2 ? vocabulary.syllables : vocabulary.endings;
            const auto& s = table[(std::uint64_t{rng.next24()} * table.size()) >> 24];
            std::memcpy(buffer + used, s.bytes.data(), s.capacity);
            used += s.length;
        }
        buffer[used++] = '\n';
    }
    std::fwrite(buffer, 1, used, stdout);
}
