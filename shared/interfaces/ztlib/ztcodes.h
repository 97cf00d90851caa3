/*
 * Gives the library's calls one space of result values in which a failure leads straight to its
 * text: a caller compares the result with zero and, if it differs, can load the string resource of
 * that number. The values come from the resource header, so renumbering strings there changes the
 * codes here. Two groups are also reached by arithmetic, a base plus the cause of an MFC
 * exception, and therefore depend on the order of their ids. The code kept for hosts is a literal
 * instead.
 */
#pragma once

/// The library's result codes. Each failure code is also the id of its message.

#include <ztlib/ztbase.h>
#include <ztres/errors.h>

namespace ZtLib300 {

// The one success value, and no message id. FENone and AENone are bases for adding a cause, not
// other names for it.
inline constexpr ZtReturn ZtRNoError = 0;

// Fonts
inline constexpr ZtReturn ZtRCannotAddTypeFace = IDS_ERR_CANNOT_ADD_TYPE_FACE;

// Files and streams. The first fifteen are FENone plus a CFileException cause.
inline constexpr ZtReturn FENone = IDS_ERR_FILE_NONE;
inline constexpr ZtReturn FEGeneric = IDS_ERR_FILE_GENERIC;
inline constexpr ZtReturn FEFileNotFound = IDS_ERR_FILE_NOT_FOUND;
inline constexpr ZtReturn FEBadPath = IDS_ERR_FILE_BAD_PATH;
inline constexpr ZtReturn FETooManyOpenFiles = IDS_ERR_FILE_TOO_MANY_OPEN;
inline constexpr ZtReturn FEAccessDenied = IDS_ERR_FILE_ACCESS_DENIED;
inline constexpr ZtReturn FEInvalidFile = IDS_ERR_FILE_INVALID;
inline constexpr ZtReturn FERemoveCurrentDir = IDS_ERR_FILE_REMOVE_CURRENT_DIR;
inline constexpr ZtReturn FEDirectoryFull = IDS_ERR_FILE_DIRECTORY_FULL;
inline constexpr ZtReturn FEBadSeek = IDS_ERR_FILE_BAD_SEEK;
inline constexpr ZtReturn FEHardIO = IDS_ERR_FILE_HARD_IO;
inline constexpr ZtReturn FESharingViolation = IDS_ERR_FILE_SHARING_VIOLATION;
inline constexpr ZtReturn FELockViolation = IDS_ERR_FILE_LOCK_VIOLATION;
// CFileException::diskFull is 13, so this id must stay at FENone + 13; an id inserted earlier in
// the run would make a full disk show another message.
inline constexpr ZtReturn FEDiskFull = IDS_ERR_FILE_DISK_FULL;
inline constexpr ZtReturn FEEndOfFile = IDS_ERR_FILE_END_OF_FILE;
// From here on the codes have no CFileException cause behind them, so adding a cause to FENone
// must not reach them.
inline constexpr ZtReturn FEFileExists = IDS_ERR_FILE_EXISTS;
inline constexpr ZtReturn FENoMoreFiles = IDS_ERR_FILE_NO_MORE_FILES;
inline constexpr ZtReturn FERecordNotFound = IDS_ERR_FILE_RECORD_NOT_FOUND;
inline constexpr ZtReturn FEStopRecord = IDS_ERR_FILE_STOP_RECORD;
inline constexpr ZtReturn FEEndOfRecord = IDS_ERR_FILE_END_OF_RECORD;
inline constexpr ZtReturn FEDownloadFailed = IDS_ERR_FILE_DOWNLOAD_FAILED;
inline constexpr ZtReturn FEUploadFailed = IDS_ERR_FILE_UPLOAD_FAILED;

// General
inline constexpr ZtReturn ZtRNotImplemented = IDS_ERR_NOT_IMPLEMENTED;
inline constexpr ZtReturn ZtRMemoryFull = IDS_ERR_MEMORY_FULL;
inline constexpr ZtReturn ZtRLowSystemResources = IDS_ERR_LOW_SYSTEM_RESOURCES;
inline constexpr ZtReturn ZtRProgrammingError = IDS_ERR_PROGRAMMING_ERROR;
inline constexpr ZtReturn ZtRUserCancelled = IDS_ERR_USER_CANCELLED;
inline constexpr ZtReturn ZtRBadVersion = IDS_ERR_BAD_VERSION;

// Archives: AENone plus a CArchiveException cause.
inline constexpr ZtReturn AENone = IDS_ERR_ARCHIVE_NONE;
inline constexpr ZtReturn AEGeneric = IDS_ERR_ARCHIVE_GENERIC;
inline constexpr ZtReturn AEReadOnly = IDS_ERR_ARCHIVE_READ_ONLY;
// The end of file is cause 3 in CArchiveException but 14 in CFileException, so the exception's
// type has to choose the base before its cause is added.
inline constexpr ZtReturn AEEndOfFile = IDS_ERR_ARCHIVE_END_OF_FILE;
inline constexpr ZtReturn AEWriteOnly = IDS_ERR_ARCHIVE_WRITE_ONLY;
inline constexpr ZtReturn AEBadIndex = IDS_ERR_ARCHIVE_BAD_INDEX;
inline constexpr ZtReturn AEBadClass = IDS_ERR_ARCHIVE_BAD_CLASS;
inline constexpr ZtReturn AEBadSchema = IDS_ERR_ARCHIVE_BAD_SCHEMA;
inline constexpr ZtReturn AEBufferFull = IDS_ERR_ARCHIVE_BUFFER_FULL;
inline constexpr ZtReturn AEOther = IDS_ERR_ARCHIVE_OTHER;

// OLE
inline constexpr ZtReturn ZtROleError = IDS_ERR_OLE;

// Library loading
inline constexpr ZtReturn ZtRDLLInitFailed = IDS_ERR_DLL_INIT_FAILED;
inline constexpr ZtReturn ZtRDLLNotFound = IDS_ERR_DLL_NOT_FOUND;
inline constexpr ZtReturn ZtRDLLFailedBefore = IDS_ERR_DLL_FAILED_BEFORE;

// Pictures
inline constexpr ZtReturn ZtRBadBitmap = IDS_ERR_BAD_BITMAP;

/// Raised only by hosts, which also supply its message. Never logged.
inline constexpr ZtReturn ZtRHostExpectedError = 29833;

} // namespace ZtLib300
