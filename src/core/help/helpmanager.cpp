#include <ztlib/zthelp.h>

#include "core/shell/launching.h"
#include "core/text/codepage.h"
#include "core/text/separators.h"

#include <afxwin.h>
#include <ztlib/ztfile.h>
#include <ztlib/ztresult.h>
#include <ztres/services.h>

#include <htmlhelp.h>
#include <shellapi.h>

namespace ZtLib300 {

namespace {

/// The context id of the page that stands in for topics without one of their own.
constexpr DWORD generalPageID = 0x24000;
constexpr DWORD noFormatResult = 1;

HWND windowOrDesktop(const CWnd* owner)
{
    const HWND window = owner->GetSafeHwnd();
    return window ? window : ::GetDesktopWindow();
}

void reportUnavailable()
{
    AfxMessageBox(IDS_HELP_UNAVAILABLE);
}

HWND callHtmlHelp(HWND owner, const NCHAR* file, UINT command, DWORD_PTR data)
{
    // Never freed: the viewer's windows outlive the call.
    static const auto viewer =
        win::procAddress<decltype(&::HtmlHelpW)>(::LoadLibraryW(L"hhctrl.ocx"), "HtmlHelpW");
    return viewer ? viewer(owner, file, command, data) : nullptr;
}

std::optional<ZtString> readTextFile(const ZtString& path)
{
    CFile file;
    std::string bytes;
    const auto readAll = [&] {
        char block[4096];
        while (const UINT count = file.Read(block, sizeof block))
            bytes.append(block, count);
    };
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite) || !succeeds(readAll))
        return std::nullopt;
    return fromCodePage(bytes, CP_ACP);
}

} // namespace

void ZtHelpManager::setFormat(ZtHelpFormat format)
{
    ZT_ASSERT(m_format == noHelpFormat);
    m_format = format;
}

void ZtHelpManager::setDirectory(const NCHAR* directory)
{
    ZT_ASSERT(m_directory.IsEmpty());
    m_directory = withFinalSeparator(directory, L'\\');
}

void ZtHelpManager::setBaseName(const NCHAR* baseName)
{
    ZT_ASSERT(m_baseName.IsEmpty());
    m_baseName = baseName;
}

ZtString ZtHelpManager::helpFile(const NCHAR* extension) const
{
    return m_directory + m_baseName + extension;
}

DWORD ZtHelpManager::showHelp(CWnd* owner, DWORD command, DWORD_PTR data)
{
    switch (m_format) {
    case winHelpFormat:
        return showWinHelp(owner, command, data);
    case chmHelpFormat:
        return showChmHelp(owner, command, data);
    case htmlHelpFormat:
        return showHtmlHelp(owner, command, data);
    case webHelpFormat:
        return showWebHelp(static_cast<DWORD>(data));
    default:
        reportUnavailable();
        return noFormatResult;
    }
}

DWORD ZtHelpManager::showWinHelp(CWnd* owner, DWORD command, DWORD_PTR data)
{
    ::WinHelpW(windowOrDesktop(owner), helpFile(L".hlp"), command, data);
    return 0;
}

DWORD ZtHelpManager::showChmHelp(CWnd* owner, DWORD command, DWORD_PTR data)
{
    const UINT request = command == HELP_CONTEXT ? HH_HELP_CONTEXT
                         : command == HELP_KEY   ? HH_DISPLAY_INDEX
                                                 : HH_DISPLAY_TOPIC;
    if (!callHtmlHelp(windowOrDesktop(owner), helpFile(L".chm"), request,
                      request == HH_DISPLAY_TOPIC ? 0 : data))
        reportUnavailable();
    return 0;
}

ZtReturn ZtHelpManager::showHtmlHelp(CWnd* owner, DWORD command, DWORD_PTR data)
{
    ZT_RETURN_IF_ERROR(initHtmlHelp());

    ZtString page = L"default.htm";
    if (command != HELP_CONTEXT || mapContextID(static_cast<DWORD>(data), page) != ZtRNoError)
        mapContextID(generalPageID, page);

    const ZtString path = m_directory + page;
    const INT_PTR result = shellResult(
        ::ShellExecuteW(windowOrDesktop(owner), nullptr, path, nullptr, nullptr, SW_SHOW));
    // Some browsers open the page and still have the shell report it missing.
    if (result <= lastShellError && !(result == SE_ERR_FNF && ZtFile::Exists(path)))
        reportUnavailable();
    return ZtRNoError;
}

DWORD ZtHelpManager::showWebHelp(DWORD contextId)
{
    WebHelpTopicMap* topics = WebHelpTopicMap::Instance();
    const bool isDesigner = m_baseName.equals(L"Tnw");
    if (isDesigner || m_baseName.equals(L"Tvq")) {
        topics->setMode(isDesigner ? WebHelpTopicMap::designerMode : WebHelpTopicMap::viewerMode);
        topics->initialize();
    }
    topics->showTopic(contextId);
    return 0;
}

ZtReturn ZtHelpManager::initHtmlHelp()
{
    if (!m_contextMap.empty())
        return ZtRNoError;

    const std::optional<ZtString> text = readTextFile(helpFile(L".hhm"));
    if (!text) {
        reportUnavailable();
        return ZtRUserCancelled;
    }
    for (int start = 0; start < text->GetLength();) {
        const int lineFeed = text->Find(L'\n', start);
        const int end = lineFeed < 0 ? text->GetLength() : lineFeed;
        addMapLine(text->Mid(start, end - start));
        start = end + 1;
    }
    return ZtRNoError;
}

void ZtHelpManager::addMapLine(const CString& line)
{
    const int equalsSign = line.Find(L'=');
    if (equalsSign < 0)
        return;
    const DWORD id = std::wcstoul(line.Left(equalsSign), nullptr, 10);
    const CString page = line.Mid(equalsSign + 1).Trim();
    if (id != 0 && !page.IsEmpty())
        m_contextMap[id] = page;
}

ZtReturn ZtHelpManager::mapContextID(DWORD id, ZtString& file) const
{
    const auto found = m_contextMap.find(id);
    if (found == m_contextMap.end())
        return ZtRUserCancelled;
    file = found->second;
    return ZtRNoError;
}

} // namespace ZtLib300
