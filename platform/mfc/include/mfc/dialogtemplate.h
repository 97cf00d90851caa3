#pragma once

#include <afx.h>

/// A copy of a dialog template, plain or extended, in global memory, whose font can be changed.
class AFX_API CDialogTemplate {
public:
    explicit CDialogTemplate(const DLGTEMPLATE* source = nullptr);
    ~CDialogTemplate();
    CDialogTemplate(const CDialogTemplate&) = delete;
    CDialogTemplate& operator=(const CDialogTemplate&) = delete;

    /// Copies a dialog resource. FALSE, with nothing changed, when it is missing or damaged.
    BOOL Load(LPCTSTR name);

    /// Gives up the memory; the caller frees it with GlobalFree.
    HGLOBAL Detach();

    BOOL HasFont() const;
    BOOL GetFont(CString& face, WORD& points) const;
    static BOOL GetFont(const DLGTEMPLATE* source, CString& face, WORD& points);

    /// Replace `m_hTemplate`, so that pointers into the old memory become invalid.
    BOOL SetFont(LPCTSTR face, WORD points);

    /// Takes the face of the system's dialog font, and its size too when `points` is 0.
    BOOL SetSystemFont(WORD points = 0);

    /// The size of the client area; zero without a template.
    void GetSizeInDialogUnits(SIZE* size) const;
    void GetSizeInPixels(SIZE* size) const;

    HGLOBAL m_hTemplate = nullptr;
    DWORD m_dwTemplateSize = 0;

private:
    BOOL assign(const void* source, size_t size);
};
