#pragma once

#include <new>

namespace Tarn::Mirel {

/// For operations that report exhausted memory by their result: what `operation` returns, or null or 0 if it
/// runs out of memory.
template <class Operation>
auto UnlessOutOfMemory(Operation operation) -> decltype(operation())
{
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace Tarn::Mirel
