#include <ztlib/ztarchive.h>

#include <ztlib/ztfile.h>

#include <win/guards.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtSlipStream, ZtObject)

ZtSlipStream::ZtSlipStream(std::unique_ptr<ZtOleStreamFile> file, UINT mode)
    : m_file(std::move(file)), m_archive(m_file.get(), mode)
{
}

ZtSlipStream::~ZtSlipStream() = default;

void ZtSlipStream::close()
{
    m_archive.Close();
    m_file->getCFilePtr()->Close();
}

ZtMainArchive::ZtMainArchive(ZtFileBase* file, UINT mode, int bufferSize, void* buffer)
    : ZtArchive(file, mode, bufferSize, buffer)
{
}

ZtMainArchive::~ZtMainArchive()
{
    closeSlipStreams();
}

void ZtMainArchive::Close()
{
    const win::ScopeExit letGo([this] {
        closeSlipStreams();
        Abort();
    });
    for (const auto& [id, slipStream] : m_slipStreams)
        slipStream->close();
    ZtArchive::Close();
}

void ZtMainArchive::closeSlipStreams()
{
    m_slipStreams.clear();
}

} // namespace ZtLib300
