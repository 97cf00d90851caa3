// The archive in MFC's stored form, and the side streams of a document's archive.
#pragma once

#include <ztlib/twips.h>
#include <ztlib/ztobject.h>

#include <afx.h>

#include <map>
#include <memory>

namespace ZtLib300 {

class ZtFileBase;
class ZtOleStreamFile;

/// A `CArchive` whose operations return a result code instead of throwing. A failed load of a
/// single value leaves it unchanged. The stream must have an MFC file (a `ZtFileBuffer` has none)
/// and outlive the archive, which does not close it.
class ZTLIB_API ZtArchive : public CArchive {
public:
    static constexpr int DefaultBufferSize = 4096;

    /// `mode` is `CArchive::store` or `CArchive::load`, with or without `bNoFlushOnDelete`.
    ZtArchive(ZtFileBase* file, UINT mode, int bufferSize = DefaultBufferSize,
              void* buffer = nullptr);

    ZtReturn store(BYTE value);
    ZtReturn store(char value);
    ZtReturn store(signed char value);
    ZtReturn store(WORD value);
    ZtReturn store(short value);
    ZtReturn store(long value);
    ZtReturn store(DWORD value);
    ZtReturn store(float value);
    ZtReturn store(double value);
    ZtReturn store(const CString& text);
    /// `bstr` may be null.
    ZtReturn store(BSTR bstr);
    ZtReturn store(TwipPoint point);
    ZtReturn store(TwipSize size);
    ZtReturn store(const TwipRect& rect);
    /// `e` must fit 16 signed bits.
    ZtReturn storeEnum(int e);
    ZtReturn storeObject(const CObject* object);
    ZtReturn storeClass(const CRuntimeClass* runtimeClass);

    ZtReturn load(BYTE& value);
    ZtReturn load(char& value);
    ZtReturn load(signed char& value);
    ZtReturn load(WORD& value);
    ZtReturn load(short& value);
    ZtReturn load(long& value);
    ZtReturn load(DWORD& value);
    ZtReturn load(float& value);
    ZtReturn load(double& value);
    ZtReturn load(CString& text);
    /// `bstr` must be null, and stays so for a null string. The caller frees the result.
    ZtReturn load(BSTR& bstr);
    ZtReturn load(TwipPoint& point);
    ZtReturn load(TwipSize& size);
    ZtReturn load(TwipRect& rect);
    ZtReturn loadEnum(int& e);
    /// See `CArchive::ReadObject`.
    ZtReturn loadObject(CObject*& object, const CRuntimeClass* expected);
    /// A class that no loaded module has gives null, and is no failure.
    ZtReturn loadClass(CRuntimeClass*& runtimeClass);
};

/// A side archive together with the stream under it, both owned.
class ZTLIB_API ZtSlipStream : public ZtObject {
    DECLARE_DYNAMIC(ZtSlipStream)

public:
    /// `mode` is `CArchive::store` or `CArchive::load`.
    ZtSlipStream(std::unique_ptr<ZtOleStreamFile> file, UINT mode);
    ~ZtSlipStream() override;

    ZtArchive* getArchive() { return &m_archive; }
    /// Closes the archive, then the stream. Throws when the data cannot be written.
    void close();

private:
    std::unique_ptr<ZtOleStreamFile> m_file;
    ZtArchive m_archive;
};

/// The archive of a document. Beside its own stream it keeps numbered slip streams in the
/// document's storage, for which the stream must be a `ZtOleStreamFile` and `m_pDocument` a
/// `ZtDoc`.
class ZTLIB_API ZtMainArchive : public ZtArchive {
public:
    ZtMainArchive(ZtFileBase* file, UINT mode, int bufferSize = DefaultBufferSize,
                  void* buffer = nullptr);
    ~ZtMainArchive();

    /// The side archive `id`, opened on first use and valid until this archive closes. Null when
    /// loading finds none, or storing cannot create one.
    ZtArchive* getSlipStream(WORD id);

    /// Closes the slip streams, then the archive. Throws when any of them cannot be written.
    void Close();

protected:
    /// Closes without reporting failure.
    void closeSlipStreams();

private:
    std::map<WORD, std::unique_ptr<ZtSlipStream>> m_slipStreams;
};

} // namespace ZtLib300
