#pragma once

// Objects, strings, exceptions, files and archives: everything that needs no window.

#include <mfc/base.h>
#include <mfc/object.h>
#include <mfc/string.h>
#include <mfc/exception.h>
#include <mfc/file.h>
#include <mfc/memfile.h>
#include <mfc/archive.h>
