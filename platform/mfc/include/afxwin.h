#pragma once

// Applications, threads, windows and drawing.

#include <afx.h>
#include <afxres.h>
#include <atltypes.h>
#include <mfc/cmdtarget.h>
#include <mfc/controls.h>
#include <mfc/dataexchange.h>
#include <mfc/dc.h>
#include <mfc/dialog.h>
#include <mfc/doctemplate.h>
#include <mfc/document.h>
#include <mfc/frame.h>
#include <mfc/handlemap.h>
#include <mfc/listcontrols.h>
#include <mfc/mdi.h>
#include <mfc/menu.h>
#include <mfc/modulestate.h>
#include <mfc/scrollview.h>
#include <mfc/view.h>
#include <mfc/winapp.h>
#include <mfc/windowdc.h>
#include <mfc/winthread.h>
#include <mfc/wnd.h>
