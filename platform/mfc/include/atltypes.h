#pragma once

#include <mfc/geometry.h>
