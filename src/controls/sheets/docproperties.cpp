#include <ztlib/ztdocproperties.h>

#include <ztlib/ztdoc.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsumminfo.h>
#include <ztres/documents.h>

#include <win/guards.h>

namespace ZtLib300 {

namespace {

class ZtSummPage : public ZtPropertyPage {
public:
    ZtSummPage(const ZtSummInfo& summary, BOOL saveThumbnail, BOOL editable)
        : ZtPropertyPage(IDD_SUMMARY_PAGE), m_author(summary.GetAuthor()),
          m_keywords(summary.GetKeywords()), m_subject(summary.GetSubject()),
          m_comments(summary.GetComments()), m_template(summary.GetTemplate()),
          m_title(summary.GetTitle()), m_application(AfxGetAppName()),
          m_saveThumbnail(saveThumbnail ? BST_CHECKED : BST_UNCHECKED), m_editable(editable)
    {
    }

    BOOL OnInitDialog() override
    {
        ZtPropertyPage::OnInitDialog();
        if (m_editable)
            return TRUE;
        for (const int id :
             {IDC_SUMMARY_AUTHOR, IDC_SUMMARY_KEYWORDS, IDC_SUMMARY_SUBJECT, IDC_SUMMARY_COMMENTS,
              IDC_SUMMARY_TEMPLATE, IDC_SUMMARY_TITLE, IDC_SUMMARY_APPLICATION})
            SendDlgItemMessage(id, EM_SETREADONLY, TRUE);
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SUMMARY_THUMBNAIL), FALSE);
        return TRUE;
    }

    void storeIn(ZtDoc& document) const
    {
        ZtSummInfo& summary = *document.getSummInfo();
        summary.SetAuthor(m_author);
        summary.SetKeywords(m_keywords);
        summary.SetSubject(m_subject);
        summary.SetComments(m_comments);
        summary.SetTemplate(m_template);
        summary.SetTitle(m_title);
        document.setSaveThumbnail(m_saveThumbnail == BST_CHECKED);
    }

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Text(exchange, IDC_SUMMARY_AUTHOR, m_author);
        DDX_Text(exchange, IDC_SUMMARY_KEYWORDS, m_keywords);
        DDX_Text(exchange, IDC_SUMMARY_SUBJECT, m_subject);
        DDX_Text(exchange, IDC_SUMMARY_COMMENTS, m_comments);
        DDX_Text(exchange, IDC_SUMMARY_TEMPLATE, m_template);
        DDX_Text(exchange, IDC_SUMMARY_TITLE, m_title);
        DDX_Text(exchange, IDC_SUMMARY_APPLICATION, m_application);
        DDX_Check(exchange, IDC_SUMMARY_THUMBNAIL, m_saveThumbnail);
    }

private:
    ZtString m_author;
    ZtString m_keywords;
    ZtString m_subject;
    ZtString m_comments;
    ZtString m_template;
    ZtString m_title;
    ZtString m_application;
    int m_saveThumbnail;
    BOOL m_editable;
};

class ZtStatPage : public ZtPropertyPage {
public:
    explicit ZtStatPage(const ZtSummInfo& summary)
        : ZtPropertyPage(IDD_STATISTICS_PAGE), m_lastAuthor(summary.GetLastAuthor()),
          m_revision(summary.GetRevNum()), m_lastPrinted(summary.GetLastPrintDate()),
          m_created(summary.GetCreateDate()), m_lastSaved(summary.GetLastSaveDate())
    {
        if (!m_created.IsEmpty())
            m_editTime = summary.GetEditTime();
    }

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Text(exchange, IDC_STATISTICS_LAST_AUTHOR, m_lastAuthor);
        DDX_Text(exchange, IDC_STATISTICS_REVISION, m_revision);
        DDX_Text(exchange, IDC_STATISTICS_EDIT_TIME, m_editTime);
        DDX_Text(exchange, IDC_STATISTICS_LAST_PRINTED, m_lastPrinted);
        DDX_Text(exchange, IDC_STATISTICS_CREATED, m_created);
        DDX_Text(exchange, IDC_STATISTICS_LAST_SAVED, m_lastSaved);
    }

private:
    ZtString m_lastAuthor;
    ZtString m_revision;
    ZtString m_editTime;
    ZtString m_lastPrinted;
    ZtString m_created;
    ZtString m_lastSaved;
};

} // namespace

ZtDocPropertiesDialog::ZtDocPropertiesDialog(ZtDoc* document, CWnd* parent, BOOL editable)
    : ZtPropertySheet(IDS_PROPERTIES_CAPTION, parent), m_document(document), m_editable(editable)
{
}

ZtDocPropertiesDialog::~ZtDocPropertiesDialog() = default;

INT_PTR ZtDocPropertiesDialog::DoModal()
{
    const ZtSummInfo* summary = m_document ? m_document->getSummInfo() : nullptr;
    ZT_ASSERT(summary);
    if (!summary)
        return FALSE;

    ZtSummPage summaryPage(*summary, m_document->getSaveThumbnail(), m_editable);
    ZtStatPage statisticsPage(*summary);
    const win::ScopeExit removal([&] {
        RemovePage(&statisticsPage);
        RemovePage(&summaryPage);
    });
    AddPage(&summaryPage);
    AddPage(&statisticsPage);

    if (ZtPropertySheet::DoModal() != IDOK)
        return FALSE;
    summaryPage.storeIn(*m_document);
    return TRUE;
}

} // namespace ZtLib300
