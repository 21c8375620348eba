#include <afxdllx.h>

namespace {

AFX_EXTENSION_MODULE extensionModule{};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(extensionModule, instance))
            return FALSE;
        new CDynLinkLibrary(extensionModule);  // The framework keeps it, and deletes it with the module.
    } else if (reason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(extensionModule);
    }
    return TRUE;
}
