// The stored form of documents: nested, typed and versioned records. See docs/formats.md.
#pragma once

#include <ztlib/twips.h>
#include <ztlib/ztobject.h>
#include <ztlib/ztstring.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace ZtLib300 {

class ZtDoc;
class ZtFile;
class ZtFileBase;
class ZtFileBuffer;
class ZtZFileBufferCompressor;
struct ZtBuffer;

/// The record type in front of which the library's own readers stop searching.
inline constexpr Int16u StopRecordType = 101;
inline constexpr Int16u StreamHeaderRecordType = 0xFFFF;

/// Bit n of a vector lies in byte n / 8, under the mask 1 << n % 8.
ZTLIB_API void ClearBit(BYTE* bits, Int16u bit);
/// Sets the bits from `startBit` to `endBit`, both included.
ZTLIB_API void SetBitsInVector(BYTE* bits, Int32u startBit, Int32u endBit);

/// Writes or reads (never both) records over a byte stream. Not thread-safe.
///
/// A writer brackets values with `startRecord` and `endRecord`, and ends with `compress` or
/// `flushBuffer`, since the destructor cannot report a failure. A reader opens a record with
/// `loadNextRecordHeader`, loads the fields it knows, the optional ones only while
/// `getNBytesLeftInRecord` is not 0, and closes it with `skipRestOfRecord`. After a failure the
/// archive is good only for being destroyed.
class ZTLIB_API ZtRecordArchive : public ZtObject {
public:
    /// Takes over `file`, which must come from `new` and may be null. Records of `defaultVersion`
    /// are stored without their version. `saveFormat` is only kept for the host.
    ZtRecordArchive(ZtFileBase* file, Int16u defaultVersion, Int16u saveFormat);
    ~ZtRecordArchive() override;

    /// Takes over `file`. The previous stream is flushed and goes back to the caller.
    ZtReturn setFilePointer(ZtFileBase* file);
    ZtReturn setFileBufferSize(Int32u size);
    ZtReturn flushBuffer();
    /// In a compressed stream, goes to the start of the body.
    ZtReturn seekToBegin();

    /// Whether the destructor closes the stream before deleting it.
    void setCloseOwnFile(Int16s close) { m_closeOwnFile = close; }
    Int16s closesOwnFile() const { return m_closeOwnFile; }
    /// The document that supplies the key of a compressed stream. Not owned.
    void setDocument(ZtDoc* document) { m_document = document; }
    ZtDoc* getDocument() const { return m_document; }
    /// Enhanced strings carry their length and may be null. Change the format only right before
    /// `startRecord`: that of a record stays in force after the record is closed.
    void setWriteStringsUsingEnhancedFormat(Int16s enhanced) { m_writeEnhanced = enhanced; }
    Int16s writeStringsUsingEnhancedFormat() const { return m_writeEnhanced; }
    Int16s readStringsUsingEnhancedFormat() const { return m_readEnhanced; }
    /// Stores the version even of records that have the default one.
    void setAlwaysWriteSchema(Int16s always) { m_alwaysWriteSchema = always; }
    Int16s alwaysWriteSchema() const { return m_alwaysWriteSchema; }
    /// Scrambles the records started from now on. No key is involved.
    void setUseSimpleEncryption(Int16s scramble) { m_useSimpleEncryption = scramble; }
    Int16s useSimpleEncryption() const { return m_useSimpleEncryption; }
    /// With FALSE, length fields of 1 and 2 bytes are written with 4.
    void setAllowShortLengthFields(Int16s allow) { m_allowShortLengthFields = allow; }
    Int16u getSaveFormat() const { return m_saveFormat; }

    /// Writes the stream header, which must be the last thing in the stream. All later records are
    /// collected in a temporary file until `compress`. Needs a document.
    virtual ZtReturn storeStreamHeader();
    /// Deflates and encrypts the records behind the stream header; does nothing without one.
    ZtReturn compress();
    /// Finds the stream header, hands its settings to the document and goes on in the body.
    virtual ZtReturn loadStreamHeader();
    ZtReturn endDecompress();
    /// Whether the next record is a stream header.
    ZtReturn isCompressed(Int16s& result);
    void getEncryptionIV(BYTE iv[16]) const;
    Int16s areChartStylesEncrypted() const { return m_chartStylesEncrypted; }

