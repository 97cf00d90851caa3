#pragma once

// Automation values.

#include <afx.h>
#include <mfc/olevalues.h>
