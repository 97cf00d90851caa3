// The printers on which documents are measured and printed; for the user-interface thread.
//
// A mode is a DEVMODEW with its driver data. One without driver data is "generic": that is what
// documents store, and a printer turns it into a driver mode when it makes its first context.
// A mode that a call hands out through a non-const pointer is the caller's, to release with free().
#pragma once

#include <ztlib/ztpage.h>
#include <ztlib/ztport.h>
#include <ztlib/ztstring.h>

#include <afxwin.h>

// Its macros rename GetPrinter and GetDefaultPrinter, so it has to come first everywhere.
#include <winspool.h>

#include <vector>

namespace ZtLib300 {

struct PrinterInfo {
    ZtString name;
    ZtString driver;
    ZtString port;
};

struct DevModeFieldsToReset {
    DWORD fields = 0; ///< Any of DM_COPIES, DM_COLLATE and DM_ORIENTATION.
    Int16s nCopies = 0;
    Int16s collate = 0;
    Int16s orientation = 0;
};

/// The base of all printers, which cannot print by itself. Every printer comes from a factory or
/// a load, belongs to its caller and goes back through ReleasePrinter.
class ZTLIB_API Printer : public ZtObject {
    DECLARE_SERIAL(Printer)

public:
    /// The UnPrinter for the driver "DISPLAY", the default printer for an empty name, else the
    /// named printer. A named printer that is not valid gives null when `strict`, and otherwise
    /// the default printer; only without `strict` are `driver` and `port` brought up to date.
    static Printer* GetPrinter(const NCHAR* driver, const NCHAR* printerName, const NCHAR* port,
                               const DEVMODEW* mode, Int16s strict = FALSE);
    /// Without a usable default printer: null when `strict`, else the UnPrinter. With a mode, the
    /// result stays with the printer that is the default now.
    static Printer* GetDefaultPrinter(Int16s strict = FALSE);
    static Printer* GetDefaultPrinter(const DEVMODEW* mode, Int16s strict);
    static Printer* GetUnPrinter();
    static Printer* GetUnPrinter(const DEVMODEW* mode);
    /// Reads the record form; `out` is null on failure. The printer may be one that is not valid.
    static ZtReturn Load(ZtRecordArchive& archive, Printer*& out);
    static void ReleasePrinter(Printer* printer);

    /// The installed printers as they were when the first call found any.
    static const std::vector<PrinterInfo>& EnumeratePrinters();

    Printer();
    ~Printer() override;

    ZtReturn serialize(ZtArchive& archive) override;
    ZtReturn store(ZtRecordArchive& archive) override;

    virtual Int16s canPrint();
    virtual Int16s isDefaultPrinter();
    /// Applies copies, collation and orientation to a context of this printer, between pages.
    virtual Int16s resetDC(CDC& dc, const DevModeFieldsToReset& reset);
    virtual PageSize getPageSize();
    /// The margins that the device cannot print in.
    virtual Int16s calcMargins(PageMargins& margins);
    virtual DWORD getMaxCopies();
    virtual Int16s canCollate();
    /// The arguments with which GetPrinter gives this printer again. A default printer leaves the
    /// names alone.
    virtual Int16s describePrinter(ZtString& driver, ZtString& printerName, ZtString& port,
                                   DEVMODEW*& mode);

    // The saved printer is the one last stored in or loaded from a record archive, whether or not
    // it is installed here.
    virtual Int16s resetSavedPrinter();
    virtual Int16s savedPrinter(ZtString& driver, ZtString& printerName, ZtString& port,
                                DEVMODEW*& mode);
    /// Takes the names in any case; FALSE, and no saved mode, without a mode.
    virtual Int16s backupSavedPrinter(ZtString driver, ZtString printerName, ZtString port,
                                      const DEVMODEW* mode);

    /// The device in use now, with its driver's model name and its driver mode.
    virtual Int16s getPrinterInfo(ZtString& printerName, ZtString& driverName, ZtString& port,
                                  DEVMODEW*& mode);
    virtual Int16s isFaxPrinter() const;

