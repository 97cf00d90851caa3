// The OLE dialogs.
#pragma once

#include <afxdlgs.h>
#include <afxole.h>

#include <mfc/oledialogs.h>
#include <mfc/olelinkinfo.h>
