#pragma once

#include "names/draw/prepared_request.h"

#include <variant>

// A request the benchmarks know to be good, prepared; throws otherwise.
inline names::PreparedRequest prepared(const names::NameRequest& request)
{
    return std::get<names::PreparedRequest>(names::prepare(request));
}
