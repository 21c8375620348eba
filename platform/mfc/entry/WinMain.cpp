#include <afxwin.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, wchar_t* commandLine, int showCommand)
{
    return AfxWinMain(instance, previous, commandLine, showCommand);
}
