#include "setbytes.h"

#include "support/host.h"

#include <ztlib/datetime.h>
#include <ztlib/ztsumminfo.h>

#include <gmock/gmock.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class Summary : public testing::Test {
protected:
    Summary()
    {
        StgCreateDocfile((tempFolder() / "summary.doc").c_str(),
                         STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &storage);
    }

    template <class Value>
    void put(DWORD id, const Value& value, DWORD type)
    {
        ASSERT_TRUE(summary.Set(FMTID_SummaryInformation, id, &value, type));
    }

    TestHost host;
    ZtSummInfo summary;
    win::ComPtr<IStorage> storage;
};

} // namespace

TEST_F(Summary, NewOneListsItsPropertiesInTheStoredOrder)
{
    const Bytes bytes = bytesOf(summary);
    std::vector<int> ids;
    for (size_t entry = 0; entry < bytes.at(52); ++entry)
        ids.push_back(bytes.at(56 + 8 * entry));
    EXPECT_THAT(ids,
                testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12, 14, 15, 16, 18, 0));
    EXPECT_EQ(summary.GetCreateDate(), L"");
    EXPECT_EQ(summary.getCreateDate(), -1);
    EXPECT_EQ(summary.GetEditTime(), L"0 minutes");
}

TEST_F(Summary, SavedOneIsReadBackAndUnderstoodByTheSystem)
{
    const long today = GetTodayDate();
    summary.OnNewDocument();
    summary.SetAuthor(L"\u5c71\u7530");
    summary.SetAppname(L"Old BRISQUET designer");
    summary.setThumbnail(fromHex("08000000 ffffffff 03000000").data());
    put(PIDSI_EDITTIME, 59 * 600'000'000ull, VT_FILETIME);
    summary.OnSaveDocument();
    ASSERT_TRUE(summary.WriteToStorage(storage.Get()));

    ZtSummInfo read;
    ASSERT_TRUE(read.ReadFromStorage(storage.Get()));
    EXPECT_EQ(read.GetRevNum(), L"1");
    EXPECT_EQ(read.GetNumPages(), L"1");
    EXPECT_EQ(read.GetAppname(), AfxGetAppName());
    EXPECT_EQ(read.GetEditTime(), L"59 minutes");
    EXPECT_NE(read.GetLastAuthor(), L"");
    EXPECT_NE(read.GetLastSaveDate(), L"");
    EXPECT_GE(read.getCreateDate(), today);
    DWORD size = 0;
    EXPECT_NE(read.getThumbnail(size), nullptr);
    EXPECT_EQ(size, 8u);

    win::ComPtr<IPropertySetStorage> sets;
    win::ComPtr<IPropertyStorage> properties;
    ASSERT_EQ(storage.As(&sets), S_OK);
    ASSERT_EQ(sets->Open(FMTID_SummaryInformation, STGM_READ | STGM_SHARE_EXCLUSIVE, &properties),
              S_OK);
    const PROPSPEC author{PRSPEC_PROPID, {PIDSI_AUTHOR}};
    PROPVARIANT value{};
    ASSERT_EQ(properties->ReadMultiple(1, &author, &value), S_OK);
    EXPECT_EQ(value.vt, VT_LPWSTR);
    EXPECT_STREQ(value.pwszVal, L"\u5c71\u7530");
    PropVariantClear(&value);
}

TEST_F(Summary, ForeignTypesAreConvertedOrCountAsAbsent)
{
    put(PID_CODEPAGE, WORD{CP_UTF8}, VT_I2);
    put(PIDSI_TITLE, "\xd0\xaf", VT_LPSTR);
    EXPECT_EQ(summary.GetTitle(), L"\u042f");

    for (const DWORD id : {PIDSI_SUBJECT, PIDSI_PAGECOUNT, PIDSI_CREATE_DTM, PIDSI_THUMBNAIL})
        put(id, WORD{1}, VT_I2);
    DWORD size = 1;
    EXPECT_EQ(summary.GetSubject() + summary.GetNumPages() + summary.GetCreateDate(), L"");
    EXPECT_EQ(summary.getThumbnail(size), nullptr);

    put(PIDSI_REVNUMBER, L"x", VT_LPWSTR);
    summary.IncrRevNum();
    EXPECT_EQ(summary.GetRevNum(), L"1");
}

TEST_F(Summary, FailedReadLeavesAnObjectThatCanBeUsed)
{
    EXPECT_FALSE(summary.ReadFromStorage(storage.Get()));
    win::ComPtr<IStream> empty;
    storage->CreateStream(L"\005SummaryInformation", STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                          &empty);
    empty.Reset();

    EXPECT_FALSE(summary.ReadFromStorage(storage.Get()));
    EXPECT_EQ(summary.GetRevNum(), L"");
    EXPECT_TRUE(summary.SetTitle(L"Again"));
    EXPECT_EQ(summary.GetTitle(), L"Again");
}
