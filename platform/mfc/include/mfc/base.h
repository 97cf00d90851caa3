// What every header of the layer starts from: the Windows API, the export macro and the checks.
#pragma once

#ifndef UNICODE
#error "The MFC layer is Unicode only: define UNICODE and _UNICODE."
#endif

#include <windows.h>

#include <tchar.h>

#ifdef AFX_BUILDING_LAYER
#define AFX_API __declspec(dllexport)
#else
#define AFX_API __declspec(dllimport)
#endif

// As in a release build of MFC: ASSERT states an expectation without evaluating it, and VERIFY
// evaluates its argument and carries on.
#define ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#define VERIFY(expression) static_cast<void>(expression)
