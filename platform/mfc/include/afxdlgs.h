#pragma once

// The common dialogs and property sheets.

#include <afxwin.h>
#include <mfc/commondialog.h>
#include <mfc/propertysheet.h>
