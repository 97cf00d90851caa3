/*
 * Loads a dialog resource and puts the changed dialog font into it, or stays empty when the font
 * is unchanged or loading fails.
 */
#include "controls/dialogs/substitutetemplate.h"

#include <ztlib/ztdialogfont.h>

namespace ZtLib300 {

SubstituteTemplate::SubstituteTemplate(UINT templateId)
{
    const LPCTSTR name = MAKEINTRESOURCE(templateId);
    if (!SingletonDialogFont::FontChanged() || !m_template.Load(name))
        return;
    m_template.SetFont(SingletonDialogFont::getFontName(), SingletonDialogFont::getFontSize());
    // Locking follows SetFont, so the pointer refers to the rewritten template.
    m_locked.emplace(m_template.m_hTemplate);

    const HINSTANCE module = AfxFindResourceHandle(name, RT_DIALOG);
    if (const HRSRC strings = ::FindResource(module, name, RT_DLGINIT))
        m_initData = ::LockResource(::LoadResource(module, strings));
}

} // namespace ZtLib300
