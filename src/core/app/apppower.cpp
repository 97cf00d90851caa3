// Suspend and resume, across all open documents.

#include <ztlib/ztapp.h>

#include <ztlib/ztdoc.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

/// Visits the open documents until `holds` is false for one.
template <class Predicate>
bool allDocuments(const CWinApp& app, Predicate holds)
{
    for (POSITION templates = app.GetFirstDocTemplatePosition(); templates;) {
        const CDocTemplate* docTemplate = app.GetNextDocTemplate(templates);
        for (POSITION documents = docTemplate->GetFirstDocPosition(); documents;) {
            auto* document = dynamic_cast<ZtDoc*>(docTemplate->GetNextDoc(documents));
            ZT_ASSERT(document);
            if (document && !holds(*document))
                return false;
        }
    }
    return true;
}

} // namespace

LRESULT ZtApp::handlePowerQuerySuspend(Int16s uiAllowed)
{
    Int16s saveFirst = FALSE;
    if (!canGoToSleep(uiAllowed, saveFirst) || preparePowerSuspend(saveFirst) != ZtRNoError)
        return BROADCAST_QUERY_DENY;
    return TRUE;
}

Int16s ZtApp::canGoToSleep(Int16s uiAllowed, Int16s& saveFirst)
{
    saveFirst = FALSE;
    m_notToBeSaved.clear();
    return allDocuments(*this, [&](ZtDoc& document) {
        Int16s saveThis = FALSE;
        const bool agreed = document.canGoToSleep(uiAllowed, saveThis);
        if (saveThis)
            saveFirst = TRUE;
        else
            m_notToBeSaved.insert(&document);
        return agreed;
    });
}

ZtReturn ZtApp::preparePowerSuspend(Int16s saveFirst)
{
    const auto notToBeSaved = std::exchange(m_notToBeSaved, {});
    ZtReturn code = ZtRNoError;
    allDocuments(*this, [&](ZtDoc& document) {
        code = document.preparePowerSuspend(saveFirst && !notToBeSaved.contains(&document));
        return code == ZtRNoError;
    });
    return code;
}

void ZtApp::resumeFromSuspend()
{
    allDocuments(*this, [](ZtDoc& document) {
        document.resumeFromSuspend();
        return true;
    });
}

Int16s ZtApp::areAllDocumentsAvailableOffline(const CDocument* except) const
{
    return allDocuments(*this, [&](const ZtDoc& document) {
        return &document == except || document.isReportFileAvailableOffline();
    });
}

} // namespace ZtLib300
