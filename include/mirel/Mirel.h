#pragma once

// The whole toolkit.

#include <mirel/Export.h>
#include <mirel/LifeWatch.h>
