#pragma once

// The collections of the common element types.

#include <afxtempl.h>
#include <mfc/collections.h>
