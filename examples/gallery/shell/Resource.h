/*
 * Numbers the program's icon and dialog resources.
 */
#pragma once

#define IDI_GALLERY 1
#define IDD_POPUP 200
#define IDD_DIALOG_PANEL 201
