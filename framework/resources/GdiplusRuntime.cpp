#include "framework/resources/GdiplusRuntime.h"

#include "framework/resources/Alpha.h"

#include <tarn/bases/Cs.h>

#include <winternl.h>

#include <cstddef>

namespace Tarn::Mirel {
namespace {

/// True inside any library's DllMain, and so in the destructors of a library's static objects.
bool HoldsLoaderLock()
{
    PROCESS_BASIC_INFORMATION process{};
    if (::NtQueryInformationProcess(::GetCurrentProcess(), ProcessBasicInformation, &process, sizeof process,
                                    nullptr) != 0)
        return true;

    // No documented call tells. The lock has had this place in every 64-bit process environment block.
    constexpr std::size_t LoaderLockOffset = 0x110;
    const auto* environment = reinterpret_cast<const std::byte*>(process.PebBaseAddress);
    const auto* lock = *reinterpret_cast<const CRITICAL_SECTION* const*>(environment + LoaderLockOffset);
    return HandleToULong(lock->OwningThread) == ::GetCurrentThreadId();
}

struct State {
    void ShutDownIfDone()
    {
        if (!shutdownWanted || users > 0 || HoldsLoaderLock())
            return;
        Gdiplus::GdiplusShutdown(token);
        token = 0;
        shutdownWanted = false;
    }

    ULONG_PTR token = 0;
    std::size_t users = 0;
    bool shutdownWanted = false;
    Cs lock;
};

State state;

}  // namespace

bool GdiplusRuntime::Startup()
{
    const CsLocker locker(state.lock);
    if (state.token == 0) {
        const Gdiplus::GdiplusStartupInput input;
        if (Gdiplus::GdiplusStartup(&state.token, &input, nullptr) != Gdiplus::Ok) {
            state.token = 0;
            return false;
        }
    }
    ++state.users;
    return true;
}

void GdiplusRuntime::Release()
{
    const CsLocker locker(state.lock);
    --state.users;
    state.ShutDownIfDone();
}

void GdiplusRuntime::Shutdown()
{
    const CsLocker locker(state.lock);
    state.shutdownWanted = state.token != 0;
    state.ShutDownIfDone();
}

bool GdiplusRuntime::IsRunning()
{
    const CsLocker locker(state.lock);
    return state.token != 0;
}

GdiplusScope::~GdiplusScope()
{
    if (m_running)
        GdiplusRuntime::Release();
}

GdiplusPtr<Gdiplus::GpImageAttributes> NewAlphaAttributes(int alpha)
{
    if (!IsConstantAlpha(alpha))
        return nullptr;

    const float opacity = static_cast<float>(alpha) / OpaqueAlpha;
    Gdiplus::ColorMatrix matrix{{{1, 0, 0, 0, 0},  //
                                 {0, 1, 0, 0, 0},
                                 {0, 0, 1, 0, 0},
                                 {0, 0, 0, opacity, 0},
                                 {0, 0, 0, 0, 1}}};
    auto attributes = MakeGdiplus(Gdip::GdipCreateImageAttributes);
    Gdip::GdipSetImageAttributesColorMatrix(attributes.get(), Gdiplus::ColorAdjustTypeBitmap, TRUE, &matrix,
                                            nullptr, Gdiplus::ColorMatrixFlagsDefault);
    return attributes;
}

}  // namespace Tarn::Mirel
