#include <ztlib/ztxml.h>

#include "support/files.h"
#include "support/process.h"

#include <gmock/gmock.h>
#include <xercesc/dom/DOMException.hpp>

using namespace ZtLib300;
using namespace zttest;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr wchar_t foreignText[] = L"Отчёт 報告 \U0001F4CA";

class Dom : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(ZtDom::Init()); }
    static void TearDownTestSuite() { EXPECT_TRUE(ZtDom::Uninitialize()); }

    bool parse(std::string_view text)
    {
        return dom.parseBytes(reinterpret_cast<const BYTE*>(text.data()),
                              static_cast<UINT>(text.size()), L"test");
    }

    ZtDom dom;
};

TEST_F(Dom, WalksElementsWithoutCaseAndAttributesWithIt)
{
    ASSERT_TRUE(parse(R"(<A><b x="1">t</b><B/></A>)"));
    EXPECT_TRUE(dom.findElem(L"A"));
    EXPECT_TRUE(dom.intoElem());

    EXPECT_TRUE(dom.findElem(L"B"));
    EXPECT_STREQ(dom.getData(), L"t");
    EXPECT_STREQ(dom.getAttributeData(L"x"), L"1");
    EXPECT_STREQ(dom.getAttributeData(L"X"), L"");

    EXPECT_TRUE(dom.findElem(L"B"));
    EXPECT_STREQ(dom.getData(), L"");
    EXPECT_FALSE(dom.intoElem());
    EXPECT_FALSE(dom.findElem(L"B"));

    dom.resetPos();
    EXPECT_TRUE(dom.findElem(L"b"));
    EXPECT_STREQ(dom.getUTF8Data(), L"t");
    EXPECT_TRUE(dom.outOfElem());
    EXPECT_FALSE(dom.findElem(L"A")) << "the search goes on behind the parent";
}

TEST_F(Dom, BuildsADocumentThatAnOutsideReaderAccepts)
{
    ASSERT_TRUE(dom.addElem(L"Root", L"v"));
    ASSERT_TRUE(dom.intoElem());
    EXPECT_FALSE(dom.setAttributeData(L"a", L"b")) << "the cursor is on a text node";
    ASSERT_TRUE(dom.addElem(L"Item", foreignText));
    ASSERT_TRUE(dom.findElem(L"Item"));
    ASSERT_TRUE(dom.setAttributeData(L"名前", L"<\"&>"));

    BYTE* bytes = nullptr;
    const int length = dom.getDocBytes(bytes);
    const std::unique_ptr<BYTE[]> owner(bytes);
    writeFile(tempFolder() / "built.xml", std::span<const BYTE>(bytes, length));
    const Outcome read = runTool("xmllint --xpath 'concat(/Root/Item, /Root/Item/@*)' built.xml");
    EXPECT_EQ(read.exitCode, 0) << read.output;
    EXPECT_THAT(read.output, HasSubstr(toUtf8(foreignText) + "<\"&>"));

    EXPECT_THAT(toUtf8(dom.getDocString().GetString()), HasSubstr(toUtf8(foreignText)));
    const std::string compact = toUtf8(dom.getDocStringWithEncodingInfo().GetString());
    EXPECT_THAT(compact, HasSubstr("encoding=\"UTF-8\""));
    EXPECT_THAT(compact, HasSubstr("<Root>v<Item"));
    EXPECT_THAT(compact, HasSubstr(toUtf8(foreignText)));
}

TEST_F(Dom, AnAddedElementEndsItsLevelAndTheSearchGoesOnBehindTheCursor)
{
    ASSERT_TRUE(parse("<r><a/><b/><c/></r>"));
    ASSERT_TRUE(dom.intoElem());
    ASSERT_TRUE(dom.findElem(L"b"));
    ASSERT_TRUE(dom.addElem(L"d", nullptr));
    EXPECT_TRUE(dom.findElem(L"c"));
    EXPECT_TRUE(dom.findElem(L"d"));
    EXPECT_FALSE(dom.findElem(L"a"));

    dom.resetPos();
    EXPECT_TRUE(dom.findElem(L"a"));
    EXPECT_TRUE(dom.outOfElem());
    EXPECT_TRUE(dom.outOfElem()) << "up to the document itself";
    EXPECT_FALSE(dom.outOfElem());
}

TEST_F(Dom, ASecondRootIsRefusedByAnException)
{
    ASSERT_TRUE(dom.addElem(L"Root", nullptr));
    EXPECT_THROW(dom.addElem(L"Other", nullptr), xercesc::DOMException);
}

TEST_F(Dom, KeepsNonLatinPathsAndText)
{
    const auto path = tempFolder() / L"отчёт 報告.xml";
    writeFile(path, "<a>" + toUtf8(foreignText) + "</a>");
    ASSERT_TRUE(dom.parseFile(path.c_str(), FALSE)) << toUtf8(dom.getLastErrorString().GetString());
    EXPECT_STREQ(dom.getData(), foreignText);
}

TEST_F(Dom, AFailedParseLeavesNothingAndTheNextOneWorks)
{
    ASSERT_TRUE(parse("<old>1</old>"));
    EXPECT_FALSE(parse("<a><b></a>"));
    EXPECT_FALSE(dom.getLastErrorString().IsEmpty());
    EXPECT_FALSE(dom.findElem(L"old") || dom.intoElem() || dom.outOfElem());
    EXPECT_FALSE(dom.setAttributeData(L"a", L"b"));
    EXPECT_TRUE(dom.getData().IsEmpty() && dom.getDocString().IsEmpty());

    EXPECT_FALSE(dom.parseFile((tempFolder() / "missing.xml").c_str(), FALSE));
    EXPECT_FALSE(parse(""));

    ASSERT_TRUE(parse("<a>2</a>"));
    EXPECT_STREQ(dom.getData(), L"2");
    EXPECT_TRUE(dom.getLastErrorString().IsEmpty());
}

TEST_F(Dom, ReadsNoOutsideFileUnlessValidating)
{
    writeFile(tempFolder() / "secret.txt", "classified");
    writeFile(tempFolder() / "secret.dtd", R"(<!ELEMENT a ANY><!ATTLIST a b CDATA "classified">)");
    const auto path = tempFolder() / "prying.xml";

    for (const char* document :
         {R"(<!DOCTYPE a [<!ELEMENT a ANY><!ENTITY e SYSTEM "secret.txt">]><a>&e;</a>)",
          R"(<!DOCTYPE a SYSTEM "secret.dtd"><a/>)"}) {
        SCOPED_TRACE(document);
        const auto everythingRead = [&](Int16s validate) {
            dom.parseFile(path.c_str(), validate);
            const CString attribute = dom.getAttributeData(L"b");
            dom.intoElem();
            return toUtf8((attribute + dom.getData() + dom.getDocString()).GetString());
        };
        writeFile(path, document);
        EXPECT_THAT(everythingRead(FALSE), Not(HasSubstr("classified")));
        EXPECT_THAT(everythingRead(TRUE), HasSubstr("classified"));
    }
}

} // namespace
