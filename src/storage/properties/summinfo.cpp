/*
 * Holds the summary properties of a document, such as title, revision number, times and thumbnail,
 * in one section of a property set, and keeps that set in a named stream of an IStorage. Each
 * value is stored with a fixed variant type, and reading gives an empty result if the type found
 * is not an expected one. Points in time are UTC ticks of 100 ns and turn local only for display,
 * while the editing time uses the same type as a duration. Creating or opening a document starts
 * the editing clock, and saving adds the elapsed time to the stored total and restarts it.
 */
#include <ztlib/ztsumminfo.h>

#include "storage/properties/propertybytes.h"

#include <ztlib/datetime.h>
#include <ztres/documents.h>

#include <afxwin.h>
#include <win/com.h>

#include <lmcons.h>

#include <bit>
#include <cwchar>

namespace ZtLib300 {
namespace {

const FMTID& Summary = FMTID_SummaryInformation;
constexpr const wchar_t* StreamName = L"\005SummaryInformation";

/// A document that still carries this application name takes the host's when it is saved.
constexpr const wchar_t* FormerAppName = L"brisquet";
constexpr LCID UsEnglish = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

constexpr ULONGLONG TicksPerMinute = 600'000'000;

ULONGLONG ticksNow()
{
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    // FILETIME holds its low half first, so on little-endian Windows its bytes are already the
    // 64-bit tick count.
    return std::bit_cast<ULONGLONG>(now);
}

ZtString decimal(Int32u value)
{
    ZtString text;
    text.formatInt32u(value);
    return text;
}

ZtString userName()
{
    wchar_t name[UNLEN + 1];
    // GetUserNameW takes the size in characters including the terminator, which is why the array
    // has one more than UNLEN.
    DWORD size = ARRAYSIZE(name);
    return ::GetUserNameW(name, &size) ? name : L"";
}

} // namespace

ZtSummInfo::ZtSummInfo() : m_editCountStart(ticksNow())
{
    // The call stands outside the assertion, so it runs whatever ZT_ASSERT expands to.
    const int initialized = initialize();
    ZT_ASSERT(initialized);
}

int ZtSummInfo::initialize()
{
    SetFormatVersion(0);
    SetOSVersion(currentOSVersion());
    SetClassID(Summary);

    // This order is that of the stored table.
    const auto codePage = static_cast<WORD>(::GetACP());
    int allSet = Set(Summary, PID_CODEPAGE, &codePage, VT_I2);
    // The loop relies on the identifiers from title (2) to last author (8) being consecutive.
    // Combining with &= rather than && lets the later properties be set even after one has failed.
    for (DWORD id = PIDSI_TITLE; id <= PIDSI_LASTAUTHOR; ++id)
        allSet &= setStringProp(id, L"");
    allSet &= setStringProp(PIDSI_REVNUMBER, L"0");
    for (const DWORD id : {PIDSI_EDITTIME, PIDSI_LASTPRINTED, PIDSI_LASTSAVE_DTM, PIDSI_CREATE_DTM})
        allSet &= setFileTime(id, 0);
    for (const DWORD id : {PIDSI_PAGECOUNT, PIDSI_WORDCOUNT, PIDSI_CHARCOUNT})
        allSet &= setCount(id, 0);
    return allSet & setStringProp(PIDSI_APPNAME, L"");
}

// Gives nothing if the property is missing, has another type or holds no data. The caller must
// pair Value with the type, as DWORD with VT_I4 or ULONGLONG with VT_FILETIME, because the bytes
// are read as they stand.
template <class Value>
std::optional<Value> ZtSummInfo::valueOf(DWORD id, DWORD type) const
{
    ZtProperty* const property = GetProperty(Summary, id);
    const void* value = property && property->GetType() == type ? property->Get(nullptr) : nullptr;
    if (!value)
        return std::nullopt;
    return *static_cast<const Value*>(value);
}

Int16s ZtSummInfo::setStringProp(DWORD id, const wchar_t* text)
{
    return Set(Summary, id, text ? text : L"", VT_LPWSTR) != FALSE;
}

ZtString ZtSummInfo::getStringProp(DWORD id) const
{
    ZtProperty* const property = GetProperty(Summary, id);
    DWORD size = 0;
    const void* const value = property ? property->Get(&size) : nullptr;
    if (!value)
        return {};
    if (property->GetType() == VT_LPWSTR)
        return static_cast<const wchar_t*>(value);

    ZT_ASSERT(property->GetType() == VT_LPSTR);
    if (property->GetType() != VT_LPSTR)
        return {};
    // Narrow text is in the code page that the set itself names, or in the system's if it names
    // none. Reading it as WORD matters: 65001 kept in a VT_I2 would come out as -535 if taken as
    // signed.
    const UINT codePage = valueOf<WORD>(PID_CODEPAGE, VT_I2).value_or(CP_ACP);
    return fromAnsi({static_cast<const BYTE*>(value), size}, codePage).c_str();
}

int ZtSummInfo::IncrRevNum()
{
    // The revision number is stored as text. "7" becomes "8", and text that does not start with a
    // number counts as 0 and so becomes "1".
    return setStringProp(PIDSI_REVNUMBER, decimal(std::wcstoul(GetRevNum(), nullptr, 10) + 1));
}

int ZtSummInfo::setCount(DWORD id, DWORD count)
{
    return Set(Summary, id, &count, VT_I4);
}

ZtString ZtSummInfo::countText(DWORD id) const
{
    const std::optional<DWORD> count = valueOf<DWORD>(id, VT_I4);
    return count ? decimal(*count) : ZtString();
}

int ZtSummInfo::setFileTime(DWORD id, ULONGLONG ticks)
{
    return Set(Summary, id, &ticks, VT_FILETIME);
}

int ZtSummInfo::recordNow(DWORD id)
{
    return setFileTime(id, ticksNow());
}

std::optional<SYSTEMTIME> ZtSummInfo::localMoment(DWORD id) const
{
    // Zero ticks stand for a time not yet recorded, which is what initialize writes, so they are
    // treated like a missing property.
    const ULONGLONG ticks = valueOf<ULONGLONG>(id, VT_FILETIME).value_or(0);
    const auto utc = std::bit_cast<FILETIME>(ticks);
    FILETIME local;
    SYSTEMTIME moment;
    if (ticks == 0 || !::FileTimeToLocalFileTime(&utc, &local) ||
        !::FileTimeToSystemTime(&local, &moment))
        return std::nullopt;
    return moment;
}

ZtString ZtSummInfo::momentText(DWORD id) const
{
    const std::optional<SYSTEMTIME> moment = localMoment(id);
    wchar_t date[MAX_PATH];
    wchar_t time[MAX_PATH];
    if (!moment || !::GetDateFormatW(LOCALE_USER_DEFAULT, 0, &*moment, nullptr, date, MAX_PATH) ||
        !::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &*moment, nullptr, time, MAX_PATH))
        return {};
    return CString(date) + L' ' + time;
}

