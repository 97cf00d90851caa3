#include <ztlib/ztxml.h>

#include "storage/xml/xmltext.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <string>

using namespace xercesc;

namespace ZtLib300 {
namespace {

// Windows has a class of the same name.
using xercesc::DOMDocument;

struct Release {
    void operator()(auto* object) const { object->release(); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

DOMImplementation& implementation()
{
    return *DOMImplementationRegistry::getDOMImplementation(ZtString2X(L"LS"));
}

void setOption(DOMConfiguration& options, const XMLCh* name, bool value)
{
    if (options.canSetParameter(name, value))
        options.setParameter(name, value);
}

Owned<DOMLSParser> createParser(DOMErrorHandler& errors, bool validate)
{
    Owned<DOMLSParser> parser(
        implementation().createLSParser(DOMImplementationLS::MODE_SYNCHRONOUS, nullptr));
    DOMConfiguration& options = *parser->getDomConfig();
    options.setParameter(XMLUni::fgDOMErrorHandler, &errors);
    setOption(options, XMLUni::fgXercesUserAdoptsDOMDocument, true);
    setOption(options, XMLUni::fgXercesSchema, validate);
    setOption(options, XMLUni::fgDOMValidateIfSchema, validate);
    setOption(options, XMLUni::fgXercesSchemaFullChecking, validate);

    // Otherwise a document could have any file that it names read into itself.
    setOption(options, XMLUni::fgXercesLoadExternalDTD, validate);
    setOption(options, XMLUni::fgXercesDisableDefaultEntityResolution, !validate);
    return parser;
}

Owned<DOMLSSerializer> createSerializer(bool indent)
{
    Owned<DOMLSSerializer> serializer(implementation().createLSSerializer());
    setOption(*serializer->getDomConfig(), XMLUni::fgDOMWRTFormatPrettyPrint, indent);
    return serializer;
}

/// A null encoding leaves the choice to the serializer.
std::string serialize(const DOMDocument& document, bool indent, const wchar_t* encoding)
{
    MemBufFormatTarget target;
    const Owned<DOMLSOutput> output(implementation().createLSOutput());
    output->setByteStream(&target);
    if (encoding)
        output->setEncoding(ZtString2X(encoding));
    createSerializer(indent)->write(&document, output.get());
    return {reinterpret_cast<const char*>(target.getRawBuffer()), target.getLen()};
}

DOMElement* asElement(DOMNode* node)
{
    const bool isElement = node && node->getNodeType() == DOMNode::ELEMENT_NODE;
    return isElement ? static_cast<DOMElement*>(node) : nullptr;
}

} // namespace

struct ZtDom::State {
    void adopt(Owned<DOMDocument> adopted)
    {
        document = std::move(adopted);
        current = searchPosition = document ? document->getDocumentElement() : nullptr;
    }

    /// `read` is given a parser and returns the document that it built.
    template <class Read>
    Int16s parse(bool validate, Read read)
    {
        adopt(nullptr);
        errors.resetErrors();
        try {
            Owned<DOMDocument> parsed(read(*createParser(errors, validate)));
            if (!errors.getSawErrors())
                adopt(std::move(parsed));
        } catch (CException* exception) {
            exception->Delete();
        } catch (...) {
            // The exceptions of Xerces have no common base.
        }
        return current != nullptr;
    }

