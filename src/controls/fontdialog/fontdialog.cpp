#include <ztlib/ztfontdialog.h>

#include <afxpriv.h>
#include <ztlib/twips.h>
#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>
#include <ztres/fontdialog.h>

namespace ZtLib300 {

namespace {

/// The message that refuses a size; 0 for one that passes, as an empty box does.
UINT complaintAbout(int twips)
{
    constexpr int smallest = 20;
    constexpr int largest = 32760;
    if (twips == ZtFontSizeCombo::invalidSize)
        return IDS_FONT_SIZE_NOT_A_NUMBER;
    return (twips >= 0 && twips < smallest) || twips > largest ? IDS_FONT_SIZE_OUT_OF_RANGE : 0;
}

} // namespace

BEGIN_MESSAGE_MAP(ZtFontDialog, ZtDialog)
    ON_CBN_SELCHANGE(IDC_FONT_NAME, &ZtFontDialog::OnSelchangeFaceName)
    ON_CBN_SELCHANGE(IDC_FONT_STYLE, &ZtFontDialog::OnSelchangeFontStyle)
    ON_MESSAGE(ZTM_FONT_SIZE_CHANGED, &ZtFontDialog::OnFontSizeChanged)
    ON_CBN_DROPDOWN(IDC_FONT_SIZE, &ZtFontDialog::OnDropdownFontSize)
    ON_BN_CLICKED(IDC_FONT_STRIKEOUT, &ZtFontDialog::OnFontStrikeout)
    ON_BN_CLICKED(IDC_FONT_UNDERLINE, &ZtFontDialog::OnFontUnderline)
    ON_COMMAND(ID_HELP, &ZtFontDialog::OnHelp)
END_MESSAGE_MAP()

ZtFontDialog::ZtFontDialog(CWnd* parent, LOGFONT* font, CDC* printer)
    : ZtDialog(IDD_FONT, parent), m_font(font), m_printer(printer)
{
    ZT_ASSERT(font);
    ZT_ASSERT(printer);
    m_trueTypePrompt.LoadString(IDS_FONT_TRUETYPE_PROMPT);
    m_devicePrompt.LoadString(IDS_FONT_DEVICE_PROMPT);
    m_otherPrompt.LoadString(IDS_FONT_OTHER_PROMPT);
}

ZtFontDialog::~ZtFontDialog() = default;

void ZtFontDialog::DoDataExchange(CDataExchange* exchange)
{
    if (!exchange->m_bSaveAndValidate) {
        m_strikeOut = m_font->lfStrikeOut != 0;
        m_underline = m_font->lfUnderline != 0;
    }

    ZtDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_FONT_STYLE, m_styleCombo);
    DDX_Control(exchange, IDC_FONT_NAME, m_faceCombo);
    DDX_Control(exchange, IDC_FONT_SIZE, m_sizeCombo);
    DDX_Control(exchange, IDC_FONT_SAMPLE, m_sample);
    DDX_Check(exchange, IDC_FONT_STRIKEOUT, m_strikeOut);
    DDX_Check(exchange, IDC_FONT_UNDERLINE, m_underline);

    if (exchange->m_bSaveAndValidate)
        storeFont();
    else
        showFont();
}

void ZtFontDialog::showFont()
{
    m_faceCombo.EnumFontFamiliesExW(m_printer);
    m_faceCombo.MatchFont(m_font->lfFaceName);
    showSize(m_font->lfFaceName, m_font->lfHeight);
    UpdateStyleCombo();
    m_styleCombo.setStyle(m_font->lfWeight, m_font->lfItalic);
    UpdateFontTypePrompt();
    setSampleFont();
}

