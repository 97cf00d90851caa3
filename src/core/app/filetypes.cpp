// The registration of the host's document types with the shell.

#include <ztlib/ztapp.h>

#include <ztlib/regvaluebase.h>
#include <ztlib/ztresult.h>

#include <shellapi.h>

namespace ZtLib300 {

namespace {

struct Verb {
    const NCHAR* name;
    const NCHAR* arguments;
    const NCHAR* ddeCommand;
};

constexpr Verb openVerb{L"open", LR"( "%1")", LR"([open("%1")])"};
constexpr Verb printVerbs[] = {
    {L"print", LR"( /p "%1")", LR"([print("%1")])"},
    {L"printto", LR"( /pt "%1" "%2" "%3" "%4")", LR"([printto("%1","%2","%3","%4")])"},
};

CString docString(const CDocTemplate& docTemplate, CDocTemplate::DocStringIndex index)
{
    CString text;
    return docTemplate.GetDocString(text, index) ? text : CString();
}

ZtRegString classesValue(const CString& key)
{
    return {HKEY_CLASSES_ROOT, key, L""};
}

/// The keys of one template's file type. Each step tells whether all that it wrote was written.
class FileType {
public:
    FileType(const CDocTemplate& docTemplate, bool compat)
        : m_template(docTemplate), m_id(docString(docTemplate, CDocTemplate::regFileTypeId)),
          m_compat(compat)
    {
        ZT_ASSERT(m_id.Find(L' ') < 0);
        AfxGetModuleShortFileName(AfxGetInstanceHandle(), m_program);
    }

    void write(int iconIndex, bool canPrint) const
    {
        if (m_id.IsEmpty() || !writeName() || (m_compat && !writeIcon(iconIndex)) ||
            !writeVerb(openVerb))
            return;
        for (const Verb& verb : printVerbs) {
            if (m_compat && canPrint && !writeVerb(verb))
                return;
        }
        claimExtension();
    }

private:
    bool writeName() const
    {
        const CString name = docString(m_template, CDocTemplate::regFileTypeName);
        return classesValue(m_id).set(name.IsEmpty() ? m_id : name);
    }

    bool writeIcon(int index) const
    {
        const win::UniqueIcon icon(::ExtractIconW(AfxGetInstanceHandle(), m_program, index));
        ZtString location;
        location.Format(L"%s,%d", m_program.GetString(), icon ? index : 0);
        return classesValue(m_id + L"\\DefaultIcon").set(location);
    }

    bool writeVerb(const Verb& verb) const
    {
        const CString key = m_id + L"\\shell\\" + verb.name;
        // Only the template of a host that shows one document at a time has a window title.
        const bool usesDde = docString(m_template, CDocTemplate::windowTitle).IsEmpty();
        if (usesDde && !classesValue(key + L"\\ddeexec").set(verb.ddeCommand))
            return false;
        return classesValue(key + L"\\command")
            .set(quotedProgram() + (usesDde && m_compat ? L" /dde" : verb.arguments));
    }

    /// On a volume without short names the path keeps its blanks, and C:\Program.exe would run.
    CString quotedProgram() const
    {
        return m_program.Find(L' ') < 0 ? m_program : L'"' + m_program + L'"';
    }

    void claimExtension() const
    {
        const CString extension = docString(m_template, CDocTemplate::filterExt);
        if (extension.IsEmpty())
            return;
        ZT_ASSERT(extension[0] == L'.');

        ZtString owner;
        classesValue(extension).get(&owner);
        if (owner.IsEmpty())
            classesValue(extension).set(m_id);
        else if (owner.equals(m_id))
            ::RegDeleteKeyW(HKEY_CLASSES_ROOT, extension + L"\\ShellNew");
    }

    const CDocTemplate& m_template;
    CString m_id;
    CString m_program;
    bool m_compat;
};

} // namespace

void ZtApp::RegisterShellFileTypes(BOOL compat)
{
    // Icon 0 is the application's own.
    int iconIndex = 0;
    for (POSITION position = GetFirstDocTemplatePosition(); position;)
        FileType(*GetNextDocTemplate(position), compat).write(++iconIndex, canPrintFromShell());
}

void ZtApp::registerShellFileTypes()
{
    RegisterShellFileTypes(TRUE);
}

} // namespace ZtLib300
