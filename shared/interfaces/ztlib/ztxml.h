// A cursor over an XML document.
#pragma once

#include <ztlib/ztstring.h>

#include <memory>

namespace ZtLib300 {

/// Parses, walks, builds and writes one XML document. Not thread-safe.
///
/// The cursor is a current node, on which data and attributes are read and set, and a search
/// position among its siblings, from which findElem goes on. Only parsing catches the exceptions of
/// the XML library; an edit that the library refuses throws its DOMException.
class ZTLIB_API ZtDom {
public:
    /// Start and end the XML library. Every ZtDom must be destroyed between the two. Calls nest.
    static Int16s Init();
    static Int16s Uninitialize();

    ZtDom();
    ZtDom(const ZtDom&) = delete;
    ZtDom& operator=(const ZtDom&) = delete;
    ~ZtDom();

    /// Replace the document and put the cursor on its root. After FALSE there is no document.
    /// External entities and document types are read only with `validate`.
    Int16s parseFile(const wchar_t* path, Int16s validate);
    Int16s parseBytes(const BYTE* bytes, UINT length, const wchar_t* bufferId);

    /// Why the last parse failed, as far as the parser said; empty after a success.
    ZtString getLastErrorString() const;

    /// Moves to the next sibling of this name, compared without regard to case.
    Int16s findElem(const wchar_t* name);
    /// Moves to the first child of any kind, text included.
    Int16s intoElem();
    Int16s outOfElem();
    /// Moves to the first node of the current level.
    void resetPos();

    /// The text with which the current element starts. The two are the same.
    ZtString getData() const;
    ZtString getUTF8Data() const;

    /// Attribute names are compared exactly.
    ZtString getAttributeData(const wchar_t* name) const;
    /// FALSE unless the cursor is on an element.
    Int16s setAttributeData(const wchar_t* name, const wchar_t* value);

    /// Appends an element as the last sibling of the current node, which stays current. Without a
    /// document it starts one with that root.
    Int16s addElem(const wchar_t* name, const wchar_t* text);

    /// The indented document, in a block that the caller frees with `delete[]`, and its length.
    /// Without a document: null and 0.
    int getDocBytes(BYTE*& bytes) const;
    ZtString getDocString() const;
    /// The document without indentation, under a declaration that names UTF-8.
    ZtString getDocStringWithEncodingInfo() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace ZtLib300
