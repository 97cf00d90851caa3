#include "fuzz/readers.h"

#include "graphics/printers.h"
#include "graphics/records.h"
#include "support/archived.h"

#include <ztlib/timezoneinfo.h>
#include <ztlib/ztfontmanager.h>
#include <ztlib/ztpath.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztwinutil.h>
#include <ztlib/ztxml.h>

using namespace ZtLib300;

namespace zttest::fuzz {
namespace {

Samples tlvSamples()
{
    return hexSamples({"0100 0200 AABB  0200 0300 010203  0300 0700 01020304050607"
                       "0400 0800 0102030405060708  0500 0000  0600 0100 FF  0900 0200 CCDD"});
}

Samples printerSamples()
{
    DEVMODEW mode = paperMode(DMPAPER_USER);
    mode.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES | DM_FORMNAME;
    mode.dmPaperLength = mode.dmPaperWidth = 1000;
    lstrcpyW(mode.dmFormName, L"Square");
    SpecificPrinter named(L"driver", L"Gone", L"P:", &mode);
    DefaultPrinter usual(L"driver", L"Gone", L"P:", &mode);
    UnPrinter none(&mode);

    Samples samples;
    for (Printer* const printer : std::initializer_list<Printer*>{&named, &usual, &none}) {
        MemoryRecords records;
        printer->store(records);
        samples.emplace_back(records.written());
        samples.emplace_back(
            archivedBy([&](ZtArchive& archive) { return archive.storeObject(printer); }));
    }
    return samples;
}

/// Tries both stored forms, as does `readFonts`.
bool readPrinter(const Bytes& bytes)
{
    Printer* loaded = nullptr;
    MemoryRecords records(bytes);
    if (Printer::Load(records, loaded) != ZtRNoError)
        unarchive(bytes, [&](ZtArchive& archive) { return LoadObject(archive, loaded); });
    const OwnedPrinter printer(loaded);
    if (!printer)
        return false;

    printer->getPageSize();
    const win::UniqueGlobal mode(printer->makeSavedDevMode());
    const win::UniqueGlobal names(printer->makeSavedDevNames());
    MemoryRecords copy;
    printer->store(copy);
    return true;
}

Samples fontSamples()
{
    return hexSamples({
        "4008 17" + hexOf("Serif") + "00 10 02 01 000C 0001 0000 0001 02BC 000000FA",
        classTag("UnPrinter") + "0005 0000" + classTag("FontManager") + "0005 0200 01000000" +
            classTag("TypeFace") + "0005" + archiveString("Serif") +
            "0200 1000 0000 0000 02000000" + classTag("LogicalFont") +
            "0005 0600 0100 0000 0000 BC02 0C00  0780 0005 0600 0000 0000 0000 9001 1800",
    });
}

ZtReturn loadFontPool(ZtArchive& archive)
{
    Printer* printer = nullptr;
    ZT_RETURN_IF_ERROR(LoadObject(archive, printer));
    const OwnedPrinter printerOwner(printer);
    FontManager* pool = nullptr;
    ZT_RETURN_IF_ERROR(LoadObject(archive, pool));
    const std::unique_ptr<FontManager> poolOwner(pool);
    return pool ? pool->removeUnusedFonts() : ZtRNoError;
}

bool readFonts(const Bytes& bytes)
{
    static UnPrinter& display = *new UnPrinter;
    FontManager fonts(&display);
    MemoryRecords records(bytes);
    LogicalFont* font = nullptr;
    if (fonts.loadFont(records, font) != ZtRNoError)
        return unarchive(bytes, loadFontPool) == ZtRNoError;
    ZtFontDesc description;
    font->getFontDesc(description);
    font->getLogFont();
    return true;
}

Samples xmlSamples()
{
    return textSamples({
        R"(<?xml version="1.0" encoding="UTF-8"?><a x="1"><b>é&amp;&#x41;</b><!--c--><b/></a>)",
        R"(<!DOCTYPE a [<!ENTITY e "<b>t</b>"><!ATTLIST a x CDATA "d">]><a>&e;<?p q?></a>)",
        R"(<?xml version="1.1" encoding="ISO-8859-1"?><a xmlns:n="u"><n:b/><![CDATA[<]]></a>)",
    });
}

bool readXml(const Bytes& bytes)
{
    ZtDom dom;
    if (!dom.parseBytes(bytes.data(), static_cast<UINT>(bytes.size()), L"input")) {
        dom.getLastErrorString();
        return false;
    }
    do {
        dom.getAttributeData(L"x");
        dom.findElem(L"b");
        dom.getData();
    } while (dom.intoElem());
    dom.getDocString();
    dom.getDocStringWithEncodingInfo();
    return true;
}

ZtString textOf(const Bytes& bytes)
{
    const std::wstring text(bytes.begin(), bytes.end());
    return text.c_str();
}

Samples urlSamples()
{
    return textSamples({"https://host:80/a%20b/%E5%A0%B1%F0%9F%93%8A?q=1+2&r=%25#top",
                        "mailto:a@b?subject=%95%F1%8D%90"});
}

bool readUrl(const Bytes& bytes)
{
    const ZtString text = textOf(bytes);
    bool decoded = false;
    for (const long charset : {URLCharsetUTF8, URLCharsetWindows1252, URLCharsetShiftJIS}) {
        const long mode = static_cast<long>(bytes.size() % (URLModeStrict + 1));
        DecodingErrorType error = DecodingNoError;
        URLEncode(URLDecode(text, mode, charset, &error), mode, charset, L"", L"", nullptr);
        URLEncode(text, mode, charset, L"", L"", nullptr);
        decoded |= error == DecodingNoError;
    }
    return IsSafeURI(text) && decoded;
}

Samples timeZoneSamples()
{
    return textSamples({"UTC,0", "EST,300,EDT", "CET,-60,CEST,-60;3.5.0/02:00,10.5.0/03:00"});
}

bool readTimeZone(const Bytes& bytes)
{
    constexpr DateTime summerNoon(2'460'500, NumSecondsPerDay / 2);
    Int32s offset = 0;
    return GetOffsetToUTC(textOf(bytes), summerNoon, offset) == TZNoError;
}

/// The image kit believes a bitmap of 16 MB however short its file is.
constexpr size_t PictureMemory = 40 << 20;

constexpr Reader Readers[] = {
    {"records", recordSamples, readRecords},
    {"records-encrypted", [] { return sampleFiles(".records"); }, readCompressedRecords},
    {"records-deflated", recordSamples, readRecordsThroughCompression},
    {"objects", objectSamples, readObjects},
    {"tlv", tlvSamples, readTlv},
    {"properties", propertySetSamples, readPropertySet},
    {"document", documentSamples, readDocument},
    {"dib", dibSamples, readPicture, PictureMemory},
    {"bmp", [] { return sampleFiles(".bmp"); }, readBmpFile, PictureMemory},
    {"jpeg", [] { return sampleFiles(".jpg"); }, readPicture, PictureMemory},
    {"png", [] { return sampleFiles(".png"); }, readPng, PictureMemory},
    {"tiff", [] { return sampleFiles(".tif"); }, readPicture, PictureMemory},
    {"emf", emfSamples, readPicture},
    {"wmf", wmfSamples, readPicture},
    {"ole-picture", olePictureSamples, readOlePicture},
    {"thumbnail", thumbnailSamples, readThumbnail},
    {"printers", printerSamples, readPrinter},
    {"fonts", fontSamples, readFonts},
    {"xml", xmlSamples, readXml},
    {"url", urlSamples, readUrl},
    {"time-zone", timeZoneSamples, readTimeZone},
};

} // namespace

std::span<const Reader> allReaders()
{
    return Readers;
}

} // namespace zttest::fuzz
