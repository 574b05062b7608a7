#pragma once

#include <string>

namespace platform {

// Adds the fonts of a font file to the system font table until the user logs
// off, with AddFontResourceA and the path in the ANSI code page; a path with
// characters outside that code page goes to AddFontResourceW instead, which
// registers the same way. Returns the number of fonts added, 0 on failure.
int addFontResourceForSession(const std::wstring& path);

} // namespace platform
