#pragma once

#include <ztlib/ztbase.h>

#include <afxcmn.h>

/// A Rich Edit 2.0 control. Results of type Int16s are those of the messages, cut to 16 bits.
class ZTLIB_API ZtRichEditCtrl : public CRichEditCtrl {
public:
    using Int16s = ZtLib300::Int16s;

    /// Loads the control's library, for good, unless that has been done. FALSE when it is missing.
    Int16s create(CWnd* parent, CRect rect, DWORD style, UINT id);

    int charFromPos(CPoint point) const;
    DWORD getLangOptions() const;
    void setLangOptions(DWORD options);
    Int16s setTypographyOptions(DWORD options, DWORD mask);

    // The getters fill in the record's size; the setters expect it to be there.
    Int16s setDefaultCharFormat(CHARFORMAT2W& cf);
    Int16s getSelectionCharFormat(CHARFORMAT2W& cf) const;
    Int16s setSelectionCharFormat(CHARFORMAT2W& cf);
    Int16s getParaFormat(PARAFORMAT2& pf) const;
    Int16s setParaFormat(PARAFORMAT2& pf);

    /// The control gets the ratio with 64 as its larger term. FALSE when both terms are 0.
    Int16s setZoom(WORD numerator, WORD denominator);

    Int16s canRedo() const;
    void redo();
    UNDONAMEID getUndoID() const;
    UNDONAMEID getRedoID() const;
};
