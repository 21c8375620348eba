#pragma once

// The whole toolkit.

#include <mirel/ColorTable.h>
#include <mirel/DrawHelper.h>
#include <mirel/Export.h>
#include <mirel/FontResource.h>
#include <mirel/LanguageTable.h>
#include <mirel/LifeWatch.h>
#include <mirel/SkinBitmap.h>
#include <mirel/SkinImage.h>
#include <mirel/SkinResource.h>
#include <mirel/StringTable.h>
#include <mirel/SubclassWnd.h>
#include <mirel/TableFile.h>
#include <mirel/WinApp.h>
#include <mirel/WndHelper.h>
