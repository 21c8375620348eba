#pragma once

// The whole toolkit.

#include <mirel/ColorTable.h>
#include <mirel/Export.h>
#include <mirel/LanguageTable.h>
#include <mirel/LifeWatch.h>
#include <mirel/StringTable.h>
#include <mirel/TableFile.h>
