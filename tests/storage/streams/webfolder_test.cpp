#include "support/host.h"
#include "support/streams.h"

#include <ztlib/ztdav.h>

#include <oledb.h>

// The toolchain's header does not tie these two ids to their types.
__CRT_UUID_DECL(IBindResource, 0x0C733AB1, 0x2A1C, 0x11CE, 0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77,
                0x3D);
__CRT_UUID_DECL(ICreateRow, 0x0C733AB2, 0x2A1C, 0x11CE, 0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77,
                0x3D);

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr wchar_t url[] = L"https://example.test/reports/a.doc";

GUID parseGuid(const wchar_t* text)
{
    GUID guid = {};
    EXPECT_HRESULT_SUCCEEDED(::IIDFromString(text, &guid));
    return guid;
}

/// Stands in for the OLE DB root binder, and is its own class factory.
class Binder : public win::ComObject<IClassFactory, IBindResource, ICreateRow> {
public:
    win::ComPtr<FakeStream> resource = win::makeCom<FakeStream>();
    HRESULT answer = S_OK;
    DBBINDURLFLAG flags = 0;

    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override
    {
        return QueryInterface(iid, object);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

    STDMETHODIMP Bind(IUnknown*, LPCOLESTR address, DBBINDURLFLAG bindFlags, REFGUID type,
                      REFIID iid, IAuthenticate*, DBIMPLICITSESSION*, DBBINDURLSTATUS*,
                      IUnknown** object) override
    {
        EXPECT_STREQ(address, url);
        EXPECT_TRUE(type == parseGuid(L"{C8B522F9-5CF3-11CE-ADE5-00AA0044773D}"));
        flags = bindFlags;
        return FAILED(answer) ? answer
                              : resource->QueryInterface(iid, reinterpret_cast<void**>(object));
    }

    STDMETHODIMP CreateRow(IUnknown* outer, LPCOLESTR address, DBBINDURLFLAG bindFlags,
                           REFGUID type, REFIID iid, IAuthenticate*, DBIMPLICITSESSION*,
                           DBBINDURLSTATUS*, LPOLESTR*, IUnknown** object) override
    {
        return Bind(outer, address, bindFlags, type, iid, nullptr, nullptr, nullptr, object);
    }
};

class WebFolder : public testing::Test {
protected:
    WebFolder()
    {
        ::CoInitialize(nullptr);
        EXPECT_HRESULT_SUCCEEDED(
            ::CoRegisterClassObject(parseGuid(L"{FF151822-B0BF-11D1-A80D-000000000000}"),
                                    static_cast<IClassFactory*>(binder.Get()), CLSCTX_INPROC_SERVER,
                                    REGCLS_MULTIPLEUSE, &m_registration));
    }

    ~WebFolder() override
    {
        ::CoRevokeClassObject(m_registration);
        ::CoUninitialize();
    }

    TestHost host;
    const win::ComPtr<Binder> binder = win::makeCom<Binder>();
    FakeStream& resource = *binder->resource.Get();
    const std::filesystem::path path = tempFolder() / "local.doc";

private:
    DWORD m_registration = 0;
};

TEST_F(WebFolder, DownloadsOverALongerFile)
{
    for (const HRESULT endOfData : {S_OK, S_FALSE}) {
        for (const size_t size : {0, 2500}) {
            writeFile(path, Bytes(3000));
            resource.bytes = randomBytes(size);
            resource.position = 0;
            resource.endOfData = endOfData;
            EXPECT_OK(DAVDownloadFile(url, path.c_str()));
            EXPECT_EQ(readFile(path), resource.bytes);
        }
    }
    EXPECT_EQ(binder->flags, 9u);
}

TEST_F(WebFolder, AFailedDownloadKeepsTheLocalFile)
{
    EXPECT_EQ(DAVDownloadFile(url, (path / "x").c_str()), FEBadPath);
    EXPECT_EQ(binder->flags, 0u);

    writeFile(path, "mine");
    binder->answer = E_FAIL;
    EXPECT_EQ(DAVDownloadFile(url, path.c_str()), FEDownloadFailed);
    binder->answer = STG_E_ACCESSDENIED;
    EXPECT_EQ(DAVDownloadFile(url, path.c_str()), FEAccessDenied);
    EXPECT_EQ(readText(path), "mine");

    binder->answer = S_OK;
    resource.bytes = randomBytes(2500);
    resource.failure = E_FAIL;
    for (const size_t calls : {0, 2}) {
        resource.position = 0;
        resource.callsUntilFailure = calls;
        EXPECT_EQ(DAVDownloadFile(url, path.c_str()), FEDownloadFailed);
        EXPECT_EQ(readText(path), "mine") << calls;
    }
    // Nothing of the transfer is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tempFolder()), {}), 1);
}

TEST_F(WebFolder, UploadsAndCommits)
{
    writeFile(path, randomBytes(2500));
    EXPECT_OK(DAVUploadFile(path.c_str(), url));
    EXPECT_EQ(resource.bytes, readFile(path));
    EXPECT_EQ(resource.commits, 1);
    EXPECT_EQ(binder->flags, 0x400000Au);
}

TEST_F(WebFolder, AnIncompleteUploadIsNotCommitted)
{
    EXPECT_EQ(DAVUploadFile(path.c_str(), url), FEFileNotFound);
    writeFile(path, randomBytes(2500));
    resource.failure = E_FAIL;
    // Three writes, then the commit.
    for (size_t calls = 0; calls < 4; ++calls) {
        resource.callsUntilFailure = calls;
        EXPECT_EQ(DAVUploadFile(path.c_str(), url), FEUploadFailed);
    }
    resource.callsUntilFailure = SIZE_MAX;
    resource.position = 0;
    resource.capacity = 2499;
    EXPECT_EQ(DAVUploadFile(path.c_str(), url), FEDiskFull);
    EXPECT_EQ(resource.commits, 0);
}

} // namespace
