// The texts of errors, and showing them.

#include <afxwin.h>
#include <win/guards.h>
#include <ztlib/ztalert.h>
#include <ztlib/zterror.h>

#include <optional>

namespace ZtLib300 {

namespace {

/// None means the current resource library.
using MessageLocale = std::optional<Int32u>;

ZtString messageOf(UINT id, const ZtString& argument, MessageLocale locale)
{
    // An error code doubles as the id of its message, into which the argument is passed.
    ZtString message;
    if (locale)
        message.loadLocalizedMessage(id, *locale, argument.getNativeString());
    else
        message.loadMessage(id, argument.getNativeString());
    return message;
}

ZtString detailOf(const ZtString& message, const ZtString& argument, MessageLocale locale)
{
    // An argument the message already shows is not repeated: "Cannot open a.txt" with "a.txt" gets
    // no detail, while "Cannot open file" gets one.
    if (argument.IsEmpty() || message.IsEmpty() || message.Find(argument) >= 0)
        return {};
    return messageOf(IDS_ERROR_DETAIL, argument, locale);
}

ZtString textOf(ZtReturn code, const ZtString& argument, MessageLocale locale)
{
    const ZtString message = messageOf(code, argument, locale);
    const ZtString detail = detailOf(message, argument, locale);
    // The detail, if there is one, becomes a second line.
    return detail.IsEmpty() ? message : ZtString(message + L'\n' + detail);
}

/// The oldest link for which `textOfLink` gives a text, with that text; else the oldest of all.
template <class TextOfLink>
const ZtErrorInfo& oldestExplained(const ZtErrorInfo& head, ZtString& text, TextOfLink textOfLink)
{
    // Text left over from the caller would make the test below skip links without a text.
    text.Empty();
    const ZtErrorInfo* found = &head;
    for (const ZtErrorInfo* link = &head; link; link = link->getPrev()) {
        const ZtString candidate = textOfLink(*link);
        // Walks from newest to oldest, so a later hit replaces an earlier one. Texts "a", "b" and
        // none give the second link with "b". While nothing has been found, each link is taken,
        // which ends at the oldest.
        if (!candidate.IsEmpty() || text.IsEmpty()) {
            found = link;
            text = candidate;
        }
    }
    return *found;
}

} // namespace

ZtString ZtErrorInfo::getErrorString() const
{
    return textOf(m_code, m_argument, std::nullopt);
}

ZtString ZtErrorInfo::getErrorString(Int32u locale) const
{
    return textOf(m_code, m_argument, locale);
}

ZtString ZtErrorInfo::getErrorDetailString(Int32u locale) const
{
    return detailOf(messageOf(m_code, m_argument, locale), m_argument, locale);
}

ZtString ZtErrorInfo::getCurrentErrorString() const
{
    // The bare argument takes the place of the message here.
    return m_argument.IsEmpty() ? getErrorString() : m_argument;
}

ZtString ZtErrorInfo::getFirstErrorString() const
{
    return oldest().getErrorString();
}

Int32u ZtErrorInfo::findErrorCodeWithErrorString(ZtString& text) const
{
    return oldestExplained(*this, text, [](const auto& link) { return link.getErrorString(); })
        .getCode();
}

Int32u ZtErrorInfo::findErrorCodeWithErrorString(Int32u locale, ZtString& text,
                                                 ZtString& detail) const
{
    const ZtErrorInfo& found =
        oldestExplained(*this, text, [=](const auto& link) { return link.getErrorString(locale); });
    // text already includes this detail as its second line; here it is given separately.
    detail = found.getErrorDetailString(locale);
    return found.getCode();
}

void ZtErrorInfo::displayError(CWnd* owner) const
{
    // Handled before any text is loaded, since loading needs memory itself.
    if (m_code == ZtRMemoryFull) {
        ShowOutOfMemoryMessage();
        return;
    }

    const ZtString text = getErrorString();
    // A code without a message is passed over silently.
    if (text.IsEmpty())
        return;
    if (owner)
        owner->MessageBox(text, AfxGetAppName(), MB_ICONEXCLAMATION | MB_OK);
    else
        AfxMessageBox(text, MB_OK);
}

void ZtErrorInfo::displayChain(CWnd* owner) const
{
    // One box per link, newest first. The caller must hold a reference throughout, because
    // handlers run while a box is open.
    for (const ZtErrorInfo* link = this; link; link = link->m_prev)
        link->displayError(owner);
}

ZtString ZtErrorChain::getFirstErrorString() const
{
    return m_head ? m_head->getFirstErrorString() : ZtString();
}

Int32u ZtErrorChain::findErrorCode(ZtString& text) const
{
    text.Empty();
    return m_head ? m_head->findErrorCodeWithErrorString(text) : ZtRNoError;
}

Int32u ZtErrorChain::findErrorCode(Int32u locale, ZtString& text, ZtString& detail) const
{
    // Both texts are cleared even for an empty chain, so the caller never sees old ones beside
    // ZtRNoError.
    text.Empty();
    detail.Empty();
    return m_head ? m_head->findErrorCodeWithErrorString(locale, text, detail) : ZtRNoError;
}

void ZtErrorChain::displayChain(CWnd* owner) const
{
    if (!m_head)
        return;

    // Shows the arrow while the boxes are up, whatever cursor was set before. The guard puts that
    // one back even if showing a box throws.
    const HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    const win::ScopeExit restoreCursor([&] { SetCursor(previous); });

    // The boxes dispatch messages, whose handlers may replace this chain.
    const ZtErrorChain shown = *this;
    shown.m_head->displayChain(owner);
}

void DisplayErrorChain(ZtReturn code, CWnd* owner)
{
    GetZtErrorChain(code).displayChain(owner);
    // The error counts as dealt with once shown, so the current error is cleared, even when the
    // chain was empty and no box appeared.
    ZtRIgnoreError();
}

} // namespace ZtLib300
