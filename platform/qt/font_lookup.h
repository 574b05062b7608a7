#pragma once

#include <QString>

namespace platform {

// True when the font system, asked for the family, settles on that family
// itself rather than a substitute. Names compare without regard to case; with
// no font system to ask (no GUI application yet) the answer is false.
bool fontFamilyAvailable(const QString& family);

} // namespace platform
