#pragma once

#include "cli/cli_options.h"

#include <string>
#include <string_view>

namespace cli {

// Whether the options ask for more than the names: --stress or --ipa.
inline bool writesSaying(const Options& options) { return options.stress || options.ipa; }

// The columns --stress and --ipa write for one name in display form,
// separated by tabs: the name, accented on its stressed vowel with --stress
// when the rule decides it; with --stress, the accented choices separated by
// " / " when the reader may choose; with --ipa, the broad IPA transcription,
// always last. The name is read back into its syllables by the options'
// kind's tables; where they split it in more than one way, the split the
// parser takes (names/name_parser.h) places the syllable breaks.
std::string sayingColumns(std::string_view displayName, const Options& options);

// Each line of `names` (display form, each ending in options' line end)
// replaced by its sayingColumns(), appended to out.
void appendSayingLines(std::string& out, std::string_view names, const Options& options);

} // namespace cli
