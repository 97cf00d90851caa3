#pragma once

#include <afxpriv.h>
#include <win/guards.h>

#include <optional>

namespace ZtLib300 {

/// A dialog resource rewritten in the substitute dialog font. Empty when no such font is set or the
/// resource cannot be loaded.
class SubstituteTemplate {
public:
    explicit SubstituteTemplate(UINT templateId);

    explicit operator bool() const { return m_locked.has_value(); }
    const DLGTEMPLATE* get() const { return m_locked->get(); }

    /// The strings of its list and combo boxes; null when it has none.
    void* initData() const { return m_initData; }

private:
    CDialogTemplate m_template;
    std::optional<win::LockedGlobal<const DLGTEMPLATE>> m_locked;
    void* m_initData = nullptr;
};

} // namespace ZtLib300
