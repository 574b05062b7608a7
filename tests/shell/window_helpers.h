#pragma once

// Helpers shared by the window tests.

#include <QWidget>

namespace testing_support {

// The control of `window` with this objectName; a missing one ends the test run.
template <class T>
T* control(const QWidget& window, const char* name)
{
    auto* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

} // namespace testing_support
