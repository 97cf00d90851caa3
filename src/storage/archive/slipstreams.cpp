/*
 * Opens the extra streams that belong to a main archive, on demand and once per id. getSlipStream
 * looks in m_slipStreams first, then has the document open the stream under a prefix built from
 * the main stream's name. The map owns what was opened, and callers get a plain pointer into it.
 */
#include <ztlib/ztarchive.h>

#include <ztlib/ztdoc.h>
#include <ztlib/ztfile.h>
#include <ztlib/ztresult.h>

#include <afxole.h>

namespace ZtLib300 {

namespace {

std::unique_ptr<ZtOleStreamFile> openSlipStream(const CArchive& archive, WORD id)
{
    ZT_ASSERT(archive.m_pDocument);
    ZtDoc* const document = DYNAMIC_DOWNCAST(ZtDoc, archive.m_pDocument);
    // The id is checked only when loading; a stream being stored is created here.
    if (!document || (archive.IsLoading() && !document->isValidSlipStreamID(id)))
        return nullptr;

    const COleStreamFile* const mainFile = DYNAMIC_DOWNCAST(COleStreamFile, archive.GetFile());
    ZtString prefix;
    if (!mainFile || !ZtOleStreamFile::GetNameOfStream(mainFile->GetStream(), prefix))
        return nullptr;
    prefix += L" SS";

    const UINT access = archive.IsLoading() ? STGM_READ : STGM_CREATE | STGM_READWRITE;
    return std::unique_ptr<ZtOleStreamFile>(
        document->openStream(id, access | STGM_SHARE_EXCLUSIVE, prefix, nullptr));
}

} // namespace

ZtArchive* ZtMainArchive::getSlipStream(WORD id)
{
    if (const auto open = m_slipStreams.find(id); open != m_slipStreams.end())
        return open->second->getArchive();

    // Stays null when no stream could be opened; nothing enters the map then, so a later call
    // tries again.
    ZtArchive* archive = nullptr;
    succeeds([&] {
        if (auto file = openSlipStream(*this, id)) {
            auto slipStream = std::make_unique<ZtSlipStream>(
                std::move(file), IsLoading() ? CArchive::load : CArchive::store);
            archive = m_slipStreams.emplace(id, std::move(slipStream)).first->second->getArchive();
        }
    });
    return archive;
}

} // namespace ZtLib300
