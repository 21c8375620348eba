#pragma once

namespace Afx {

/// The one T of the process. It is never destroyed, because the host's static objects use the layer from
/// their destructors.
template <class T>
T& Immortal()
{
    static T& instance = *new T;
    return instance;
}

}  // namespace Afx
