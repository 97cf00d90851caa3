/*
 * Times parsing a document of about 5 MB and walking its rows, through the library's cursor and
 * through Xerces directly. Both sides parse the same text anew in each iteration and add up the
 * lengths of each row's text and id, which forces them to fetch both. The text is built before
 * either loop starts. Each side starts the XML platform before its first document and shuts it
 * down after the last is gone.
 */
#include <ztlib/ztxml.h>

#include "support/compare.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/PlatformUtils.hpp>

using namespace xercesc;

namespace {

const std::string& fiveMegabytes()
{
    static const std::string text = [] {
        std::string rows = "<rows>";
        for (int row = 0; rows.size() < 5'000'000; ++row) {
            const std::string number = std::to_string(row);
            // Row 7 adds 17 characters of text and 1 of id to the sums below. The line break after
            // a row is a text node of its own, which the walks step over.
            rows += "<row id=\"" + number + "\">The text of row " + number + "</row>\n";
        }
        return rows + "</rows>";
    }();
    return text;
}

const BYTE* bytes()
{
    return reinterpret_cast<const BYTE*>(fiveMegabytes().data());
}

void walkWithCursor(benchmark::State& state)
{
    const auto size = static_cast<UINT>(fiveMegabytes().size());
    ZtLib300::ZtDom::Init();
    for (auto _ : state) {
        ZtLib300::ZtDom dom;
        size_t characters = 0;
        // The cursor starts outside the root, so it has to enter it before findElem() can go from
        // row to row.
        if (!dom.parseBytes(bytes(), size, L"rows") || !dom.intoElem())
            state.SkipWithError("The document did not parse");
        while (dom.findElem(L"row"))
            characters += dom.getData().GetLength() + dom.getAttributeData(L"id").GetLength();
        benchmark::DoNotOptimize(characters);
    }
    ZtLib300::ZtDom::Uninitialize();
}

void walkBare(benchmark::State& state)
{
    const size_t size = fiveMegabytes().size();
    XMLPlatformUtils::Initialize();
    for (auto _ : state) {
        DOMLSParser* parser =
            DOMImplementationRegistry::getDOMImplementation(u"LS")->createLSParser(
                DOMImplementationLS::MODE_SYNCHRONOUS, nullptr);
        MemBufInputSource source(bytes(), size, u"rows");
        // False leaves the ownership of `source` here. It lives on the stack, so the wrapper must
        // not delete it.
        Wrapper4InputSource input(&source, false);
        size_t characters = 0;
        for (const DOMElement* row =
                 parser->parse(&input)->getDocumentElement()->getFirstElementChild();
             row; row = row->getNextElementSibling()) {
            if (XMLString::equals(row->getNodeName(), u"row")) {
                // The first child is used without a check, because each row in the sample has
                // text.
                characters += XMLString::stringLen(row->getFirstChild()->getNodeValue()) +
                              XMLString::stringLen(row->getAttribute(u"id"));
            }
        }
        benchmark::DoNotOptimize(characters);
        // The parser owns the document it has parsed, so this frees both and must come after the
        // walk.
        parser->release();
    }
    XMLPlatformUtils::Terminate();
}

ZT_COMPARE("xml/parse and walk", 1.3, walkWithCursor, walkBare);

} // namespace
