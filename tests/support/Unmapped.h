#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace Tarn::Testing {

/// Blocks on pages of their own, which become unreadable when the block is freed: whoever touches it
/// afterwards faults at once. The freed pages stay reserved, so that nothing else comes to live there, until
/// QuarantineLength later blocks have been freed; then they are released, or a long run would use up the
/// mappings that the system allows a process.
class PageBlocks {
public:
    static constexpr std::size_t QuarantineLength = 256;

    static void* Allocate(std::size_t size, std::size_t alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__)
    {
        alignment = alignment < alignof(Header) ? alignof(Header) : alignment;
        auto* pages = static_cast<char*>(::VirtualAlloc(nullptr, sizeof(Header) + alignment + size,
                                                        MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        if (!pages)
            throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(pages + sizeof(Header));
        auto* block = reinterpret_cast<char*>((start + alignment - 1) & ~(alignment - 1));
        // A heap block of the same size, so that the checks that walk the heap still see a leaked object.
        *(reinterpret_cast<Header*>(block) - 1) = {pages, std::malloc(size)};
        return block;
    }

    static void Free(void* block)
    {
        if (!block)
            return;
        const Header header = *(static_cast<Header*>(block) - 1);
        std::free(header.heapBlock);
        ::VirtualFree(header.pages, 0, MEM_DECOMMIT);
        ::AcquireSRWLockExclusive(&s_lock);
        void* oldest = s_quarantine[s_next];
        s_quarantine[s_next] = header.pages;
        s_next = (s_next + 1) % QuarantineLength;
        ::ReleaseSRWLockExclusive(&s_lock);
        if (oldest)
            ::VirtualFree(oldest, 0, MEM_RELEASE);
    }

private:
    struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) Header {
        void* pages;
        void* heapBlock;
    };

    static inline SRWLOCK s_lock = SRWLOCK_INIT;
    static inline void* s_quarantine[QuarantineLength] = {};
    static inline std::size_t s_next = 0;
};

/// An object, or an array of them, on pages of its own (see PageBlocks). The poisoned heap is not enough to
/// catch a touch after deletion, because an object filled with its pattern reads like one whose lists are all
/// empty. The library may delete it as an object of the base class.
template <class Base>
class Unmapped final : public Base {
public:
    using Base::Base;

    static void* operator new(std::size_t size) { return PageBlocks::Allocate(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment)
    {
        return PageBlocks::Allocate(size, static_cast<std::size_t>(alignment));
    }
    static void* operator new[](std::size_t size) { return PageBlocks::Allocate(size); }
    static void* operator new[](std::size_t size, std::align_val_t alignment)
    {
        return PageBlocks::Allocate(size, static_cast<std::size_t>(alignment));
    }

    static void operator delete(void* object) { PageBlocks::Free(object); }
    static void operator delete(void* object, std::align_val_t) { PageBlocks::Free(object); }
    static void operator delete[](void* object) { PageBlocks::Free(object); }
    static void operator delete[](void* object, std::align_val_t) { PageBlocks::Free(object); }
};

}  // namespace Tarn::Testing
