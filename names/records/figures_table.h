#pragma once

#include "names/draw/prepared_request.h"
#include "names/figures/name_statistics.h"

#include <string>

namespace names {

// The figures about a request's names as a small table for people: how many
// different names, the chance two are alike, and the chance and expected
// number of repeats in a list of request.count names, each marked exact, an
// estimate with its error, or the range it is only known to lie in.
std::string figuresTable(const PreparedRequest& prepared, const NameStatistics& stats);

// The chief figures in one line, each with its note: "355825 different names
// (exact); a repeat among 20 names: 0.223% (exact)".
std::string figuresLine(const PreparedRequest& prepared, const NameStatistics& stats);

} // namespace names
