/*
 * Ends the process with a message and a stack trace when the run crashes, aborts or stops making
 * progress. StartVigil sets up an exception handler, an abort handler and a watcher thread, and
 * all three end in Fail, which does not return. The thread that does the work supplies the text
 * kept by Note, which is printed with the failure, and the counter raised by SignOfLife, which the
 * watcher samples.
 */
#include "soak/Vigil.h"

#include <windows.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace Tarn::Testing {
namespace {

constexpr DWORD PatienceMs = 60'000;
constexpr int MaxFrames = 40;

std::string running;
std::atomic<unsigned> signsOfLife;

/// As module and offset, which addr2line turns into a line once the module's preferred base is added.
void PrintStack(CONTEXT context)
{
    // The context is a copy, because each unwind overwrites it with the caller's registers. A leaf
    // uses up one of the frames without being printed.
    for (int frame = 0; frame < MaxFrames && context.Rip; ++frame) {
        DWORD64 base = 0;
        auto* function = RtlLookupFunctionEntry(context.Rip, &base, nullptr);
        if (!function) {  // A leaf: its return address is on top of the stack.
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            context.Rsp += sizeof context.Rip;
            continue;
        }
        std::wstring module(MAX_PATH, L'\0');
        module.resize(GetModuleFileNameW(reinterpret_cast<HMODULE>(base), module.data(), MAX_PATH));
        std::printf("  at %s %#llx\n", std::filesystem::path(module).filename().string().c_str(),
                    context.Rip - base);

        void* handlerData = nullptr;
        DWORD64 establisher = 0;
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &establisher,
                         nullptr);
    }
}

void Fail(const char* how, const CONTEXT& context)
{
    std::printf("%s in %s\n", how, running.c_str());
    std::fflush(stdout);
    PrintStack(context);
    // TerminateProcess flushes no stdio buffers, so the trace has to go out first.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

/// Sees a fault before Wine can swallow it, as it does with those raised inside some of its callbacks.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
{
    switch (exception->ExceptionRecord->ExceptionCode) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
    case EXCEPTION_STACK_OVERFLOW: Fail("Crash", *exception->ContextRecord);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int)
{
    FailNow("Abort");
}

void WatchForHang(HANDLE watched)
{
    // Starting one below the counter gets the loop past its first test. With the counter at 7,
    // seen goes from 6 to 7, and after the sleep the loop ends only if the counter still says 7.
    for (unsigned seen = signsOfLife - 1; seen != signsOfLife; Sleep(PatienceMs))
        seen = signsOfLife;
    CONTEXT context{};
    context.ContextFlags = CONTEXT_FULL;
    SuspendThread(watched);
    GetThreadContext(watched, &context);
    Fail("Hang", context);
}

}  // namespace

void StartVigil()
{
    AddVectoredExceptionHandler(TRUE, OnException);
    std::signal(SIGABRT, OnAbort);
    // The id is taken here, on the calling thread, so StartVigil must be called by the thread that
    // is to be watched.
    std::thread(WatchForHang, OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId())).detach();
}

void FailNow(const std::string& what)
{
    CONTEXT context{};
    RtlCaptureContext(&context);
    Fail(what.c_str(), context);
}

void Note(const std::string& whatRuns)
{
    running = whatRuns;
}

void SignOfLife()
{
    ++signsOfLife;
}

}  // namespace Tarn::Testing
