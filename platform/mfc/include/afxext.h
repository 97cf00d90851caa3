#pragma once

// Control bars and other extensions of the window classes.

#include <afxwin.h>
#include <mfc/bitmapbutton.h>
#include <mfc/controlbar.h>
#include <mfc/printinfo.h>
#include <mfc/recttracker.h>
#include <mfc/statusbar.h>
#include <mfc/toolbar.h>