    /// The length field has 1, 2 or 4 bytes, or 0 for a record that stays empty.
    ZtReturn startRecord(Int16u type, Int16u version, Int16u nLengthBytes);
    /// A programming error when the record has outgrown its length field.
    ZtReturn endRecord();

    ZtReturn storeBlock(const void* bytes, Int32u n);
    ZtReturn store(BYTE value);
    ZtReturn store(signed char value);
    ZtReturn store(Int16u value);
    ZtReturn store(Int16s value);
    ZtReturn store(Int32u value);
    ZtReturn store(Int32s value);
    ZtReturn store(float value);
    ZtReturn store(double value);
    /// Compressed values, twips and enumerations have 31 or 15 bits. Any other, every negative one
    /// included, is stored as 0.
    ZtReturn storeCompressed(Int32s value);
    ZtReturn storeCompressed(Int32u value);
    ZtReturn storeCompressed(Int16s value);
    ZtReturn storeCompressed(Int16u value);
    ZtReturn storeEnum(int value);
    ZtReturn store(TwipPoint point);
    ZtReturn store(TwipSize size);
    ZtReturn store(const TwipRect& rect);
    /// The simple format stores a null text as an empty one.
    ZtReturn store(const wchar_t* text);
    ZtReturn store(const wchar_t* text, Int32u nChars);

    /// Opens the next record, whatever it is. Here and in every load, the bytes consumed are added
    /// to `nBytesRead`.
    ZtReturn loadTSLVHeader(Int16u& type, Int16u& version, Int32u& length,
                            Int32u* nBytesRead = nullptr);
    /// Skips records until one of `type` and opens it. `version` comes in as the newest that the
    /// caller understands. A record of `stopType` ends the search and stays unread.
    ZtReturn loadNextRecordHeader(Int16u type, Int16u& version, Int16u stopType, Int32u& length,
                                  Int32u* nBytesRead = nullptr);
    /// Looks at the next record without consuming it.
    ZtReturn isTSLVRecordOfType(Int16u type, Int16s& result);
    Int32u getNBytesLeftInRecord();
    /// Closes the innermost record.
    ZtReturn skipRestOfRecord();
    ZtReturn skipRestOfRecord(Int32u, Int32u) { return skipRestOfRecord(); }
    /// Takes no notice of the record's end.
    ZtReturn skipBlock(Int32u n);

    ZtReturn loadBlock(void* bytes, Int32u n);
    ZtReturn load(BYTE& value, Int32u& nBytesRead);
    ZtReturn load(signed char& value, Int32u& nBytesRead);
    ZtReturn load(Int16u& value, Int32u& nBytesRead);
    ZtReturn load(Int16s& value, Int32u& nBytesRead);
    ZtReturn load(Int32u& value, Int32u& nBytesRead);
    ZtReturn load(Int32s& value, Int32u& nBytesRead);
    ZtReturn load(float& value, Int32u& nBytesRead);
    ZtReturn load(double& value, Int32u& nBytesRead);
    /// Reads what `storeCompressed` made of a 32-bit value.
    ZtReturn loadTwip(Int32s& value, Int32u& nBytesRead);
    /// Reads what `storeCompressed` made of a 16-bit value.
    ZtReturn load8_16(Int16u& value, Int32u& nBytesRead);
    ZtReturn loadEnum(int& value, Int32u& nBytesRead);
    ZtReturn load(TwipPoint& point, Int32u& nBytesRead);
    ZtReturn load(TwipSize& size, Int32u& nBytesRead);
    ZtReturn load(TwipRect& rect, Int32u& nBytesRead);
    /// A null string loads as an empty one. On failure `text` is unchanged.
    ZtReturn load(ZtString& text, Int32u& nBytesRead);
    /// `text` must be null, and stays so for a null string. The caller frees the result.
    ZtReturn load(BSTR& text, Int32u& nBytesRead);
    /// Gives a terminated array for the caller's `delete[]`; null on failure. `nChars` counts the
    /// stored units, the stored terminator included, and so is 0 for a null string.
    ZtReturn load(wchar_t*& text, Int32u& nBytesRead, Int32u& nChars);

