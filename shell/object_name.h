#pragma once

#include <QLatin1String>

namespace shell {

// The object, after giving it its toolkit name ("cmdMakeNames").
template <class Object>
Object* named(Object* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

} // namespace shell
