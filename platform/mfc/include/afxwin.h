#pragma once

#include <afx/App.h>
#include <afx/Controls.h>
#include <afx/Dialog.h>
#include <afx/Handlers.h>
