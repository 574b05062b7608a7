#pragma once

#include <QString>

namespace platform {

// What the program knows about itself: its title, version and folder.
QString applicationTitle();
// "1.0.3": major, minor and revision in decimal, from the project's version.
QString versionText();
// The folder that holds the program file, without a trailing separator
// unless it is the root.
QString programFolder();

} // namespace platform
