#include <ztlib/zthelp.h>

#include "core/help/webtopics.h"
#include "core/shell/launching.h"

#include <kelvane/kelvane.h>
#include <ztlib/ztregkey.h>

#include <shellapi.h>

namespace ZtLib300 {

namespace {

constexpr std::wstring_view topicPlaceholder = L"TOPIC_ID";
constexpr NCHAR versionParameter[] = L"&version=2025";
constexpr NCHAR englishQuery[] = L"?locale=en-US";

constexpr HelpEntry commonLocales[] = {
    {1033, englishQuery},     {1036, L"?locale=fr-FR"}, {2052, L"?locale=zh-CN"},
    {1028, L"?locale=zh-TW"}, {1043, L"?locale=nl-NL"}, {1031, L"?locale=de-DE"},
    {1040, L"?locale=it-IT"}, {1042, L"?locale=ko-KR"}, {1049, L"?locale=ru-RU"},
    {1034, L"?locale=es-ES"}, {1041, L"?locale=ja-JP"},
};
constexpr HelpEntry viewerOnlyLocale{1025, L"?locale=ar-SA"};

const NCHAR* lookUp(const std::map<DWORD, const NCHAR*>& table, DWORD key)
{
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

ZtString readAdditionalParameters()
{
    win::UniqueRegKey key;
    ZtString parameters;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, CString(ZtProductKey) + L"\\Help", 0, KEY_READ,
                        key.put()) == ERROR_SUCCESS)
        regQueryStringValue(key.get(), L"AdditionalURLParameters", parameters);
    return parameters;
}

bool openInBrowser(const ZtString& address)
{
    return shellResult(::ShellExecuteW(nullptr, L"open", address, nullptr, nullptr,
                                       SW_SHOWNORMAL)) > lastShellError;
}

} // namespace

WebHelpTopicMap* WebHelpTopicMap::Instance()
{
    static WebHelpTopicMap instance;
    return &instance;
}

void WebHelpTopicMap::initialize()
{
    m_fellBack = false;
    m_localeQueries = Table(std::begin(commonLocales), std::end(commonLocales));
    if (m_designerTopics.empty())
        m_designerTopics.insert(std::begin(designerTopics), std::end(designerTopics));
    if (m_mode == viewerMode) {
        m_localeQueries.insert(viewerOnlyLocale);
        if (m_viewerTopics.empty())
            m_viewerTopics.insert(std::begin(viewerTopics), std::end(viewerTopics));
    }
    m_additionalParameters = readAdditionalParameters();
}

WebHelpTopicMap::LookupResult WebHelpTopicMap::lookupTopic(DWORD contextId, ZtString& topicId)
{
    const NCHAR* viewerTopic = m_mode == viewerMode ? lookUp(m_viewerTopics, contextId) : nullptr;
    const NCHAR* topic = viewerTopic ? viewerTopic : lookUp(m_designerTopics, contextId);
    m_fellBack = m_mode == viewerMode && topic != viewerTopic;
    if (!topic)
        return topicNotFound;
    topicId = topic;
    return topicFound;
}

ZtString WebHelpTopicMap::baseUrl() const
{
    return m_mode == viewerMode && !m_fellBack ? viewerAddress : designerAddress;
}

ZtString WebHelpTopicMap::localeQuery(LCID locale) const
{
    const NCHAR* query = lookUp(m_localeQueries, locale);
    return query ? query : englishQuery;
}

ZtString WebHelpTopicMap::addressOf(const ZtString& topicId) const
{
    const CString address =
        baseUrl() + localeQuery(GetProductLocale()) + versionParameter + m_additionalParameters;
    const int place = address.Find(topicPlaceholder.data());
    return address.Left(place) + topicId + address.Mid(place + topicPlaceholder.size());
}

void WebHelpTopicMap::showTopic(DWORD contextId)
{
    ZtString topicId;
    if (lookupTopic(contextId, topicId) != topicFound || !openInBrowser(addressOf(topicId)))
        ::MessageBoxW(nullptr, L"Help is not available for this item!", L"WARNING:", MB_OK);
}

} // namespace ZtLib300