    Owned<DOMDocument> document;
    DOMNode* current = nullptr;
    DOMNode* searchPosition = nullptr;
    ZtDOMErrorHandler errors;
};

Int16s ZtDom::Init()
{
    try {
        XMLPlatformUtils::Initialize(XMLUni::fgXercescDefaultLocale);
        return TRUE;
    } catch (const XMLException&) {
        return FALSE;
    }
}

Int16s ZtDom::Uninitialize()
{
    try {
        XMLPlatformUtils::Terminate();
        return TRUE;
    } catch (const XMLException&) {
        return FALSE;
    }
}

ZtDom::ZtDom() : m_state(std::make_unique<State>()) {}

ZtDom::~ZtDom() = default;

Int16s ZtDom::parseFile(const wchar_t* path, Int16s validate)
{
    return m_state->parse(validate != FALSE, [&](DOMLSParser& parser) {
        return parser.parseURI(ZtString2X(path ? path : L""));
    });
}

Int16s ZtDom::parseBytes(const BYTE* bytes, UINT length, const wchar_t* bufferId)
{
    return m_state->parse(false, [&](DOMLSParser& parser) {
        MemBufInputSource source(bytes, bytes ? length : 0, ZtString2X(bufferId ? bufferId : L""));
        source.setCopyBufToStream(false);
        Wrapper4InputSource input(&source, false);
        return parser.parse(&input);
    });
}

ZtString ZtDom::getLastErrorString() const
{
    return m_state->errors.getSawErrors() ? m_state->errors.getErrorString() : ZtString();
}

Int16s ZtDom::findElem(const wchar_t* name)
{
    DOMNode*& position = m_state->searchPosition;
    while (position) {
        DOMNode* candidate = std::exchange(position, position->getNextSibling());
        if (name && XMLString::compareIString(candidate->getNodeName(), ZtString2X(name)) == 0) {
            m_state->current = candidate;
            return TRUE;
        }
    }
    return FALSE;
}

Int16s ZtDom::intoElem()
{
    DOMNode* child = m_state->current ? m_state->current->getFirstChild() : nullptr;
    if (child)
        m_state->current = m_state->searchPosition = child;
    return child != nullptr;
}

Int16s ZtDom::outOfElem()
{
    DOMNode* parent = m_state->current ? m_state->current->getParentNode() : nullptr;
    if (parent) {
        m_state->current = parent;
        m_state->searchPosition = parent->getNextSibling();
    }
    return parent != nullptr;
}

void ZtDom::resetPos()
{
    if (outOfElem())
        intoElem();
}

ZtString ZtDom::getData() const
{
    const DOMNode* child = m_state->current ? m_state->current->getFirstChild() : nullptr;
    const bool isText = child && child->getNodeType() == DOMNode::TEXT_NODE;
    return isText ? X2ZtString(child->getNodeValue()) : ZtString();
}

ZtString ZtDom::getUTF8Data() const
{
    return getData();
}

ZtString ZtDom::getAttributeData(const wchar_t* name) const
{
    const DOMElement* element = asElement(m_state->current);
    return element && name ? X2ZtString(element->getAttribute(ZtString2X(name))) : ZtString();
}

Int16s ZtDom::setAttributeData(const wchar_t* name, const wchar_t* value)
{
    DOMElement* element = asElement(m_state->current);
    if (element)
        element->setAttribute(ZtString2X(name), ZtString2X(value));
    return element != nullptr;
}

Int16s ZtDom::addElem(const wchar_t* name, const wchar_t* text)
{
    State& state = *m_state;
    if (!name)
        return FALSE;

    if (!state.document) {
        state.adopt(Owned<DOMDocument>(
            implementation().createDocument(nullptr, ZtString2X(name), nullptr)));
        if (text)
            state.current->appendChild(state.document->createTextNode(ZtString2X(text)));
        return TRUE;
    }

    DOMElement* element = state.document->createElement(ZtString2X(name));
    element->appendChild(state.document->createTextNode(ZtString2X(text ? text : L"")));
    DOMNode* parent = state.current->getParentNode();
    (parent ? parent : state.current)->appendChild(element);
    state.searchPosition = state.current->getNextSibling();
    return TRUE;
}

int ZtDom::getDocBytes(BYTE*& bytes) const
{
    bytes = nullptr;
    if (!m_state->document)
        return 0;

    const std::string text = serialize(*m_state->document, true, nullptr);
    bytes = new BYTE[text.size()];
    std::ranges::copy(text, bytes);
    return static_cast<int>(text.size());
}

ZtString ZtDom::getDocString() const
{
    if (!m_state->document)
        return {};

    const auto release = [](XMLCh* block) { XMLString::release(&block); };
    const std::unique_ptr<XMLCh, decltype(release)> text(
        createSerializer(true)->writeToString(m_state->document.get()));
    return X2ZtString(text.get());
}

ZtString ZtDom::getDocStringWithEncodingInfo() const
{
    if (!m_state->document)
        return {};

    // UTF-16 never needs more units than UTF-8 needs bytes.
    const std::string utf8 = serialize(*m_state->document, false, L"UTF-8");
    const int size = static_cast<int>(utf8.size());
    ZtString text;
    text.ReleaseBuffer(
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.GetBuffer(size), size));
    return text;
}

} // namespace ZtLib300
