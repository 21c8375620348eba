/*
 * Exports the library's symbols while it is built, and imports them elsewhere.
 */
#pragma once

#ifdef TARN_COMMON_BUILDING
#define TARN_COMMON_API __declspec(dllexport)
#else
#define TARN_COMMON_API __declspec(dllimport)
#endif
