#pragma once

// Classes that few programs need.

#include <afx.h>
#include <mfc/sharedfile.h>
