// A document's life, its place in the tree and its plain properties.
#include <ztlib/ztdoc.h>

#include "storage/document/savescope.h"

#include <ztlib/datetime.h>
#include <ztlib/ztfile.h>
#include <ztlib/ztregkey.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsumminfo.h>

#include <algorithm>

namespace ZtLib300 {
namespace {

using Key = std::array<BYTE, ZtDoc::EncryptionKeySize>;

Key configuredKey()
{
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        Key key;
        DWORD size = sizeof key;
        if (::RegGetValueW(root, ZtProductKey, L"DocumentKey", RRF_RT_REG_BINARY, nullptr,
                           key.data(), &size) == ERROR_SUCCESS &&
            size == sizeof key)
            return key;
    }
    return {};
}

} // namespace

ZtDoc* ZtDocList::operator[](Int32s index) const
{
    return static_cast<ZtDoc*>(ZtObArray::operator[](index));
}

ZtDoc*& ZtDocList::operator[](Int32s index)
{
    return reinterpret_cast<ZtDoc*&>(ZtObArray::operator[](index));
}

IMPLEMENT_DYNAMIC(ZtDoc, COleDocument)

ZtDoc::ZtDoc() : ZtDoc(nullptr, 0) {}

ZtDoc::ZtDoc(ZtDoc* parent, DWORD id) : m_parent(parent), m_id(id)
{
    EnableCompoundFile();
    stampModification();
    if (!parent) {
        m_encryptionKey = configuredKey();
        return;
    }

    m_bAutoDelete = FALSE;
    m_useFixedKeyFlag = parent->m_useFixedKeyFlag;
    m_encryptionVersion = parent->m_encryptionVersion;
    m_encryptionKey = parent->m_encryptionKey;
    m_accessMode = parent->m_accessMode;
    if (!parent->GetPathName().IsEmpty())
        ZtDoc::SetPathName(parent->GetPathName(), FALSE);
    parent->enlistChild(this);
}

ZtDoc::~ZtDoc()
{
    ZT_ASSERT(m_viewList.IsEmpty());
    ZT_ASSERT(!m_errorSink);

    m_undoRedoStack.deleteAll();
    m_summInfo.reset();
    // Each child takes itself off the list.
    while (m_childList.size() > 0)
        delete m_childList[m_childList.size() - 1];
    SaveScope::forget(*this);
    if (m_parent)
        m_parent->delistChild(this);

    if (!m_interimFiles.empty()) {
        // The items' storages keep the file open too.
        COleDocument::DeleteContents();
        replaceStorage(nullptr);
        removeInterimFiles();
    }
    if (!m_tempFileName.IsEmpty()) {
        replaceStorage(nullptr);
        ZtFile::Remove(m_tempFileName);
    }
    notifyDestroy();
}

ZtDoc* ZtDoc::getMainDocument()
{
    return m_parent ? m_parent->getMainDocument() : this;
}

const ZtDoc* ZtDoc::getMainDocument() const
{
    return m_parent ? m_parent->getMainDocument() : this;
}

std::vector<ZtDoc*> ZtDoc::children() const
{
    std::vector<ZtDoc*> result(m_childList.size());
    for (size_t index = 0; index < result.size(); ++index)
        result[index] = m_childList[static_cast<Int32s>(index)];
    return result;
}

void ZtDoc::enlistChild(ZtDoc* child)
{
    if (!m_childList.add(child))
        AfxThrowMemoryException();
    if (child->m_id == 0)
        child->m_id = m_nextChildID;
    m_nextChildID = std::max(m_nextChildID, child->m_id + 1);
}

void ZtDoc::delistChild(ZtDoc* child)
{
    m_childList.remove(child);
}

ZtDoc* ZtDoc::childFromID(DWORD id) const
{
    const std::vector<ZtDoc*> all = children();
    const auto child = std::ranges::find(all, id, &ZtDoc::getID);
    return child != all.end() ? *child : nullptr;
}

ZtDoc* ZtDoc::createChild()
{
    std::unique_ptr<ZtDoc> child(createEmptyChild(0));
    if (!child)
        return nullptr;
    if (const ZtReturn code = child->createStorage(m_lpRootStg)) {
        recordError(code);
        return nullptr;
    }
    return child->initDocument() ? child.release() : nullptr;
}

Int16s ZtDoc::deleteChild(ZtDoc* child)
{
    if (m_childList.indexOf(child) < 0)
        return FALSE;

    const std::unique_ptr<ZtDoc> owner(child);
    child->m_bAutoDelete = FALSE;
    child->disconnectViews();
    child->COleDocument::OnCloseDocument();
    return TRUE;
}

