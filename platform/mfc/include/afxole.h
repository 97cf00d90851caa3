// OLE documents, their items, and data transfer.
#pragma once

#include <afxdisp.h>
#include <afxwin.h>

#include <mfc/enumarray.h>
#include <mfc/oleclientitem.h>
#include <mfc/oledata.h>
#include <mfc/oledoc.h>
#include <mfc/olestreamfile.h>
