#pragma once

#include <ole2.h>

#include <atomic>
#include <memory>

namespace Afx {

/// The IUnknown of a heap object with one interface. It starts with one reference.
template <class Interface>
class ComObject : public Interface {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = id == IID_IUnknown || id == __uuidof(Interface) ? static_cast<Interface*>(this) : nullptr;
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }

    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> m_references = 1;
};

struct ComReleaser {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the analyzer does not follow reference counts.
    void operator()(IUnknown* object) const { object->Release(); }
};

/// Owns one reference.
template <class Object>
using ComRef = std::unique_ptr<Object, ComReleaser>;

template <class Object>
ComRef<Object> Share(Object* object)
{
    if (object)
        object->AddRef();
    return ComRef<Object>(object);
}

}  // namespace Afx
