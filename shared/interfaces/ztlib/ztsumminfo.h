#pragma once

#include <ztlib/ztpropertyset.h>

namespace ZtLib300 {

/// The standard summary information of a compound file. Setters fail only when memory is short. A
/// property that is absent, or stored with an unexpected type, reads as an empty text.
class ZTLIB_API ZtSummInfo : public ZtPropertySet {
public:
    ZtSummInfo();

    /// Gives every standard property but the thumbnail its initial value.
    int initialize();

    int SetTitle(const wchar_t* text) { return setStringProp(PIDSI_TITLE, text); }
    int SetSubject(const wchar_t* text) { return setStringProp(PIDSI_SUBJECT, text); }
    int SetAuthor(const wchar_t* text) { return setStringProp(PIDSI_AUTHOR, text); }
    int SetKeywords(const wchar_t* text) { return setStringProp(PIDSI_KEYWORDS, text); }
    int SetComments(const wchar_t* text) { return setStringProp(PIDSI_COMMENTS, text); }
    int SetTemplate(const wchar_t* text) { return setStringProp(PIDSI_TEMPLATE, text); }
    int SetLastAuthor(const wchar_t* text) { return setStringProp(PIDSI_LASTAUTHOR, text); }
    int SetAppname(const wchar_t* text) { return setStringProp(PIDSI_APPNAME, text); }

    ZtString GetTitle() const { return getStringProp(PIDSI_TITLE); }
    ZtString GetSubject() const { return getStringProp(PIDSI_SUBJECT); }
    ZtString GetAuthor() const { return getStringProp(PIDSI_AUTHOR); }
    ZtString GetKeywords() const { return getStringProp(PIDSI_KEYWORDS); }
    ZtString GetComments() const { return getStringProp(PIDSI_COMMENTS); }
    ZtString GetTemplate() const { return getStringProp(PIDSI_TEMPLATE); }
    ZtString GetLastAuthor() const { return getStringProp(PIDSI_LASTAUTHOR); }
    ZtString GetAppname() const { return getStringProp(PIDSI_APPNAME); }

    ZtString GetRevNum() const { return getStringProp(PIDSI_REVNUMBER); }
    int IncrRevNum();

    int SetNumPages(DWORD count) { return setCount(PIDSI_PAGECOUNT, count); }
    int SetNumWords(DWORD count) { return setCount(PIDSI_WORDCOUNT, count); }
    int SetNumChars(DWORD count) { return setCount(PIDSI_CHARCOUNT, count); }
    ZtString GetNumPages() const { return countText(PIDSI_PAGECOUNT); }
    ZtString GetNumWords() const { return countText(PIDSI_WORDCOUNT); }
    ZtString GetNumChars() const { return countText(PIDSI_CHARCOUNT); }

    int RecordPrintDate() { return recordNow(PIDSI_LASTPRINTED); }
    int RecordCreateDate() { return recordNow(PIDSI_CREATE_DTM); }
    int RecordSaveDate() { return recordNow(PIDSI_LASTSAVE_DTM); }
    /// The local date and time in the user's format; empty when never recorded.
    ZtString GetLastPrintDate() const { return momentText(PIDSI_LASTPRINTED); }
    ZtString GetCreateDate() const { return momentText(PIDSI_CREATE_DTM); }
    ZtString GetLastSaveDate() const { return momentText(PIDSI_LASTSAVE_DTM); }
    /// The local date as a date number, or -1.
    long getCreateDate() const;

    void StartEditTimeCount();
    /// Adds the time since the count was started, without starting it again.
    int AddCountToEditTime();
    /// The total in whole minutes, the running count included, with the unit.
    ZtString GetEditTime() const;

    /// `block` is a 32-bit byte count and then that much clipboard data. Null removes it.
    int setThumbnail(const BYTE* block);
    /// The data without its count, valid until the thumbnail changes; null when there is none.
    BYTE* getThumbnail(DWORD& size) const;

    void OnNewDocument();
    void OnOpenDocument();
    void OnSaveDocument();
    void OnPrintReport();

    /// Replaces the summary stream and commits the storage.
    int WriteToStorage(IStorage* storage);
    /// The same without the commit, for one step of a larger save.
    int writeWithoutCommit(IStorage* storage);
    /// FALSE when the stream is missing, damaged or holds no summary section.
    int ReadFromStorage(IStorage* storage);

protected:
    Int16s setStringProp(DWORD id, const wchar_t* text);
    ZtString getStringProp(DWORD id) const;

private:
    template <class Value>
    std::optional<Value> valueOf(DWORD id, DWORD type) const;
    int setCount(DWORD id, DWORD count);
    ZtString countText(DWORD id) const;
    int setFileTime(DWORD id, ULONGLONG ticks);
    int recordNow(DWORD id);
    std::optional<SYSTEMTIME> localMoment(DWORD id) const;
    ZtString momentText(DWORD id) const;
    ULONGLONG totalEditTime() const;

    ULONGLONG m_editCountStart;
};

} // namespace ZtLib300