Int16s ZtDoc::removeChild(ZtDoc* child)
{
    if (m_childList.indexOf(child) < 0)
        return FALSE;

    const ZtString name = child->getStorageName();
    deleteChild(child);
    const bool destroyed = m_lpRootStg && SUCCEEDED(m_lpRootStg->DestroyElement(name));
    ZT_ASSERT(destroyed);
    return TRUE;
}

void ZtDoc::SetPathName(LPCTSTR path, BOOL addToMRU)
{
    if (path && !succeeds([&] { COleDocument::SetPathName(path, addToMRU && isMainDocument()); }))
        return;
    for (ZtDoc* child : children())
        child->SetPathName(path, FALSE);
}

BOOL ZtDoc::OnNewDocument()
{
    ZT_ASSERT(isMainDocument());
    initSummInfo();
    return COleDocument::OnNewDocument() && initDocument();
}

void ZtDoc::addRef()
{
    ZT_ASSERT(m_refCount >= 0);
    ++m_refCount;
    m_bAutoDelete = FALSE;
}

void ZtDoc::release()
{
    ZT_ASSERT(m_refCount > 0);
    ZT_ASSERT(!m_bAutoDelete);
    if (--m_refCount == 0) {
        m_bAutoDelete = TRUE;
        OnChangedViewList();
    }
}

void ZtDoc::addListener(EventListener* listener)
{
    ZT_ASSERT(listener);
    if (listener && std::ranges::count(m_listeners, listener) == 0)
        m_listeners.push_back(listener);
}

void ZtDoc::removeListener(EventListener* listener)
{
    ZT_ASSERT(listener);
    std::erase(m_listeners, listener);
}

void ZtDoc::notifyListeners(void (EventListener::*event)(ZtDoc*))
{
    // A listener that an earlier one removed may have been deleted as well.
    for (EventListener* listener : std::vector(m_listeners)) {
        if (std::ranges::count(m_listeners, listener) > 0)
            (listener->*event)(this);
    }
}

void ZtDoc::notifyDestroy()
{
    succeeds([&] { notifyListeners(&EventListener::documentDestroyed); });
    m_listeners.clear();
}

void ZtDoc::SetModifiedFlag(BOOL modified, Int16s keepDate, Int16s stampDate)
{
    COleDocument::SetModifiedFlag(modified);
    if (m_parent)
        m_parent->SetModifiedFlag(modified, FALSE, stampDate);
    if (modified && stampDate && !keepDate)
        stampModification();
}

Int16s ZtDoc::getModifiedFlag()
{
    return IsModified() || std::ranges::any_of(children(), &ZtDoc::getModifiedFlag);
}

void ZtDoc::stampModification()
{
    m_lastModificationDate = GetTodayDate();
    m_lastModificationTime = GetThisTime();
}

void ZtDoc::initSummInfo()
{
    m_summInfo = std::make_unique<ZtSummInfo>();
    m_summInfo->OnNewDocument();
}

ZtString ZtDoc::getDocumentTitle() const
{
    ZT_ASSERT(isMainDocument());
    return m_summInfo ? m_summInfo->GetTitle() : ZtString();
}

Int16s ZtDoc::setDocumentTitle(ZtString title)
{
    ZT_ASSERT(isMainDocument());
    return m_summInfo && m_summInfo->SetTitle(title);
}

ZtString ZtDoc::getDocumentComments() const
{
    ZT_ASSERT(isMainDocument());
    return m_summInfo ? m_summInfo->GetComments() : ZtString();
}

Int16s ZtDoc::setDocumentComments(ZtString comments)
{
    ZT_ASSERT(isMainDocument());
    return m_summInfo && m_summInfo->SetComments(comments);
}

void ZtDoc::getEncryptionKey(BYTE key[EncryptionKeySize]) const
{
    std::ranges::copy(m_encryptionKey, key);
}

void ZtDoc::setEncryptionKey(const BYTE key[EncryptionKeySize])
{
    std::copy_n(key, EncryptionKeySize, m_encryptionKey.begin());
}

Int16s ZtDoc::setSaveThumbnail(Int16s save)
{
    m_saveThumbnail = save;
    return TRUE;
}

Int16s ZtDoc::isReadOnly() const
{
    return m_accessMode >= ZtAccessReadOnly && m_accessMode <= ZtAccessReadOnly3;
}

// The hooks that only a host gives a meaning to.

const char* ZtDoc::getExportFormatOptions(const char*, DWORD) const
{
    return nullptr;
}

void ZtDoc::defaultSettingsChanged() {}

void ZtDoc::defaultPrinterChanged() {}

void ZtDoc::loadFromStorage(int) {}

ZtReturn ZtDoc::loadDocument(const wchar_t*, ZtOpenDocAccessMode, Int16s)
{
    return ZtRNoError;
}

ZtDoc* ZtDoc::createEmptyChild(DWORD)
{
    return nullptr;
}

Int16s ZtDoc::initDocument()
{
    return TRUE;
}

} // namespace ZtLib300
