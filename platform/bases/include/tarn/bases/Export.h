/*
 * Marks names for export while the library builds, for import elsewhere.
 */
#pragma once

#ifdef TARN_BASES_BUILDING
#define TARN_BASES_API __declspec(dllexport)
#else
#define TARN_BASES_API __declspec(dllimport)
#endif
