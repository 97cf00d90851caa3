#pragma once

// The common dialogs.

#include <afxwin.h>
#include <mfc/commondialog.h>
