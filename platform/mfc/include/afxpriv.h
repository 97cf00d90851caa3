#pragma once

// For code that extends the layer's windows rather than merely using them.

#include <afxwin.h>
#include <mfc/dialogtemplate.h>
#include <mfc/privatemessages.h>
#include <mfc/threadstate.h>
