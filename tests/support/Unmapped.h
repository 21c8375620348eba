#pragma once

#include <windows.h>

#include <cstdlib>
#include <new>

namespace Tarn::Testing {

/// An object that lives on pages of its own, which become unreadable when it is deleted: whoever touches it
/// afterwards faults at once. The poisoned heap is not enough for that, because an object filled with its
/// pattern reads like one whose lists are all empty. The library may delete it as an object of the base
/// class.
template <class Base>
class Unmapped final : public Base {
public:
    using Base::Base;

    static void* operator new(std::size_t size)
    {
        auto* pages = static_cast<char*>(
            ::VirtualAlloc(nullptr, Front + size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        if (!pages)
            throw std::bad_alloc();
        // A heap block of the same size, so that the checks that walk the heap still see a leaked object.
        *reinterpret_cast<void**>(pages) = std::malloc(size);
        return pages + Front;
    }

    static void operator delete(void* object)
    {
        if (!object)
            return;
        char* pages = static_cast<char*>(object) - Front;
        std::free(*reinterpret_cast<void**>(pages));
        // The addresses stay reserved, so that nothing else comes to live there.
        ::VirtualFree(pages, 0, MEM_DECOMMIT);
    }

private:
    static constexpr std::size_t Front = 16;
};

}  // namespace Tarn::Testing
