#pragma once

#include "support/HeapUse.h"

#include <windows.h>

#include <map>

namespace Tarn::Testing {

/// Wine's static control, when it is first given a font, makes a record of 24 bytes in the process heap that
/// holds the font, and never frees it: the record stays when the window is destroyed, and still names the
/// font after that is deleted. So every dialog of the system that shows a text (the about box on a window's
/// system menu, a message box) leaves a record for each of its texts, each time it opens.
///
/// While an object of this class lives, it notes the record of each static control of the calling thread
/// that is given a font, so that a leak check can leave out exactly those blocks. One at a time for a thread.
class StaticControlRecords {
public:
    StaticControlRecords();
    StaticControlRecords(const StaticControlRecords&) = delete;
    StaticControlRecords& operator=(const StaticControlRecords&) = delete;
    ~StaticControlRecords();

    /// The noted records that are in the process heap now and still hold the font that they were given.
    HeapUse Kept() const;

private:
    static LRESULT CALLBACK AfterMessage(int code, WPARAM sentByThisThread, LPARAM message);
    void NoteFont(HWND window, HFONT font);

    /// Each record, with the font that it held when last noted.
    std::map<const void*, HFONT> m_records;
    HHOOK m_hook;
};

}  // namespace Tarn::Testing
