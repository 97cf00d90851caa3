// The stored forms of a document: the "Contents" stream and the document record.
#include <ztlib/ztdoc.h>

#include "core/logging/runtimeinfo.h"
#include "storage/document/savescope.h"
#include "storage/document/storagemodes.h"

#include <ztlib/ztarchive.h>
#include <ztlib/ztfile.h>
#include <ztlib/ztrecordarchive.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsumminfo.h>

namespace ZtLib300 {
namespace {

constexpr const wchar_t* ContentsName = L"Contents";
constexpr WORD ContentsVersion = 0x0500;

constexpr Int16u DocumentRecordType = 0;
constexpr Int16u DocumentRecordVersion = 0x0700;
constexpr Int16u DocumentRecordLengthBytes = 2;
/// The record has a place for a kind of child that is never stored.
constexpr Int16s NoDrillThroughChildren = 0;

/// Loading recurses, so a file must not be able to nest its documents without end.
bool liesTooDeep(const ZtDoc& document)
{
    // The count starts at 1 for the document itself, so a main document is level 1, a child of it
    // level 2, and a document with 64 others above it is level 65 and is refused.
    constexpr int MaxLevels = 64;
    int level = 1;
    for (const ZtDoc* above = document.getParent(); above; above = above->getParent())
        ++level;
    return level > MaxLevels;
}

// STGM_CREATE replaces a "Contents" stream that is already there. The cause fileNotFound is thrown
// as an archive exception with badSchema; any other cause keeps its file error and system code.
void createContents(ZtOleStreamFile& stream, IStorage* storage, DWORD mode)
{
    CFileException error;
    if (stream.createStream(storage, ContentsName, mode | STGM_CREATE, &error))
        return;
    if (error.m_cause == CFileException::fileNotFound)
        AfxThrowArchiveException(CArchiveException::badSchema);
    AfxThrowFileException(error.m_cause, error.m_lOsError);
}

// A storage without a "Contents" stream is not an error. An empty stream is made in its place, and
// LoadFromStorage then finds a length of 0 and reads nothing.
void openContents(ZtOleStreamFile& stream, IStorage* storage)
{
    CFileException error;
    if (stream.openStream(storage, ContentsName, ExclusiveRead, &error))
        return;
    if (error.m_cause != CFileException::fileNotFound)
        AfxThrowFileException(error.m_cause, error.m_lOsError);
    createContents(stream, storage, ExclusiveRead);
}

// Bridges the two ways of failing: the field methods return codes, while Serialize and the storage
// methods of MFC can only throw.
void throwIfError(ZtReturn code)
{
    if (code != ZtRNoError)
        ZtRThrowException(code);
}

} // namespace

void ZtDoc::SaveToStorage(CObject* object)
{
    // The document always writes itself, so there is no other object for a caller to pass.
    ZT_ASSERT(!object);
    saveToStorage(0, 0);
}

void ZtDoc::saveToStorage(DWORD, Int16s)
{
    ZT_ASSERT(m_lpRootStg);
    ZtOleStreamFile stream;
    createContents(stream, m_lpRootStg, ExclusiveReadWrite);

    SaveScope scope(*this, SaveScope::KeepFlags);
    // Covers every exit by exception up to and including a failed commit. It is dismissed only
    // once the commit has gone through.
    win::ScopeExit abandon([&] { stream.abort(); });
    transferContents(stream, CArchive::store);
    // transferContents has closed the archive and the stream by now, so the commit takes in all
    // that was written. With STGC_ONLYIFCURRENT it fails, and so throws, if somebody else has
    // committed changes to the storage since it was opened.
    throwIfFailed(m_lpRootStg->Commit(STGC_ONLYIFCURRENT));
    abandon.dismiss();
    scope.finish();
}

void ZtDoc::LoadFromStorage()
{
    ZT_ASSERT(m_lpRootStg);
    // An empty document has summary information too.
    if (isMainDocument() && !m_summInfo)
        m_summInfo = std::make_unique<ZtSummInfo>();

    ZtOleStreamFile stream;
    openContents(stream, m_lpRootStg);
    try {
        // A stream that openContents has just made has no version word, and reading one from it
        // would fail at the end of the file.
        if (stream.getLength() > 0)
            transferContents(stream, CArchive::load);
    } catch (CException*) {
        // A load that breaks off may leave some fields and children behind, so the contents are
        // dropped before the same exception goes on to the caller, who still has to deal with it.
        stream.abort();
        DeleteContents();
        throw;
    }
}

void ZtDoc::transferContents(ZtOleStreamFile& stream, UINT mode)
{
    // With bNoFlushOnDelete, an archive destroyed by an exception does not write out its buffer.
    // The explicit Close below is therefore what gets the last buffered bytes into the stream, and
    // it must come before the stream is closed.
    ZtMainArchive archive(&stream, mode | CArchive::bNoFlushOnDelete);
    archive.m_pDocument = this;
    archive.m_bForceFlat = FALSE;
    Serialize(archive);
    archive.Close();
    throwIfError(stream.close());
}

void ZtDoc::Serialize(CArchive& archive)
{
    // The cast is not checked at run time, so MFC or any other caller must hand in an archive that
    // really is a ZtArchive.
    do_serialize(static_cast<ZtArchive&>(archive), 0);
}

// The document's own fields come first and MFC's part after them. That order is the layout of the
// stream, so it holds for storing and loading alike and cannot be changed for one alone.
void ZtDoc::do_serialize(ZtArchive& archive, int loadOption)
{
    throwIfError(serialize(archive, loadOption));
    COleDocument::Serialize(archive);
}

// Shared by the "Contents" stream and the document record. The order and the types of the fields
// must match loadFields, because nothing in the data marks where one field ends.
template <class Archive>
ZtReturn ZtDoc::storeFields(Archive& archive)
{
    // The count is stored in 16 signed bits: 40,000 children would come out as -25,536, which
    // loadFields rejects. The depth is tested here as well as on loading, so that no document is
    // written that could not be read back.
    if (m_childList.size() > MaxInt16s || liesTooDeep(*this))
        return ZT_ERROR(ZtRProgrammingError);
    // Brings a counter that has reached the limit back to 1 first, so the stored value is below
    // the limit.
    checkNextStreamID();
    ZT_RETURN_IF_ERROR(archive.store(m_lastModificationDate));
    ZT_RETURN_IF_ERROR(archive.store(m_lastModificationTime));
    ZT_RETURN_IF_ERROR(archive.store(m_nextStreamID));
    return archive.store(static_cast<Int16s>(m_childList.size()));
}

template <class Archive>
ZtReturn ZtDoc::loadFields(Archive& archive, Int16s& childCount)
{
    // Each child loads its own fields through here, with its parents already above it. Testing
    // before anything is read or created is what ends the recursion in a file nested too deeply.
    if (liesTooDeep(*this))
        return ZT_ERROR(FEInvalidFile);
    ZT_RETURN_IF_ERROR(archive.load(m_lastModificationDate));
    ZT_RETURN_IF_ERROR(archive.load(m_lastModificationTime));
    ZT_RETURN_IF_ERROR(archive.load(m_nextStreamID));
    ZT_RETURN_IF_ERROR(archive.load(childCount));
    // Taken as no children, the count would have the next save drop the ones that the file holds.
    return childCount < 0 ? ZT_ERROR(FEInvalidFile) : ZtRNoError;
}

ZtReturn ZtDoc::serialize(ZtArchive& archive, int loadOption)
{
    return archive.IsStoring() ? storeContents(archive) : loadContents(archive, loadOption);
}

// The stream holds only the ID of each child. The child's own contents go into a substorage named
// after that ID, and the child takes over this document's same-as-load and remember settings for
// the save.
ZtReturn ZtDoc::storeContents(ZtArchive& archive)
{
    ZT_RETURN_IF_ERROR(archive.store(ContentsVersion));
    ZT_RETURN_IF_ERROR(writeSummary());
    ZT_RETURN_IF_ERROR(storeFields(archive));
    for (ZtDoc* child : children()) {
        ZT_RETURN_IF_ERROR(archive.store(child->m_id));
        ZT_RETURN_IF_ERROR(child->saveInSubstorage(m_lpRootStg, m_bSameAsLoad, m_bRemember, 0, 0));
    }
    return ZtRNoError;
}

// Reads in the order in which storeContents writes. An error returns at once and leaves the
// children made so far in place; LoadFromStorage clears them when do_serialize has turned the code
// into an exception.
ZtReturn ZtDoc::loadContents(ZtArchive& archive, int loadOption)
{
    WORD version = 0;
    ZT_RETURN_IF_ERROR(archive.load(version));
    // Only an exact match is accepted, so a change of ContentsVersion shuts out all streams stored
    // before it.
    if (version != ContentsVersion)
        return ZT_ERROR(ZtRBadVersion);
    ZT_RETURN_IF_ERROR(readSummary());

    Int16s childCount = 0;
    ZT_RETURN_IF_ERROR(loadFields(archive, childCount));
    for (Int16s index = 0; index < childCount; ++index) {
        DWORD id = 0;
        ZT_RETURN_IF_ERROR(archive.load(id));
        // The child has to exist with its ID before it can load, because the name of its
        // substorage is built from the ID.
        ZtDoc* const child = createEmptyChild(id);
        ZT_ASSERT(child);
        if (!child)
            return ZT_ERROR(ZtRMemoryFull);
        ZT_RETURN_IF_ERROR(child->loadFromSubstorage(m_lpRootStg, loadOption));
    }
    ZT_ASSERT(getNChildren() == childCount);
    return ZtRNoError;
}

// Unlike storeContents, this writes the IDs of the children but does not save the children
// themselves; storeChildren does that. The summary goes to the storage and takes no room in the
// record.
ZtReturn ZtDoc::store(ZtRecordArchive& archive)
{
    ZT_RETURN_IF_ERROR(writeSummary());
    ZT_RETURN_IF_ERROR(
        archive.startRecord(DocumentRecordType, DocumentRecordVersion, DocumentRecordLengthBytes));
    ZT_RETURN_IF_ERROR(storeFields(archive));
    ZT_RETURN_IF_ERROR(storeChildrenID(archive));
    ZT_RETURN_IF_ERROR(archive.store(m_saveThumbnail));
    ZT_RETURN_IF_ERROR(archive.store(NoDrillThroughChildren));
    return archive.endRecord();
}

ZtReturn ZtDoc::load(ZtRecordArchive& archive, DWORD& bytesRead)
{
    ZT_RETURN_IF_ERROR(readSummary());
    Int16u version = DocumentRecordVersion;
    Int32u length = 0;
    ZT_RETURN_IF_ERROR(archive.loadNextRecordHeader(DocumentRecordType, version, StopRecordType,
                                                    length, &bytesRead));

    Int16s childCount = 0;
    DWORD idBytes = 0;
    ZT_RETURN_IF_ERROR(loadFields(archive, childCount));
    ZT_RETURN_IF_ERROR(loadChildrenID(archive, idBytes, childCount));
    // The record may end after the child IDs. The thumbnail setting then keeps the value it had,
    // and the count after it is not looked for.
    if (archive.getNBytesLeftInRecord() > 0)
        ZT_RETURN_IF_ERROR(archive.load(m_saveThumbnail));
    if (archive.getNBytesLeftInRecord() > 0) {
        Int16s drillThroughCount = 0;
        ZT_RETURN_IF_ERROR(archive.load(drillThroughCount));
        ZT_ASSERT(drillThroughCount == NoDrillThroughChildren && getNChildren() == childCount);
    }

    // Steps over whatever a longer record holds after the known fields, so that the archive stands
    // at the next record.
    ZT_RETURN_IF_ERROR(archive.skipRestOfRecord());
    // The length already covers the child IDs, so idBytes is not added to the total.
    bytesRead += length;
    return ZtRNoError;
}

ZtReturn ZtDoc::storeChildrenID(ZtRecordArchive& archive)
{
    for (const ZtDoc* child : children())
        ZT_RETURN_IF_ERROR(archive.store(child->m_id));
    return ZtRNoError;
}

// Makes the children empty, with nothing but their IDs. loadChildren fills them later from their
// substorages.
ZtReturn ZtDoc::loadChildrenID(ZtRecordArchive& archive, DWORD& bytesRead, Int16s count)
{
    for (Int16s index = 0; index < count; ++index) {
        DWORD id = 0;
        ZT_RETURN_IF_ERROR(archive.load(id, bytesRead));
        if (!createEmptyChild(id))
            return ZT_ERROR(ZtRMemoryFull);
    }
    return ZtRNoError;
}

ZtReturn ZtDoc::storeChildren(DWORD saveOption, Int16s flag)
{
    for (ZtDoc* child : children()) {
        ZT_RETURN_IF_ERROR(
            child->saveInSubstorage(m_lpRootStg, m_bSameAsLoad, m_bRemember, saveOption, flag));
    }
    return ZtRNoError;
}

ZtReturn ZtDoc::loadChildren(int loadOption)
{
    DiagnosticLogger event;
    // Without children no log entry is started.
    if (const WORD count = getNChildren()) {
        event.InitDiagnosticLogger(ZT_HERE, L"Loading subreport documents", FALSE);
        event.addInformation(ZT_HERE, L"Number of subreports", count);
    }

    for (ZtDoc* child : children())
        ZT_RETURN_IF_ERROR(child->loadFromSubstorage(m_lpRootStg, loadOption));
    return ZtRNoError;
}

ZtReturn ZtDoc::loadFromSubstorage(IStorage* parentStorage, int loadOption)
{
    ZT_ASSERT(parentStorage);
    ZT_ASSERT(!m_lpRootStg);
    // The document counts as modified while it loads. Only a complete load clears the flag, so it
    // stays set after a failure.
    SetModifiedFlag(TRUE, FALSE, FALSE);

    const ZtReturn code = catchAsReturn([&] {
        if (!m_lpRootStg)
            openSubStorage(parentStorage);
        loadFromStorage(loadOption);
        SetModifiedFlag(FALSE, FALSE, TRUE);
    });
    if (code != ZtRNoError) {
        // A failed load leaves the document empty and without a storage, which is the state that
        // the assertion above asks for, so the load can be tried again.
        DeleteContents();
        replaceStorage(nullptr);
    }
    return code;
}

ZtReturn ZtDoc::writeSummary()
{
    if (!isMainDocument())
        return ZtRNoError;
    return catchAsReturn([&] {
        if (!m_summInfo)
            initSummInfo();
        // A commit in the middle of a save would put half a document on the disk.
        const bool written = m_saveScope ? m_summInfo->writeWithoutCommit(m_lpRootStg)
                                         : m_summInfo->WriteToStorage(m_lpRootStg);
        // The exception goes no further than catchAsReturn, which hands it to the caller as a code
        // like any other failure.
        if (!written)
            AfxThrowOleException(STG_E_WRITEFAULT);
    });
}

// A summary that cannot be read does not stop the document from loading: it is logged and started
// afresh. Only when that fails too does the caller get ZtRBadVersion.
ZtReturn ZtDoc::readSummary()
{
    if (!isMainDocument())
        return ZtRNoError;
    return catchAsReturn([&] {
        if (!m_summInfo)
            m_summInfo = std::make_unique<ZtSummInfo>();
        if (m_summInfo->ReadFromStorage(m_lpRootStg))
            return ZtRNoError;
        ZT_RUNTIME_INFO(
            L"Failed to load the Summary Information stream. Attempting to reinitialize.");
        return m_summInfo->initialize() ? ZtRNoError : ZT_ERROR(ZtRBadVersion);
    });
}

} // namespace ZtLib300
