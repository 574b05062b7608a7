#pragma once

namespace platform {

// Starts the program once more, on its own, with a mark that
// startedAgain() reads, and with its standard input and output on the null
// device. False when it could not be started.
bool startAgain();

// True when this run was started by startAgain(). The mark is read once and
// cleared, so nothing this run starts inherits it.
bool startedAgain();

} // namespace platform
