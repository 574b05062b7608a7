#pragma once

#include <QString>

namespace platform {

enum class FontRegistration {
    ForSession, // registered until the user logs off
    ForThisRun, // registered for this run only: nowhere to keep it for the session
    FileMissing,
    Unusable, // the file is there but the system takes no font from it
};

// Registers the fonts of a font file with the system for the rest of the
// user's login session, or for this run where the session cannot keep it.
FontRegistration registerFontForSession(const QString& fontFile);

// Registers again what an earlier start of the program registered for this
// login session; called at every start, before fonts are looked up.
void registerSessionFonts();

} // namespace platform
