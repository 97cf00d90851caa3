// The File Save and File Close commands, and the questions and names that go with them.
#include <ztlib/ztdoc.h>

#include <ztlib/ztarray.h>
#include <ztlib/ztpath.h>
#include <ztlib/ztresult.h>

#include <win/guards.h>

#include <commdlg.h>

namespace ZtLib300 {
namespace {

constexpr int ShortNameLength = 8;

template <class Predicate>
bool anyClientItem(const COleDocument& document, Predicate matches)
{
    POSITION position = document.GetStartPosition();
    while (COleClientItem* const item = document.GetNextClientItem(position)) {
        if (matches(*item))
            return true;
    }
    return false;
}

bool refusesCalls(const COleClientItem& item)
{
    const HRESULT status = item.m_lpObject ? item.m_lpObject->IsUpToDate() : S_OK;
    return FAILED(status) && status != OLE_E_NOTRUNNING;
}

bool askToDiscard(CString name)
{
    if (name.IsEmpty())
        name.LoadString(AFX_IDS_UNTITLED);
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_DISCARD, name);
    return AfxMessageBox(prompt, MB_OKCANCEL | MB_DEFBUTTON2, AFX_IDP_ASK_TO_DISCARD) == IDOK;
}

CString cutBefore(const CString& text, const wchar_t* characters)
{
    const int index = text.FindOneOf(characters);
    return index < 0 ? text : text.Left(index);
}

} // namespace

BEGIN_MESSAGE_MAP(ZtDoc, COleDocument)
    ON_COMMAND(ID_FILE_SAVE, &ZtDoc::OnFileSave)
    ON_COMMAND(ID_FILE_CLOSE, &ZtDoc::OnFileClose)
    ON_UPDATE_COMMAND_UI(ID_OLE_EDIT_LINKS, &ZtDoc::OnUpdateEditLinksMenu)
    ON_COMMAND(ID_OLE_EDIT_LINKS, &ZtDoc::OnEditLinks)
    ON_UPDATE_COMMAND_UI(ID_OLE_VERB_FIRST, &ZtDoc::OnUpdateObjectVerbMenu)
    ON_UPDATE_COMMAND_UI(ID_OLE_EDIT_CONVERT, &ZtDoc::OnUpdateObjectVerbMenu)
    ON_COMMAND(ID_OLE_EDIT_CONVERT, &ZtDoc::OnEditConvert)
END_MESSAGE_MAP()

void ZtDoc::OnFileSave()
{
    ZT_ASSERT(isMainDocument());
    getMainDocument()->DoFileSave();
}

void ZtDoc::OnFileClose()
{
    ZtDoc* const main = getMainDocument();
    main->SetModifiedFlag(main->getModifiedFlag(), FALSE, TRUE);
    main->CDocument::OnFileClose();
}

void ZtDoc::closeDocument()
{
    if (isMainDocument() && SaveModified())
        OnCloseDocument();
}

void ZtDoc::OnCloseDocument()
{
    if (isMainDocument())
        COleDocument::OnCloseDocument();
}

BOOL ZtDoc::DoFileSave()
{
    return isReadOnly() ? DoSave(nullptr, TRUE) : CDocument::DoFileSave();
}

BOOL ZtDoc::DoSave(LPCTSTR path, BOOL replace)
{
    return CDocument_DoSave(path, replace, 0, 0);
}

BOOL ZtDoc::CDocument_DoSave(const wchar_t*, BOOL, DWORD, Int16s)
{
    ZT_ASSERT(!"The host must override CDocument_DoSave");
    return FALSE;
}

ZtReturn ZtDoc::doSaveCopyAs(const wchar_t* path, DWORD saveOption, Int16s flag)
{
    m_bRemember = path && EquivalentFilePaths(m_strPathName, path);
    const win::ScopeExit reset([&] { m_bRemember = TRUE; });
    return catchAsReturn([&] {
        const BOOL saved = CDocument_DoSave(path, m_bRemember, saveOption, flag);
        return saved ? ZtRNoError : ZT_ERROR(FESharingViolation);
    });
}

void ZtDoc::UpdateModifiedFlag()
{
    if (anyClientItem(*this, [](const COleClientItem& item) {
            return item.GetType() != OT_STATIC && item.IsModified();
        }))
        SetModifiedFlag(TRUE, FALSE, TRUE);
}

BOOL ZtDoc::SaveModified()
{
    return !isMainDocument() || !m_saveable || onSaveModified();
}

BOOL ZtDoc::onSaveModified()
{
    return COleDocument_SaveModified();
}

BOOL ZtDoc::COleDocument_SaveModified()
{
    // Inside another program's SendMessage, objects that are running cannot be called to save.
    if (::InSendMessage() && anyClientItem(*this, refusesCalls))
        return askToDiscard(m_strPathName);

    UpdateModifiedFlag();
    // A change that only a descendant knows of must lead to the question too.
    if (getModifiedFlag())
        COleDocument::SetModifiedFlag(TRUE);
    return CDocument_SaveModified();
}

BOOL ZtDoc::CDocument_SaveModified()
{
    ZT_ASSERT(!"The host must override CDocument_SaveModified");
    return FALSE;
}

CString ZtDoc::templateExtension() const
{
    CString extension;
    ZT_ASSERT(m_pDocTemplate);
    if (m_pDocTemplate)
        m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt);
    ZT_ASSERT(extension.IsEmpty() || extension[0] == L'.');
    return extension;
}

ZtString ZtDoc::getSaveAsFileName(Int16s useTitle)
{
    if (!m_strPathName.IsEmpty() || !useTitle)
        return m_strPathName;
    const CString name = cutBefore(m_strTitle, L"*?\"<>|:/\\");
    const CString extension = templateExtension();
    return name.Right(extension.GetLength()) == extension ? name : name + extension;
}

ZtString ZtDoc::getFileName(const wchar_t* name, UINT titleID)
{
    if (name && *name)
        return name;

    CString chosen;
    if (isMainDocument() && m_strPathName.IsEmpty())
        chosen = cutBefore(m_strTitle.Left(ShortNameLength), L" .#%;/\\") + templateExtension();
    else if (isMainDocument())
        chosen = m_strPathName;

    CWinApp* const application = AfxGetApp();
    const bool accepted = application && application->DoPromptFileName(
                                             chosen, titleID, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                                             FALSE, m_pDocTemplate);
    return accepted ? chosen : CString();
}

void ZtDoc::buildSaveFilter(ZtString& filter, ZtDWordArray& formats, ZtString&)
{
    filter = L"All Files|*.*|";
    formats.add(0);
}

} // namespace ZtLib300
