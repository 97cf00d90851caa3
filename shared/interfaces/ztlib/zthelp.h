#pragma once

#include <ztlib/ztstring.h>

#include <map>

class CWnd;

namespace ZtLib300 {

/// The values of "Format" in the help settings.
enum ZtHelpFormat : int {
    noHelpFormat,
    winHelpFormat,  ///< <base name>.hlp
    chmHelpFormat,  ///< <base name>.chm
    htmlHelpFormat, ///< Pages that <base name>.hhm lists in lines of the form "id=page".
    webHelpFormat,  ///< The documentation web site; the base name is "Tnw" or "Tvq".
};

/// Turns a help request of MFC's kind into the call that the installed form of help needs. Not
/// thread-safe.
class ZTLIB_API ZtHelpManager {
public:
    /// Each is meant to be called once. A directory gets its final separator if it lacks one.
    void setFormat(ZtHelpFormat format);
    void setDirectory(const NCHAR* directory);
    void setBaseName(const NCHAR* baseName);

    /// `command` and `data` are those of WinHelp; `owner` may be NULL. The user is told of a
    /// failure. Returns 1 without a format, ZtRUserCancelled without the map file, and else 0.
    DWORD showHelp(CWnd* owner, DWORD command, DWORD_PTR data);

protected:
    DWORD showWinHelp(CWnd* owner, DWORD command, DWORD_PTR data);
    DWORD showChmHelp(CWnd* owner, DWORD command, DWORD_PTR data);
    ZtReturn showHtmlHelp(CWnd* owner, DWORD command, DWORD_PTR data);
    DWORD showWebHelp(DWORD contextId);

    /// Reads the map file unless an earlier call has found a page in it.
    ZtReturn initHtmlHelp();
    /// ZtRUserCancelled, with `file` unchanged, for an id without a page.
    ZtReturn mapContextID(DWORD id, ZtString& file) const;

private:
    ZtString helpFile(const NCHAR* extension) const;
    void addMapLine(const CString& line);

    ZtString m_directory;
    ZtString m_baseName;
    ZtHelpFormat m_format = noHelpFormat;
    std::map<DWORD, ZtString> m_contextMap;
};

/// The addresses of the online documentation's topics. Not thread-safe.
class ZTLIB_API WebHelpTopicMap {
public:
    enum Mode { designerMode, viewerMode };
    enum LookupResult { topicFound, topicNotFound };

    /// The process's one object. It knows no topic before `initialize`.
    static WebHelpTopicMap* Instance();

    void setMode(Mode mode) { m_mode = mode; }
    /// Prepares for a request in the current mode, and reads the additional parameters afresh.
    void initialize();

    /// The viewer falls back on the designer's topics, and then on its `baseUrl` too.
    LookupResult lookupTopic(DWORD contextId, ZtString& topicId);
    /// The address of a topic, with "TOPIC_ID" in the place of its id.
    ZtString baseUrl() const;
    /// Such as "?locale=de-DE"; that of English for a locale without documentation.
    ZtString localeQuery(LCID locale) const;

    /// Opens the topic in the browser, or else shows a warning.
    void showTopic(DWORD contextId);

private:
    using Table = std::map<DWORD, const NCHAR*>;

    WebHelpTopicMap() = default;

    ZtString addressOf(const ZtString& topicId) const;

    Table m_localeQueries;
    Table m_designerTopics;
    Table m_viewerTopics;
    Mode m_mode = designerMode;
    bool m_fellBack = false;
    ZtString m_additionalParameters;
};

/// A REG_SZ of at most 255 characters, and a REG_DWORD. FALSE leaves `value` unchanged.
ZTLIB_API Int16s regQueryStringValue(HKEY key, const NCHAR* name, ZtString& value);
ZTLIB_API Int16s regQueryDwordValue(HKEY key, const NCHAR* name, DWORD& value);

} // namespace ZtLib300
