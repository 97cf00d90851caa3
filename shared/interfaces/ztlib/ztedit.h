// Edit fields that refuse, as it is typed, what their kind of value cannot contain. The localised
// decimal separator is that of the product locale.
#pragma once

#include <ztlib/ztresult.h>
#include <ztlib/ztstring.h>

#include <afxwin.h>

namespace ZtLib300 {

/// Whether a typed character may be part of such a number. Control characters always may.
ZTLIB_API Int16s IsIntegerKey(UINT character, Int16s allowNegative);
ZTLIB_API Int16s IsFloatKey(UINT character, Int16s allowNegative, Int16s localised);

/// Ignores the characters of its filter when they are typed, and replaces them when pasted.
class ZTLIB_API ZtFilteredEdit : public CEdit {
public:
    virtual void setFilter(const NCHAR* characters);
    virtual Int16s isBadChar(NCHAR character);
    /// Turns every bad character into an underscore.
    virtual void fixText(ZtString& text);

protected:
    virtual void OnChar(UINT character, UINT repeatCount, UINT flags);
    afx_msg LRESULT OnPaste(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

    ZtString m_filter;
};

class ZTLIB_API ZtIntegerEdit : public CEdit {
public:
    explicit ZtIntegerEdit(Int16s allowNegative = TRUE);

    void setAllowNegative(Int16s allow) { m_allowNegative = allow; }
    Int16s getAllowNegative() const { return m_allowNegative; }

protected:
    virtual void OnChar(UINT character, UINT repeatCount, UINT flags);

    DECLARE_MESSAGE_MAP()

private:
    Int16s m_allowNegative;
};

class ZTLIB_API ZtInt32uEdit : public ZtIntegerEdit {
public:
    ZtInt32uEdit();

    void setInt32u(ULONG value);
    /// Reads the leading digits: 0 when there are none, the greatest value when they exceed it.
    /// FALSE and 0 for an empty text and for a negative number.
    Int16s getInt32u(ULONG* value) const;
};

class ZTLIB_API ZtFloatEdit : public CEdit {
public:
    explicit ZtFloatEdit(Int16s allowNegative = TRUE, Int16s useLocalisedDecimalPoint = TRUE);

    void setAllowNegative(Int16s allow) { m_allowNegative = allow; }
    Int16s getAllowNegative() const { return m_allowNegative; }
    Int16s getUseLocalisedDecimalPoint() const { return m_useLocalisedDecimalPoint; }
    /// Limits the decimals that can be typed.
    void setRestrictDecimalsInput(Int16s restricted, WORD maxDecimals);

    void setFloat(double value, WORD decimals);
    /// Reads as far as the text is a number. FALSE and 0 for an empty text.
    Int16s getFloat(double* value) const;

    /// The text with a full stop as its separator.
    void setNonlocalisedWindowText(ZtString text);
    void getNonlocalisedWindowText(ZtString& text) const;

    /// Between a text with a full stop and one with this field's separator.
    ZtString localise(ZtString text) const;
    ZtString delocalise(ZtString text) const;

protected:
    virtual void OnChar(UINT character, UINT repeatCount, UINT flags);

    DECLARE_MESSAGE_MAP()

private:
    bool fitsAtSelection(UINT character) const;

    Int16s m_allowNegative;
    Int16s m_useLocalisedDecimalPoint;
    Int16s m_restrictDecimals = FALSE;
    WORD m_maxDecimals = 0;
};

/// Shows a length in twips as centimetres or inches.
class ZTLIB_API ZtTwipEdit : public ZtFloatEdit {
public:
    /// Any other unit type means centimetres as well.
    enum UnitType : int { centimetres = 0, inches = 2 };

    ZtTwipEdit();

    void setUnitType(int unitType) { m_unitType = unitType; }
    int getUnitType() const { return m_unitType; }

    void setTwip(long twips, WORD decimals);
    /// FALSE and 0 for an empty text and for a length beyond 32 bits.
    Int16s getTwip(long* twips) const;

private:
    double twipsPerUnit() const;

    int m_unitType = centimetres;
};

/// A combo box of decimal numbers. Its members take and give texts with a full stop, whichever
/// separator is shown. It is compiled into the module that uses it.
class ZtFloatCombo : public CComboBox {
public:
    explicit ZtFloatCombo(Int16s allowNegative = TRUE, Int16s useLocalisedDecimalPoint = TRUE)
        : m_edit(allowNegative, useLocalisedDecimalPoint)
    {
    }

    // Left to the member, the edit field would be destroyed from under the combo box.
    ~ZtFloatCombo() override { DestroyWindow(); }

    /// Starts the filtering, once the combo box has its window. It must be a CBS_DROPDOWN one.
    BOOL subclassEdit()
    {
        const bool hasField = (GetStyle() & CBS_DROPDOWNLIST) == CBS_DROPDOWN;
        ZT_ASSERT(hasField);
        return hasField && m_edit.SubclassWindow(::GetWindow(m_hWnd, GW_CHILD));
    }

    void setNonlocalisedWindowText(const ZtString& text) { m_edit.setNonlocalisedWindowText(text); }
    int AddString(const NCHAR* text) { return CComboBox::AddString(m_edit.localise(text)); }
    int InsertString(int index, const NCHAR* text)
    {
        return CComboBox::InsertString(index, m_edit.localise(text));
    }
    void GetLBText(int index, CString& text) const
    {
        CComboBox::GetLBText(index, text);
        text = m_edit.delocalise(text);
    }

private:
    ZtFloatEdit m_edit;
};

} // namespace ZtLib300
