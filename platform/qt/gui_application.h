#pragma once

#include <QApplication>

#include <memory>

namespace platform {

// The program's QApplication, connected to its display. Where there is no
// display to connect to, Qt would end the program with a long message and an
// abort: instead this prints one line on stderr ("ondrel-names: cannot open a
// display: ..."), and the program ends with status 1.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

} // namespace platform
