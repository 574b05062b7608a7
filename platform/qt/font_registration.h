#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

enum class FontRegistration {
    ForSession, // registered until the user logs off
    ForThisRun, // registered for this run only: nowhere to keep it for the session
    Unusable,   // the file is there but the system takes no font from it
};

// Registers the font file for the rest of the user's login session, or for
// this run where the session cannot keep it. `fontData` is the file's content
// as the caller read and checked it; where the system can, that is what is
// registered, so the file is not read again.
FontRegistration registerFontForSession(const QString& fontFile, const QByteArray& fontData);

// Registers the font in `fontData` for this run of the program only. False
// when the system takes no font from it.
bool registerFontForThisRun(const QByteArray& fontData);

// Registers again the font an earlier start registered for this login
// session, as long as what was kept is still exactly `fontData`, the checked
// content of `fontFile`. Called at every start, before fonts are looked up.
void registerSessionFont(const QString& fontFile, const QByteArray& fontData);

} // namespace platform
