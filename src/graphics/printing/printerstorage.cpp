// The two stored forms of printers.

#include "graphics/printing/spooler.h"
#include "graphics/storedforms.h"

#include <bit>
#include <memory>

namespace ZtLib300 {

IMPLEMENT_SERIAL(Printer, ZtObject, 0)
IMPLEMENT_SERIAL(SpecificPrinter, Printer, 0)
IMPLEMENT_SERIAL(DefaultPrinter, SpecificPrinter, 0)
IMPLEMENT_SERIAL(UnPrinter, Printer, 0)

namespace {

// Ties a flag in dmFields to the place of its value, so that storing and loading can walk the same
// table.
struct StoredField {
    DWORD flag;
    size_t offset;
};

/// The 16-bit fields of a mode, in the order in which they are stored.
constexpr StoredField shortFields[] = {
    {DM_ORIENTATION, offsetof(DEVMODEW, dmOrientation)},
    {DM_PAPERSIZE, offsetof(DEVMODEW, dmPaperSize)},
    {DM_PAPERLENGTH, offsetof(DEVMODEW, dmPaperLength)},
    {DM_PAPERWIDTH, offsetof(DEVMODEW, dmPaperWidth)},
    {DM_SCALE, offsetof(DEVMODEW, dmScale)},
    {DM_COPIES, offsetof(DEVMODEW, dmCopies)},
    {DM_DEFAULTSOURCE, offsetof(DEVMODEW, dmDefaultSource)},
    {DM_PRINTQUALITY, offsetof(DEVMODEW, dmPrintQuality)},
    {DM_COLOR, offsetof(DEVMODEW, dmColor)},
    {DM_DUPLEX, offsetof(DEVMODEW, dmDuplex)},
    {DM_YRESOLUTION, offsetof(DEVMODEW, dmYResolution)},
    {DM_TTOPTION, offsetof(DEVMODEW, dmTTOption)},
    {DM_COLLATE, offsetof(DEVMODEW, dmCollate)},
};

constexpr DWORD writtenFields = [] {
    // The form name is a string and not in the table, so its flag is added by hand. The others
    // come from the table and cannot drift from it.
    DWORD flags = DM_FORMNAME;
    for (const StoredField& field : shortFields)
        flags |= field.flag;
    return flags;
}();

/// Other writers have stored these, as 32-bit values behind the form name; the last has no name.
constexpr DWORD droppedFields = DM_PANNINGWIDTH | DM_PANNINGHEIGHT | DM_ICMMETHOD | DM_ICMINTENT |
                                DM_MEDIATYPE | DM_DITHERTYPE | DM_DISPLAYFIXEDOUTPUT | 0x40000000;

short& valueOf(DEVMODEW& mode, const StoredField& field)
{
    // Valid only for 16-bit members, which is all that the table lists.
    return *reinterpret_cast<short*>(reinterpret_cast<BYTE*>(&mode) + field.offset);
}

template <class Archive>
ZtReturn storeGenericMode(Archive& archive, DEVMODEW& mode)
{
    dumpMode(L"About to save", &mode);
    // The flags tell the reader which values follow, so those that are not written must be masked
    // out. A mode with DM_ORIENTATION and DM_PAPERSIZE stores 3 and then two values.
    ZT_RETURN_IF_ERROR(archive.store(mode.dmFields & writtenFields));
    for (const StoredField& field : shortFields) {
        if (hasFields(mode, field.flag))
            ZT_RETURN_IF_ERROR(archive.store(valueOf(mode, field)));
    }
    if (!hasFields(mode, DM_FORMNAME))
        return ZtRNoError;
    // The length is bounded, as a name that fills the array has no terminator.
    return archive.store(
        ZtString(mode.dmFormName, static_cast<int>(wcsnlen(mode.dmFormName, CCHFORMNAME))));
}

template <class Archive>
ZtReturn loadModeBlock(Archive& archive, DEVMODEW& mode)
{
    // Callers pass a fresh blankMode. Fields absent from the archive then stay zero.
    ZT_ASSERT(mode.dmSize == sizeof mode && mode.dmFields == 0);
    ZT_RETURN_IF_ERROR(archive.load(mode.dmFields));
    // An unknown flag would announce a value of unknown size, and everything behind it would be
    // misread.
    ZT_ASSERT(!(mode.dmFields & ~(writtenFields | droppedFields)));
    for (const StoredField& field : shortFields) {
        if (hasFields(mode, field.flag))
            ZT_RETURN_IF_ERROR(archive.load(valueOf(mode, field)));
    }
    if (hasFields(mode, DM_FORMNAME)) {
        ZtString formName;
        ZT_RETURN_IF_ERROR(archive.load(formName));
        ::lstrcpynW(mode.dmFormName, formName, CCHFORMNAME);
    }
    // One 32-bit value is read and discarded per flag, to bring the archive to the end of the
    // mode. DM_ICMMETHOD with DM_MEDIATYPE takes two reads.
    for (int left = std::popcount(mode.dmFields & droppedFields); left > 0; --left) {
        DWORD dropped = 0;
        ZT_RETURN_IF_ERROR(archive.load(dropped));
    }
    return ZtRNoError;
}

ZtReturn storeModeRecord(ZtRecordArchive& archive, DEVMODEW& mode)
{
    ZT_RETURN_IF_ERROR(
        archive.startRecord(stored::modeRecord, stored::recordVersion, sizeof(WORD)));
    ZT_RETURN_IF_ERROR(storeGenericMode(archive, mode));
    return archive.endRecord();
}

} // namespace

ZtReturn LoadObject(ZtArchive& archive, Printer*& printer)
{
    return stored::loadChecked(archive, printer);
}

ZtReturn LoadObject(ZtArchive& archive, SpecificPrinter*& printer)
{
    return stored::loadChecked(archive, printer);
}

ZtReturn LoadObject(ZtArchive& archive, DefaultPrinter*& printer)
{
    return stored::loadChecked(archive, printer);
}

ZtReturn LoadObject(ZtArchive& archive, UnPrinter*& printer)
{
    return stored::loadChecked(archive, printer);
}

// The archive form

ZtReturn Printer::loadGenericMode(ZtArchive& archive, DEVMODEW* mode)
{
    ZT_RETURN_IF_ERROR(loadModeBlock(archive, *mode));
    dumpMode(L"Done loading", mode);
    // A stored mode with dimensions but no code leaves here with a standard code if one fits.
    standardisePaperSize(mode);
    return ZtRNoError;
}

ZtReturn Printer::serialize(ZtArchive& archive)
{
    ZT_RETURN_IF_ERROR(stored::serializeVersion(archive));
    WORD hasMode = static_cast<bool>(m_mode);
    if (archive.IsStoring()) {
        ZT_RETURN_IF_ERROR(archive.store(hasMode));
        return hasMode ? storeGenericMode(archive, *m_mode.get()) : ZtRNoError;
    }

    ZT_RETURN_IF_ERROR(archive.load(hasMode));
    // The mode is read into a local, so a failed load leaves m_mode alone. A stored 0 clears it.
    Mode mode = hasMode ? blankMode() : Mode();
    if (hasMode)
        ZT_RETURN_IF_ERROR(mode ? loadGenericMode(archive, mode.get()) : ZT_ERROR(ZtRMemoryFull));
    m_mode = std::move(mode);
    return ZtRNoError;
}

ZtReturn SpecificPrinter::serialize(ZtArchive& archive)
{
    // The base part comes first in the archive, followed by this class's own version and names.
    // Both directions depend on that order.
    ZT_RETURN_IF_ERROR(Printer::serialize(archive));
    ZT_RETURN_IF_ERROR(stored::serializeVersion(archive));
    if (archive.IsStoring())
        return stored::storeAll(archive, m_driver, m_printerName, m_port);

    ZT_RETURN_IF_ERROR(stored::loadAll(archive, m_driver, m_printerName, m_port));
    adoptStoredNames();
    return ZtRNoError;
}

void SpecificPrinter::adoptStoredNames()
{
    // A printer that cannot be found loses its names, but loading still succeeds.
    if (!spooler::lookUpDevice(m_printerName, m_driver, m_port))
        m_driver = m_printerName = m_port = ZtString();
}

ZtReturn DefaultPrinter::serialize(ZtArchive& archive)
{
    ZT_RETURN_IF_ERROR(Printer::serialize(archive));
    ZT_RETURN_IF_ERROR(stored::serializeVersion(archive));
    // Comes after the base part, when the mode has been loaded.
    if (!archive.IsStoring())
        pinIfItHasMode();
    return ZtRNoError;
}

// Storing the record form

ZtReturn Printer::storeOpening(ZtRecordArchive& archive, WORD type, WORD lengthFieldSize)
{
    // The record stays open, so that SpecificPrinter can add its names; storeRest closes it.
    ZT_RETURN_IF_ERROR(archive.startRecord(type, stored::recordVersion, lengthFieldSize));
    // The reader needs this flag to know whether a mode record follows.
    return archive.store(WORD{static_cast<bool>(m_mode)});
}

ZtReturn Printer::storeRest(ZtRecordArchive& archive, WORD closingType)
{
    // A printer is stored as an opening record, a mode record if there is a mode, and an empty
    // closing record. loadRest reads the same sequence.
    ZT_RETURN_IF_ERROR(archive.endRecord());
    if (m_mode)
        ZT_RETURN_IF_ERROR(storeMode(archive));
    ZT_RETURN_IF_ERROR(archive.startRecord(closingType, stored::recordVersion, 0));
    return archive.endRecord();
}

ZtReturn Printer::storeMode(ZtRecordArchive& archive)
{
    ZT_ASSERT(m_mode);
    // A reference, so a form name taken over below also stays in the printer's current mode.
    DEVMODEW& mode = *m_mode.get();
    // A document keeps the name of its form through a stay on a printer that knows no forms.
    if (m_savedMode && !hasFields(mode, DM_FORMNAME))
        copyFormName(mode, *m_savedMode.get());

    ZT_RETURN_IF_ERROR(storeModeRecord(archive, mode));
    // Updated only after the record was stored. The saved mode then matches what the archive
    // holds.
    m_savedMode = duplicateMode(&mode);
    return ZtRNoError;
}

ZtReturn Printer::store(ZtRecordArchive&)
{
    // Writes not even a record; Load accepts only the three derived kinds.
    return ZtRNoError;
}

ZtReturn SpecificPrinter::store(ZtRecordArchive& archive)
{
    ZT_RETURN_IF_ERROR(storeOpening(archive, stored::specificPrinterRecord, sizeof(WORD)));
    ZT_RETURN_IF_ERROR(stored::storeAll(archive, m_driver, m_printerName, m_port));
    // From here on the saved names are those just written, even if storing the rest fails.
    m_savedDriver = m_driver;
    m_savedDevice = m_printerName;
    m_savedPort = m_port;
    return storeRest(archive, stored::specificPrinterEnd);
}

ZtReturn DefaultPrinter::store(ZtRecordArchive& archive)
{
    // No names are stored, so a one-byte length is enough for the mode flag.
    ZT_RETURN_IF_ERROR(storeOpening(archive, stored::defaultPrinterRecord, sizeof(BYTE)));
    return storeRest(archive, stored::defaultPrinterEnd);
}

ZtReturn UnPrinter::store(ZtRecordArchive& archive)
{
    ZT_RETURN_IF_ERROR(storeOpening(archive, stored::unPrinterRecord, sizeof(BYTE)));
    return storeRest(archive, stored::unPrinterEnd);
}

// Loading the record form

ZtReturn Printer::loadGenericMode(ZtRecordArchive& archive, DEVMODEW* mode)
{
    ZT_RETURN_IF_ERROR(stored::openRecord(archive, stored::modeRecord));
    ZT_RETURN_IF_ERROR(loadModeBlock(archive, *mode));
    // Passes over whatever the record holds behind the known values, so the next read starts at a
    // record header.
    ZT_RETURN_IF_ERROR(archive.skipRestOfRecord());
    dumpMode(L"Done loading", mode);
    standardisePaperSize(mode);
    return ZtRNoError;
}

ZtReturn Printer::loadMode(ZtRecordArchive& archive)
{
    // Both modes go first, so a failed load leaves the printer without any, unlike serialize.
    m_mode.reset();
    m_savedMode.reset();
    Mode mode = blankMode();
    ZT_RETURN_IF_ERROR(mode ? loadGenericMode(archive, mode.get()) : ZT_ERROR(ZtRMemoryFull));
    // Copied after the paper was standardised, so the saved and the current mode start out equal.
    m_savedMode = duplicateMode(mode.get());
    m_mode = std::move(mode);
    return ZtRNoError;
}

ZtReturn Printer::loadRest(ZtRecordArchive& archive, bool hasMode, WORD closingType)
{
    // Ends the opening record. Anything needed from it must have been read before.
    ZT_RETURN_IF_ERROR(archive.skipRestOfRecord());
    if (hasMode)
        ZT_RETURN_IF_ERROR(loadMode(archive));
    ZT_RETURN_IF_ERROR(stored::openRecord(archive, closingType));
    return archive.skipRestOfRecord();
}

ZtReturn SpecificPrinter::loadNames(ZtRecordArchive& archive)
{
    // The saved names keep what was stored. If the printer is not found, adoptStoredNames clears
    // only the working names.
    ZT_RETURN_IF_ERROR(stored::loadAll(archive, m_savedDriver, m_savedDevice, m_savedPort));
    m_driver = m_savedDriver;
    m_printerName = m_savedDevice;
    m_port = m_savedPort;
    adoptStoredNames();
    return ZtRNoError;
}

ZtReturn Printer::Load(ZtRecordArchive& archive, Printer*& out)
{
    // The caller sees null unless the whole printer has been loaded.
    out = nullptr;
    WORD type = 0;
    WORD version = 0;
    DWORD length = 0;
    ZT_RETURN_IF_ERROR(archive.loadTSLVHeader(type, version, length));
    if (type != stored::defaultPrinterRecord && type != stored::specificPrinterRecord &&
        type != stored::unPrinterRecord)
        return ZT_ERROR(ZtRProgrammingError);
    // Newer versions are refused, while the current one and older ones are read.
    if (version > stored::recordVersion)
        return ZT_ERROR(ZtRBadVersion);

    // Each branch holds its printer in a unique_ptr, so an early return deletes a half-loaded one.
    // `out` is set as the last step.
    return catchAsReturn([&] {
        WORD hasMode = 0;
        ZT_RETURN_IF_ERROR(archive.load(hasMode));

        if (type == stored::defaultPrinterRecord) {
            auto printer = std::make_unique<DefaultPrinter>();
            ZT_RETURN_IF_ERROR(printer->loadRest(archive, hasMode, stored::defaultPrinterEnd));
            printer->pinIfItHasMode();
            out = printer.release();
        } else if (type == stored::specificPrinterRecord) {
            auto printer = std::make_unique<SpecificPrinter>();
            // The names lie in the opening record, so they must be read before loadRest skips what
            // is left of it.
            ZT_RETURN_IF_ERROR(printer->loadNames(archive));
            ZT_RETURN_IF_ERROR(printer->loadRest(archive, hasMode, stored::specificPrinterEnd));
            out = printer.release();
        } else {
            auto printer = std::make_unique<UnPrinter>();
            ZT_RETURN_IF_ERROR(printer->loadRest(archive, hasMode, stored::unPrinterEnd));
            out = printer.release();
        }
        return ZtRNoError;
    });
}

} // namespace ZtLib300