    // Global blocks for the common print dialogs, which the caller frees; null when there is
    // nothing to put in them.
    virtual HGLOBAL makeDevNames();
    virtual HGLOBAL makeSavedDevNames();
    virtual HGLOBAL makeDevMode(const DEVMODEW* mode);
    virtual HGLOBAL makeDevMode();
    virtual HGLOBAL makeSavedDevMode();

    /// Describes the paper of `mode` by its standard code where there is one.
    virtual void standardisePaperSize(DEVMODEW* mode);
    /// Both take a copy, and leave no mode when they fail. An information context that exists
    /// already is not affected.
    virtual Int16s setMode(HGLOBAL devMode);
    virtual Int16s setMode(const DEVMODEW* mode);

    virtual Int16s createRawIC(CDC& dc);
    virtual Int16s createRawDC(CDC& dc);
    virtual Int16s createRawDCorIC(CDC& dc, Int16s isDC);

    const DEVMODEW* getMode() const { return m_mode.get(); }
    /// The port on the information context; it has no device context if the printer is not valid.
    ZtPort& getICPort();
    Int16s isValid();
    /// A device context is always made for one copy; resetDC asks for more.
    Int16s createDC(CDC& dc) { return createRawDC(dc); }
    Int16s createIC(CDC& dc) { return createRawIC(dc); }
    /// An information context whose logical unit is the twip.
    Int16s createTwipIC(CDC& dc);
    /// A copy without the dimensions that a standard paper code makes redundant, or null.
    static DEVMODEW* copyMode(const DEVMODEW* mode);

protected:
    using Mode = win::UniqueMalloc<DEVMODEW>;

    explicit Printer(const DEVMODEW* mode);

    /// Neither checks that the printer is valid.
    static Printer* GetDefaultPrinter(const NCHAR* driver, const NCHAR* printerName,
                                      const NCHAR* port, const DEVMODEW* mode);
    static Printer* GetSpecificPrinter(const NCHAR* driver, const NCHAR* printerName,
                                       const NCHAR* port, const DEVMODEW* mode);

    HGLOBAL makeDevNamesBlock(const PrinterInfo& device);

    void setupICPort();
    /// Makes the information context afresh. Ports that measure on it keep doing so.
    void resetICPort();

    /// `mode` must be blank.
    ZtReturn loadGenericMode(ZtArchive& archive, DEVMODEW* mode);
    ZtReturn loadGenericMode(ZtRecordArchive& archive, DEVMODEW* mode);
    ZtReturn storeMode(ZtRecordArchive& archive);
    ZtReturn loadMode(ZtRecordArchive& archive);

    /// The records of a printer: the opening one, whose end a class may add to, the mode if there
    /// is one, and the closing one.
    ZtReturn storeOpening(ZtRecordArchive& archive, WORD type, WORD lengthFieldSize);
    ZtReturn storeRest(ZtRecordArchive& archive, WORD closingType);
    ZtReturn loadRest(ZtRecordArchive& archive, bool hasMode, WORD closingType);

    Mode m_mode;
    CDC m_ic;
    ZtPort m_icPort;
    ZtString m_savedDriver;
    ZtString m_savedDevice;
    ZtString m_savedPort;
    Mode m_savedMode;

private:
    static std::vector<PrinterInfo> g_printerInfoSet;
};

/// One installed printer. Once the spooler has failed for it, it is not valid and asks no more.
class ZTLIB_API SpecificPrinter : public Printer {
    DECLARE_SERIAL(SpecificPrinter)

public:
    SpecificPrinter();
    SpecificPrinter(const NCHAR* driver, const NCHAR* printerName, const NCHAR* port,
                    const DEVMODEW* mode);

    ZtReturn serialize(ZtArchive& archive) override;
    ZtReturn store(ZtRecordArchive& archive) override;

