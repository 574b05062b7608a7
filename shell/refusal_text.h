#pragma once

#include "names/draw/name_request.h"

#include <QString>

namespace shell {

// Why a request cannot be made, as the windows say it: the core's line as a
// sentence (a capital first, a full stop at the end), led by the caption of
// the filter's field it is about ("At least: at least 8 letters is more than
// at most 7 letters.").
QString refusalText(const names::RequestError& error);

} // namespace shell
