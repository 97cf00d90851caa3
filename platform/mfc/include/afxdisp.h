#pragma once

// Automation: values, calls, type libraries and the start of OLE.

#include <afx.h>
#include <mfc/dispatch.h>
#include <mfc/oleapp.h>
#include <mfc/olevalues.h>
#include <mfc/typelibcache.h>