    Int16s canPrint() override;
    Int16s resetDC(CDC& dc, const DevModeFieldsToReset& reset) override;
    DWORD getMaxCopies() override;
    Int16s canCollate() override;
    Int16s describePrinter(ZtString& driver, ZtString& printerName, ZtString& port,
                           DEVMODEW*& mode) override;
    Int16s resetSavedPrinter() override;
    Int16s getPrinterInfo(ZtString& printerName, ZtString& driverName, ZtString& port,
                          DEVMODEW*& mode) override;
    Int16s isFaxPrinter() const override;
    HGLOBAL makeDevNames() override;
    void standardisePaperSize(DEVMODEW* mode) override;
    Int16s createRawDCorIC(CDC& dc, Int16s isDC) override;

    virtual ZtString getPrinterName() const;
    virtual ZtString getPortName() const;
    /// Null for a named printer that was given no mode.
    virtual const DEVMODEW* getDriverMode();
    virtual DEVMODEW* copyDriverMode();

    /// The driver's model name; empty when the spooler does not tell it.
    ZtString getDriverName() const;

protected:
    /// Turns a generic mode into the driver mode of the printer with that name.
    void updateDriverMode(const ZtString& printerName);
    Int16s createContext(CDC& dc, Int16s isDC, const PrinterInfo& device);

    ZtString m_driver;
    mutable ZtString m_driverName;
    ZtString m_printerName;
    ZtString m_port;
    mutable enum { faxUnknown, faxPrinter, noFaxPrinter } m_faxState = faxUnknown;
    Int16s m_deviceFailed = FALSE;

private:
    friend class Printer;

    ZtReturn loadNames(ZtRecordArchive& archive);
    void adoptStoredNames();
};

/// The system's default printer: the one of each moment while it has no names of its own. It gets
/// names, and stays with them, when it is made or loaded with a mode.
class ZTLIB_API DefaultPrinter : public SpecificPrinter {
    DECLARE_SERIAL(DefaultPrinter)

public:
    DefaultPrinter();
    DefaultPrinter(const NCHAR* driver, const NCHAR* printerName, const NCHAR* port,
                   const DEVMODEW* mode);

    ZtReturn serialize(ZtArchive& archive) override;
    ZtReturn store(ZtRecordArchive& archive) override;

    Int16s isDefaultPrinter() override;
    Int16s describePrinter(ZtString& driver, ZtString& printerName, ZtString& port,
                           DEVMODEW*& mode) override;
    Int16s createRawDCorIC(CDC& dc, Int16s isDC) override;

    ZtString getPrinterName() const override;
    ZtString getPortName() const override;
    const DEVMODEW* getDriverMode() override;
    DEVMODEW* copyDriverMode() override;

private:
    friend class Printer;

    void pinIfItHasMode();

    Mode m_driverModeCache;
};

/// Stands in when there is no usable printer: it measures on the display, has the page that its
/// mode names, or Letter, without margins, and cannot print.
class ZTLIB_API UnPrinter : public Printer {
    DECLARE_SERIAL(UnPrinter)

public:
    explicit UnPrinter(const DEVMODEW* mode = nullptr);

    ZtReturn store(ZtRecordArchive& archive) override;

    PageSize getPageSize() override;
    Int16s calcMargins(PageMargins& margins) override;
    Int16s describePrinter(ZtString& driver, ZtString& printerName, ZtString& port,
                           DEVMODEW*& mode) override;
    Int16s resetSavedPrinter() override;
    Int16s getPrinterInfo(ZtString& printerName, ZtString& driverName, ZtString& port,
                          DEVMODEW*& mode) override;
    Int16s createRawDCorIC(CDC& dc, Int16s isDC) override;
};

/// A new mode with only the device-independent fields of `source`, which may be null.
ZTLIB_API DEVMODEW* ZTLIB_makeGenericMode(const DEVMODEW* source);

/// Read a printer with its class tag. `printer` is null on failure, as for another class.
ZTLIB_API ZtReturn LoadObject(ZtArchive& archive, Printer*& printer);
ZTLIB_API ZtReturn LoadObject(ZtArchive& archive, SpecificPrinter*& printer);
ZTLIB_API ZtReturn LoadObject(ZtArchive& archive, DefaultPrinter*& printer);
ZTLIB_API ZtReturn LoadObject(ZtArchive& archive, UnPrinter*& printer);

} // namespace ZtLib300
