#include <ztlib/ztrecordarchive.h>

#include "storage/archive/recordformat.h"
#include "storage/archive/recordinput.h"

#include <ztlib/ztresult.h>
#include <ztlib/ztutf.h>

#include <oleauto.h>

#include <algorithm>
#include <cwchar>

namespace ZtLib300 {

namespace {

/// The most that `nChars` units and a terminator can take in UTF-8.
constexpr size_t utf8Capacity(size_t nChars)
{
    return 3 * nChars + 1;
}

std::wstring_view upToTerminator(std::wstring_view units)
{
    return units.substr(0, units.find(L'\0'));
}

} // namespace

ZtReturn ZtRecordArchive::store(const wchar_t* text)
{
    return store(text, text ? static_cast<Int32u>(std::wcslen(text)) : 0);
}

ZtReturn ZtRecordArchive::store(const wchar_t* text, Int32u nChars)
{
    // The simple format has no null string, and writing nothing would shift every later field.
    if (!text)
        return m_writeEnhanced ? store(Int32u{0}) : store(BYTE{0});
    if (nChars >= record::stringSizeLimit)
        return ZtRProgrammingError;

    constexpr size_t stackChars = 5460;
    if (nChars <= stackChars) {
        BYTE workArea[utf8Capacity(stackChars)];
        return storeUtf8({text, nChars}, workArea);
    }
    std::unique_ptr<BYTE[]> workArea;
    if (!succeeds([&] { workArea = std::make_unique_for_overwrite<BYTE[]>(utf8Capacity(nChars)); }))
        return ZtRMemoryFull;
    return storeUtf8({text, nChars}, workArea.get());
}

ZtReturn ZtRecordArchive::storeUtf8(std::wstring_view text, BYTE* workArea)
{
    // The reader of a simple string stops at the first zero, and would take the rest for fields.
    if (!m_writeEnhanced)
        text = upToTerminator(text);

    const wchar_t* source = text.data();
    BYTE* end = workArea;
    ZtConvertUTF16ToUTF8(&source, source + text.size(), &end, end + utf8Capacity(text.size()),
                         ZtLenientConversion);
    *end++ = 0;

    const auto n = static_cast<Int32u>(end - workArea);
    if (n >= record::stringSizeLimit)
        return ZtRProgrammingError;
    if (m_writeEnhanced)
        ZT_RETURN_IF_ERROR(store(n));
    return storeBlock(workArea, n);
}

ZtReturn ZtRecordArchive::appendUtf8(Int32u n)
{
    const size_t done = m_utf8.size();
    if (done + n >= record::stringSizeLimit)
        return ZtRProgrammingError;
    if (!succeeds([&] { m_utf8.resize(done + n); }))
        return ZtRMemoryFull;
    return loadBlock(m_utf8.data() + done, n);
}

ZtReturn ZtRecordArchive::loadCountedUtf8(Int32u& nBytesRead)
{
    Int32u n = 0;
    ZT_RETURN_IF_ERROR(load(n, nBytesRead));
    if (n >= record::stringSizeLimit)
        return ZtRProgrammingError;
    ZT_RETURN_IF_ERROR(checkBound(n));

    // The record's length is no more trustworthy than the count, so memory is taken only as fast
    // as the bytes arrive.
    while (m_utf8.size() < n) {
        const auto rest = static_cast<Int32u>(n - m_utf8.size());
        ZT_RETURN_IF_ERROR(appendUtf8(std::min(rest, ZtFileBuffer::DefaultBufferSize)));
    }
    nBytesRead += n;
    return ZtRNoError;
}

ZtReturn ZtRecordArchive::loadTerminatedUtf8(Int32u& nBytesRead)
{
    do {
        // Takes what the block holds up to the terminator, which is still scrambled there. An
        // empty block is refilled by reading one byte.
        Int32u n = 1;
        if (const ZtBuffer* const block = inputBlock(); block && block->offset < block->nBytes) {
            const BYTE* const first = block->buffer + block->offset;
            const BYTE* const last = block->buffer + block->nBytes - 1;
            n += static_cast<Int32u>(std::find(first, last, m_scramble) - first);
        }
        ZT_RETURN_IF_ERROR(appendUtf8(n));
    } while (m_utf8.back() != 0);

    nBytesRead += static_cast<Int32u>(m_utf8.size());
    return ZtRNoError;
}

/// `units` is valid until the next string is loaded. Ill-formed bytes end it early, so it need not
/// hold a terminator.
ZtReturn ZtRecordArchive::loadUnits(std::wstring_view& units, Int32u& nBytesRead)
{
    m_utf8.clear();
    ZT_RETURN_IF_ERROR(m_readEnhanced ? loadCountedUtf8(nBytesRead)
                                      : loadTerminatedUtf8(nBytesRead));
    if (m_utf16.size() < m_utf8.size() && !succeeds([&] { m_utf16.resize(m_utf8.size()); }))
        return ZtRMemoryFull;

    const BYTE* source = m_utf8.data();
    wchar_t* end = m_utf16.data();
    ZtConvertUTF8ToUTF16(&source, source + m_utf8.size(), &end, end + m_utf16.size(),
                         ZtLenientConversion);
    units = {m_utf16.data(), end};
    return ZtRNoError;
}

ZtReturn ZtRecordArchive::load(ZtString& text, Int32u& nBytesRead)
{
    std::wstring_view units;
    ZT_RETURN_IF_ERROR(loadUnits(units, nBytesRead));
    units = upToTerminator(units);
    const auto assign = [&] { text.SetString(units.data(), static_cast<int>(units.size())); };
    return succeeds(assign) ? ZtRNoError : ZtRMemoryFull;
}

ZtReturn ZtRecordArchive::load(BSTR& text, Int32u& nBytesRead)
{
    ZT_ASSERT(text == NULL);
    std::wstring_view units;
    ZT_RETURN_IF_ERROR(loadUnits(units, nBytesRead));
    text = nullptr;
    if (units.empty())
        return ZtRNoError;
    text = ::SysAllocStringLen(units.data(), static_cast<UINT>(upToTerminator(units).size()));
    return text ? ZtRNoError : ZtRMemoryFull;
}

ZtReturn ZtRecordArchive::load(wchar_t*& text, Int32u& nBytesRead, Int32u& nChars)
{
    text = nullptr;
    nChars = 0;
    std::wstring_view units;
    ZT_RETURN_IF_ERROR(loadUnits(units, nBytesRead));
    if (!succeeds([&] { text = new wchar_t[units.size() + 1]; }))
        return ZtRMemoryFull;
    *std::ranges::copy(units, text).out = L'\0';
    nChars = static_cast<Int32u>(units.size());
    return ZtRNoError;
}

} // namespace ZtLib300
