#pragma once

// The common controls.

#include <afxwin.h>
#include <mfc/commoncontrols.h>
#include <mfc/imagelist.h>
#include <mfc/listctrl.h>
#include <mfc/treectrl.h>