void ZtFontDialog::storeFont()
{
    if (const ZtFontDesc* face = selectedFace()) {
        ZT_ASSERT(face->faceName.GetLength() < LF_FACESIZE);
        LStrCpy(m_font->lfFaceName, LF_FACESIZE, face->faceName);
        m_font->lfPitchAndFamily = face->pitchAndFamily;
    }
    m_font->lfHeight = chosenSize();

    // A face that the printer lacks has no styles to choose from, so it keeps its own.
    if (m_styleCombo.GetCurSel() != CB_ERR) {
        ULONG weight = 0;
        Int16s italic = FALSE;
        m_styleCombo.getStyle(weight, italic);
        m_font->lfWeight = static_cast<LONG>(weight);
        m_font->lfItalic = italic != FALSE;
    }
    m_font->lfUnderline = LOBYTE(m_underline);
    m_font->lfStrikeOut = LOBYTE(m_strikeOut);
}

const ZtFontDesc* ZtFontDialog::selectedFace() const
{
    const int selected = m_faceCombo.GetCurSel();
    return selected == CB_ERR
               ? nullptr
               : static_cast<const ZtFontDesc*>(m_faceCombo.GetItemDataPtr(selected));
}

void ZtFontDialog::showSize(const NCHAR* face, int twips)
{
    m_sizeCombo.EnumFontSizes(m_printer, face);
    m_sizeCombo.SetTwipSize(twips);
    m_shownSize = ShownSize{twips, m_sizeCombo.GetTwipSize()};
}

int ZtFontDialog::chosenSize()
{
    const int inBox = m_sizeCombo.GetTwipSize();
    return m_shownSize && m_shownSize->rounded == inBox ? m_shownSize->exact : inBox;
}

void ZtFontDialog::UpdateStyleCombo()
{
    ZT_ASSERT(m_printer->GetSafeHdc());
    if (const ZtFontDesc* face = selectedFace())
        m_styleCombo.updateStyles(m_printer, face->faceName, face->fontType);
}

void ZtFontDialog::UpdateFontTypePrompt()
{
    const ZtFontDesc* face = selectedFace();
    if (!face)
        return;
    SetDlgItemText(IDC_FONT_TYPE_PROMPT, face->fontType & TRUETYPE_FONTTYPE ? m_trueTypePrompt
                                         : face->fontType & DEVICE_FONTTYPE ? m_devicePrompt
                                                                            : m_otherPrompt);
}

void ZtFontDialog::UpdateSample()
{
    UpdateData(TRUE);
    setSampleFont();
}

void ZtFontDialog::setSampleFont()
{
    LOGFONT onScreen = *m_font;
    onScreen.lfHeight = -TwipsToPixels(0, onScreen.lfHeight).y;
    CFont font;
    if (!font.CreateFontIndirect(&onScreen))
        return;

    m_sample.SetFont(&font, TRUE);
    m_sampleFont.DeleteObject();
    m_sampleFont.Attach(font.Detach());
}

void ZtFontDialog::OnSelchangeFaceName()
{
    UpdateStyleCombo();
    OnDropdownFontSize();
    UpdateFontTypePrompt();
    UpdateSample();
}

void ZtFontDialog::OnSelchangeFontStyle()
{
    UpdateSample();
}

void ZtFontDialog::OnFontStrikeout()
{
    UpdateSample();
}

void ZtFontDialog::OnFontUnderline()
{
    UpdateSample();
}

LRESULT ZtFontDialog::OnFontSizeChanged(WPARAM twips, LPARAM)
{
    m_shownSize.reset();
    m_font->lfHeight = static_cast<LONG>(twips);
    setSampleFont();
    return 0;
}

void ZtFontDialog::OnDropdownFontSize()
{
    int twips = chosenSize();
    if (const UINT complaint = complaintAbout(twips)) {
        AfxMessageBox(complaint, MB_ICONINFORMATION);
        twips = m_sizeCombo.getTwipsLast();
    }
    const ZtFontDesc* face = selectedFace();
    showSize(face ? face->faceName.getNativeString() : nullptr, twips);
}

void ZtFontDialog::OnHelp()
{
    SendMessage(WM_COMMANDHELP);
}

} // namespace ZtLib300
