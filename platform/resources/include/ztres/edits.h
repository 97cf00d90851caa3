// What the data exchange says about a refused value.
#pragma once

#define IDS_ENTER_FEWER_CHARACTERS 4450
#define IDS_ENTER_INT_RANGE 4451
#define IDS_ENTER_LONG_RANGE 4452
// Formatted by MFC, so its placeholders have no type letter.
#define IDS_ENTER_NUMBER_RANGE 4453
#define IDS_ENTER_NUMBER 4454
#define IDS_ENTER_INT_MINIMUM 4455
