#pragma once

#ifdef MIREL_BUILDING
#define MIREL_API __declspec(dllexport)
#else
#define MIREL_API __declspec(dllimport)
#endif
