#pragma once

// The whole toolkit.

#include <mirel/Application.h>
#include <mirel/ButtonWidget.h>
#include <mirel/ColorTable.h>
#include <mirel/Dialogs.h>
#include <mirel/DragDrop.h>
#include <mirel/DrawHelper.h>
#include <mirel/Export.h>
#include <mirel/FontResource.h>
#include <mirel/Frame.h>
#include <mirel/IdList.h>
#include <mirel/ImageList.h>
#include <mirel/LanguageTable.h>
#include <mirel/LifeWatch.h>
#include <mirel/MsgMap.h>
#include <mirel/Panel.h>
#include <mirel/PressTracker.h>
#include <mirel/Print.h>
#include <mirel/SkinBitmap.h>
#include <mirel/SkinEngine.h>
#include <mirel/SkinImage.h>
#include <mirel/SkinResource.h>
#include <mirel/SkinnedWindow.h>
#include <mirel/StringTable.h>
#include <mirel/SubclassWnd.h>
#include <mirel/TableFile.h>
#include <mirel/Widget.h>
#include <mirel/WidgetHandler.h>
#include <mirel/WinApp.h>
#include <mirel/WndHelper.h>