    /// The same loads for callers that keep no count.
    template <class Value>
    ZtReturn load(Value& value)
    {
        Int32u nBytesRead = 0;
        return load(value, nBytesRead);
    }
    ZtReturn loadTwip(Int32s& value);
    ZtReturn load8_16(Int16u& value);
    ZtReturn loadEnum(int& value);

protected:
    /// A record that is open.
    struct ZtRecordInfo {
        Int32u startOfValueBytes;
        /// Known only when reading.
        Int32u valueLength;
        Int16u nLengthBytes;
        Int16s enhancedStrings;
        /// What the record adds to the scramble byte.
        BYTE scramble;
    };
    /// The open records, outermost first.
    using ZtInfoList = std::vector<ZtRecordInfo>;

private:
    BYTE* claimOutput(Int32u n);
    ZtReturn storeAcrossBlocks(const BYTE* bytes, Int32u n, BYTE scramble);
    template <class Unsigned>
    ZtReturn storeBigEndian(Unsigned value);
    template <class Unsigned>
    ZtReturn storeLength(Int32u startOfValueBytes, Int32u length);
    ZtReturn reserveLengthField(Int16u nLengthBytes);
    ZtReturn storeUtf8(std::wstring_view text, BYTE* workArea);

    ZtBuffer* inputBlock() const;
    Int32u readPosition() const;
    Int32u bytesLeft() const;
    ZtReturn seekReader(Int32u position);
    ZtReturn checkBound(Int32u n);
    ZtReturn recoverOverflowedLength(Int32u n);
    ZtReturn loadAcrossBlocks(BYTE* bytes, Int32u n);
    template <class Unsigned>
    ZtReturn loadUnbounded(Unsigned& value, Int32u& nBytesRead);
    template <class Unsigned, class Value>
    ZtReturn loadBigEndian(Value& value, Int32u& nBytesRead);
    ZtReturn loadLength(Int16u nLengthBytes, Int32u& length, Int32u& nBytesRead);
    void closeReadRecord();
    ZtReturn loadCountedUtf8(Int32u& nBytesRead);
    ZtReturn loadTerminatedUtf8(Int32u& nBytesRead);
    ZtReturn appendUtf8(Int32u n);
    ZtReturn loadUnits(std::wstring_view& units, Int32u& nBytesRead);

    ZtReturn storeHeaderRecord();
    ZtReturn loadHeaderRecord();
    ZtReturn openTempFile();
    void releaseTempFile();

    std::unique_ptr<ZtFileBase> m_file;
    std::unique_ptr<ZtFileBuffer> m_pPmtFileBuffer;
    std::unique_ptr<ZtFile> m_tmpFile;
    std::unique_ptr<ZtFileBuffer> m_pTmpFileBuffer;
    /// The main buffer or the temporary one; null while nothing may be written.
    ZtFileBuffer* m_currentBuffer = nullptr;
    std::unique_ptr<ZtZFileBufferCompressor> m_pCompressor;
    /// From the stream header until the body is finished.
    Int16s m_bCompressed = FALSE;
    ZtInfoList m_writeInfoList;
    ZtInfoList m_readInfoList;
    Int16s m_closeOwnFile = FALSE;
    Int16u m_defaultVersion;
    ZtDoc* m_document = nullptr;
    Int16s m_readEnhanced = FALSE;
    Int16s m_writeEnhanced = FALSE;
    Int16s m_alwaysWriteSchema = FALSE;
    Int16s m_useSimpleEncryption = FALSE;
    /// Every byte is XORed with this on its way in or out.
    BYTE m_scramble = 0;
    Int16s m_allowShortLengthFields = TRUE;
    Int16u m_saveFormat;
    std::vector<BYTE> m_utf8;
    std::vector<wchar_t> m_utf16;
    std::array<BYTE, 16> m_iv = {};
    Int16s m_chartStylesEncrypted = FALSE;
};

} // namespace ZtLib300
