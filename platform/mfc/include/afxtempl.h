#pragma once

// The collection templates.

#include <afx.h>
#include <mfc/array.h>
#include <mfc/list.h>
#include <mfc/map.h>
