#pragma once

#include <afxwin.h>

/// The gallery's colours. The artwork is drawn from this list too: run art/generate.py after a change.
namespace Gallery::Palette {

// Surfaces, from the back to the front.
constexpr COLORREF Chrome = RGB(14, 18, 21);  ///< Caption, borders and side bar.
constexpr COLORREF Backdrop = RGB(21, 27, 31);
constexpr COLORREF Card = RGB(30, 38, 43);
constexpr COLORREF Field = RGB(17, 22, 25);    ///< Sunk into a card: edits, lists, tracks.
constexpr COLORREF Popover = RGB(38, 48, 54);  ///< Floats above the page: drop-downs, tool tips.
constexpr COLORREF Raised = RGB(47, 59, 66);   ///< Stands out of a card: buttons, headers.
constexpr COLORREF RaisedHover = RGB(63, 79, 88);
constexpr COLORREF RaisedPressed = RGB(23, 30, 34);
constexpr COLORREF RaisedDisabled = RGB(35, 44, 49);
constexpr COLORREF Line = RGB(44, 55, 62);
constexpr COLORREF LineStrong = RGB(76, 94, 104);

constexpr COLORREF Text = RGB(231, 231, 231);
constexpr COLORREF TextBright = RGB(255, 255, 255);
constexpr COLORREF TextDim = RGB(152, 168, 176);
constexpr COLORREF TextDisabled = RGB(96, 110, 118);

// The teals of the built-in colour table, and a lighter step for hovering.
constexpr COLORREF Accent = RGB(3, 138, 167);
constexpr COLORREF AccentHover = RGB(20, 162, 192);
constexpr COLORREF AccentPressed = RGB(0, 103, 125);
constexpr COLORREF AccentDeep = RGB(0, 70, 85);
constexpr COLORREF AccentShade = RGB(0, 52, 63);
constexpr COLORREF AccentBright = RGB(0, 184, 190);
constexpr COLORREF AccentText = RGB(193, 245, 255);

// For data and warnings.
constexpr COLORREF Red = RGB(226, 84, 84);
constexpr COLORREF Amber = RGB(236, 174, 66);
constexpr COLORREF Green = RGB(84, 186, 126);
constexpr COLORREF Blue = RGB(84, 140, 232);
constexpr COLORREF Violet = RGB(160, 124, 226);

}  // namespace Gallery::Palette
