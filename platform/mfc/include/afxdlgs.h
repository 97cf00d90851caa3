#pragma once

// The common dialogs and property sheets.

#include <afxwin.h>
#include <mfc/commondialog.h>
#include <mfc/propertysheet.h>
#include <mfc/filedialog.h>
