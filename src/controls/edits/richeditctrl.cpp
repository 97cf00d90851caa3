#include <ztlib/ztricheditctrl.h>

#include <ztlib/ztresult.h>

#include <algorithm>
#include <atomic>

using ZtLib300::Int16s;

namespace {

bool loadRichEditLibrary()
{
    // Never freed: windows of its class may outlive this library.
    static std::atomic<HMODULE> library;
    if (!library) {
        const UINT hostMode = ::SetErrorMode(SEM_NOALIGNMENTFAULTEXCEPT);
        library = ::LoadLibraryW(L"riched20.dll");
        ::SetErrorMode(hostMode);
    }
    return library != nullptr;
}

template <class Record>
Int16s sendRecord(const CWnd& control, UINT message, WPARAM wParam, Record& record)
{
    return static_cast<Int16s>(
        control.SendMessage(message, wParam, reinterpret_cast<LPARAM>(&record)));
}

Int16s setCharFormat(const CWnd& control, WPARAM scope, CHARFORMAT2W& cf)
{
    ZT_ASSERT(cf.cbSize == sizeof(cf));
    return sendRecord(control, EM_SETCHARFORMAT, scope, cf);
}

} // namespace

Int16s ZtRichEditCtrl::create(CWnd* parent, CRect rect, DWORD style, UINT id)
{
    return loadRichEditLibrary() &&
           CreateEx(WS_EX_NOPARENTNOTIFY, RICHEDIT_CLASSW, L"", style | WS_CHILD, rect, parent, id);
}

int ZtRichEditCtrl::charFromPos(CPoint point) const
{
    POINTL position{point.x, point.y};
    return static_cast<int>(SendMessage(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&position)));
}

DWORD ZtRichEditCtrl::getLangOptions() const
{
    return static_cast<DWORD>(SendMessage(EM_GETLANGOPTIONS));
}

void ZtRichEditCtrl::setLangOptions(DWORD options)
{
    SendMessage(EM_SETLANGOPTIONS, 0, options);
}

Int16s ZtRichEditCtrl::setTypographyOptions(DWORD options, DWORD mask)
{
    return static_cast<Int16s>(SendMessage(EM_SETTYPOGRAPHYOPTIONS, options, mask));
}

Int16s ZtRichEditCtrl::setDefaultCharFormat(CHARFORMAT2W& cf)
{
    return setCharFormat(*this, SCF_DEFAULT, cf);
}

Int16s ZtRichEditCtrl::getSelectionCharFormat(CHARFORMAT2W& cf) const
{
    cf.cbSize = sizeof cf;
    return sendRecord(*this, EM_GETCHARFORMAT, SCF_SELECTION, cf);
}

Int16s ZtRichEditCtrl::setSelectionCharFormat(CHARFORMAT2W& cf)
{
    return setCharFormat(*this, SCF_SELECTION, cf);
}

Int16s ZtRichEditCtrl::getParaFormat(PARAFORMAT2& pf) const
{
    ZT_ASSERT(::IsWindow(m_hWnd));
    pf.cbSize = sizeof pf;
    return sendRecord(*this, EM_GETPARAFORMAT, 0, pf);
}

Int16s ZtRichEditCtrl::setParaFormat(PARAFORMAT2& pf)
{
    ZT_ASSERT(::IsWindow(m_hWnd));
    ZT_ASSERT(pf.cbSize == sizeof(PARAFORMAT2));
    return sendRecord(*this, EM_SETPARAFORMAT, 0, pf);
}

Int16s ZtRichEditCtrl::setZoom(WORD numerator, WORD denominator)
{
    constexpr int largerTerm = 64;
    const int larger = std::max(numerator, denominator);
    if (larger == 0)
        return FALSE;
    return static_cast<Int16s>(SendMessage(EM_SETZOOM, numerator * largerTerm / larger,
                                           denominator * largerTerm / larger));
}

Int16s ZtRichEditCtrl::canRedo() const
{
    return static_cast<Int16s>(SendMessage(EM_CANREDO));
}

void ZtRichEditCtrl::redo()
{
    SendMessage(EM_REDO);
}

UNDONAMEID ZtRichEditCtrl::getUndoID() const
{
    return static_cast<UNDONAMEID>(SendMessage(EM_GETUNDONAME));
}

UNDONAMEID ZtRichEditCtrl::getRedoID() const
{
    return static_cast<UNDONAMEID>(SendMessage(EM_GETREDONAME));
}