long ZtSummInfo::getCreateDate() const
{
    const std::optional<SYSTEMTIME> moment = localMoment(PIDSI_CREATE_DTM);
    // -1 tells the caller that there is no usable creation time.
    return moment ? YearMonthDayToDate(moment->wYear, moment->wMonth, moment->wDay) : -1;
}

void ZtSummInfo::StartEditTimeCount()
{
    m_editCountStart = ticksNow();
}

// Adds the time since the count began to the stored total but stores nothing, so it can be asked
// at any moment.
ULONGLONG ZtSummInfo::totalEditTime() const
{
    // The clock may have been set back since the count began.
    const ULONGLONG running = std::max(ticksNow(), m_editCountStart) - m_editCountStart;
    return valueOf<ULONGLONG>(PIDSI_EDITTIME, VT_FILETIME).value_or(0) + running;
}

int ZtSummInfo::AddCountToEditTime()
{
    return setFileTime(PIDSI_EDITTIME, totalEditTime());
}

ZtString ZtSummInfo::GetEditTime() const
{
    ZtString unit;
    unit.loadString(IDS_EDIT_TIME_UNIT);
    // The division drops a minute that is not yet full: 90 seconds are 900,000,000 ticks and show
    // as 1.
    return std::to_wstring(totalEditTime() / TicksPerMinute).c_str() + (L' ' + unit);
}

int ZtSummInfo::setThumbnail(const BYTE* block)
{
    // A null block means that the thumbnail is to go, and this succeeds even if there was none.
    if (block)
        return Set(Summary, PIDSI_THUMBNAIL, block, VT_CF);
    Remove(Summary, PIDSI_THUMBNAIL);
    return TRUE;
}

BYTE* ZtSummInfo::getThumbnail(DWORD& size) const
{
    size = 0;
    ZtProperty* const property = GetProperty(Summary, PIDSI_THUMBNAIL);
    if (!property || property->GetType() != VT_CF)
        return nullptr;
    return static_cast<BYTE*>(property->Get(&size));
}

void ZtSummInfo::OnNewDocument()
{
    StartEditTimeCount();
    RecordCreateDate();
    SetNumPages(1);
    SetAppname(AfxGetAppName());
}

void ZtSummInfo::OnOpenDocument()
{
    StartEditTimeCount();
}

void ZtSummInfo::OnSaveDocument()
{
    RecordSaveDate();
    IncrRevNum();
    SetLastAuthor(userName());
    AddCountToEditTime();
    // The elapsed time is now part of the stored total, so the count must begin again. Otherwise
    // saving after 10 minutes and again 5 minutes later would store 25 minutes instead of 15.
    StartEditTimeCount();
    if (GetAppname().findIgnoringCase(FormerAppName, UsEnglish) >= 0)
        SetAppname(AfxGetAppName());
}

void ZtSummInfo::OnPrintReport()
{
    RecordPrintDate();
}

int ZtSummInfo::WriteToStorage(IStorage* storage)
{
    // The commit comes only after the whole stream has been written and released, so a failed
    // write is not committed here.
    return writeWithoutCommit(storage) && SUCCEEDED(storage->Commit(STGC_DEFAULT));
}

int ZtSummInfo::writeWithoutCommit(IStorage* storage)
{
    // STGM_CREATE replaces a stream of the same name, and compound files demand exclusive sharing
    // for streams opened inside a storage.
    constexpr DWORD mode = STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE;
    win::ComPtr<IStream> stream;
    return storage && SUCCEEDED(storage->CreateStream(StreamName, mode, 0, 0, &stream)) &&
           WriteToStream(stream.Get());
}

int ZtSummInfo::ReadFromStorage(IStorage* storage)
{
    constexpr DWORD mode = STGM_READ | STGM_SHARE_EXCLUSIVE;
    win::ComPtr<IStream> stream;
    if (!storage || FAILED(storage->OpenStream(StreamName, nullptr, mode, 0, &stream)))
        return FALSE;
    // A section that was read only in part is dropped, so the test below reports success only for
    // a complete one. If the stream cannot be opened at all, the properties in memory stay as they
    // were.
    if (!ReadFromStream(stream.Get()))
        Remove(Summary);
    return GetSection(Summary) != nullptr;
}

} // namespace ZtLib300
