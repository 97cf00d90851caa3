#pragma once

// Synchronisation objects.

#include <afx.h>
#include <mfc/sync.h>
