#pragma once

// Its first three characters begin the names of temporary files.
#define IDS_TEMP_FILE_PREFIX 4357
