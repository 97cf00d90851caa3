// Scroll view, trackers and progress bar.
#pragma once

#define IDS_PROGRESS_TEXT 4446
#define IDS_PROGRESS_FORMAT 4447

// The panning marker: plain on a red key colour, and inverse for drawing with XOR.
#define IDB_TWODPAN 4354
#define IDB_SCROLL 4355
#define IDB_PAN 4356
#define IDB_INV_TWODPAN 4357
#define IDB_INV_SCROLL 4358
#define IDB_INV_PAN 4359

#define IDCUR_TRACK_NWSE 30983
#define IDCUR_TRACK_NESW 30984
#define IDCUR_TRACK_NS 30985
#define IDCUR_TRACK_WE 30986
#define IDCUR_TRACK_4WAY 30987
#define IDCUR_MOVE_4WAY 30988
