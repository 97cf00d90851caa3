/*
 * Checks the rules for object names: which are accepted, how defaults are numbered, what copying
 * does and how a bad name is repaired. A Field passes its manager, root and kind to the base class
 * through virtual getters, and the manager finds objects by name regardless of case. The fixture
 * keeps one manager and the fields registered with it, so each test sees clashes only among its
 * own fields.
 */
#include <ztlib/ztobjectname.h>

#include <ztlib/ztcodes.h>

#include <gtest/gtest.h>

#include <deque>

using namespace ZtLib300;

namespace {

struct Field : ZtObjectName {
    explicit Field(ZtObjectNameManager* owner, Int16u counter = 0) : names(owner), kind(counter) {}

    using ZtObjectName::fixName;

    ZtObjectNameManager* getNameManager() override { return names; }
    ZtString getDefaultNameRoot() override { return L"Field"; }
    Int16u getDefaultNameKind() override { return kind; }

    ZtObjectNameManager* names;
    Int16u kind;
};

class ObjectName : public testing::Test {
protected:
    Field& named(const ZtString& name)
    {
        EXPECT_TRUE(fields.emplace_back(&names).setName(name));
        return fields.back();
    }

    // The fields hold a pointer to this manager, and declaring it first lets it outlive them.
    ZtObjectNameManager names;
    // A deque leaves references to its other elements valid when one is added or removed at the
    // end, which the references returned by named rely on.
    std::deque<Field> fields;
};

TEST_F(ObjectName, MustBeAnIdentifierThatNoOtherHoldsInAnyCase)
{
    Field& total = named(L"Größe");
    Field& other = named(L"Net_2");
    for (const wchar_t* refused : {L"2Net", L"_Net", L"Net Sales", L"", L"GRÖßE"})
        EXPECT_FALSE(other.setName(refused)) << refused;
    EXPECT_EQ(names.lookupNamedObject(L"NET_2"), &other);

    // The same spelling was refused for the other field, but the holder may change the case of its
    // own name.
    EXPECT_TRUE(total.setName(L"GRÖßE"));
    EXPECT_TRUE(total.isNamed(L"größe"));
    // The argument points into the name being replaced, one character in, so setName must cope
    // with a source that it is about to overwrite.
    EXPECT_TRUE(total.setName(total.getName() + 1));
    EXPECT_EQ(names.lookupNamedObject(L"größe"), nullptr);

    total.clearName();
    // This destroys the field behind other, and its name has to leave the manager with it.
    fields.pop_back();
    EXPECT_EQ(names.lookupNamedObject(L"röße"), nullptr);
    EXPECT_EQ(names.lookupNamedObject(L"Net_2"), nullptr);
}

TEST_F(ObjectName, DefaultsTakeTheLowestFreeNumberOrTheNextOfTheirKind)
{
    named(L"field2");
    // Each temporary is gone before the next is made, yet the numbers go on, because a kind other
    // than 0 has a running counter. It gives 1, skips 2 as field2 holds it, then gives 3 and 4.
    // Kind 0 below looks for the lowest free number instead and gets 1 again.
    for (const wchar_t* expected : {L"Field1", L"Field3", L"Field4"})
        EXPECT_STREQ(Field(&names, 5).getName(), expected);

    Field first(&names);
    EXPECT_STREQ(first.getName(), L"Field1");
    EXPECT_STREQ(Field(&names).getName(), L"Field3");
    EXPECT_EQ(names.getSerialNumber(5), 5u);
}

TEST_F(ObjectName, WithoutAManagerANameIsKeptButNoneIsMadeUp)
{
    Field alone(nullptr);
    EXPECT_STREQ(alone.getName(), L"");
    EXPECT_TRUE(alone.setName(L"Total"));
    EXPECT_STREQ(alone.getName(), L"Total");
}

TEST_F(ObjectName, ACopyNeverDisturbsTheOriginal)
{
    Field& total = named(L"Total");
    // Braces make this a temporary copy that dies at once; in parentheses the line would declare a
    // variable named total.
    Field{total};
    Field renamed(total);
    EXPECT_FALSE(names.registerNamedObject(&renamed));
    EXPECT_TRUE(renamed.setName(L"Sum"));

    renamed = total;
    total = std::as_const(total);
    EXPECT_EQ(names.lookupNamedObject(L"Sum"), nullptr);
    EXPECT_EQ(names.lookupNamedObject(L"Total"), &total);
}

TEST_F(ObjectName, IsRepairedWithUnderscoresAndUpTo99Suffixes)
{
    Field field(&names);
    const auto repaired = [&](ZtString name) {
        // fixName edits the string in place, so the result is taken before the name is read back.
        const ZtReturn result = field.fixName(name);
        return std::pair(result, std::wstring(name));
    };
    using Outcome = decltype(repaired(L""));

    named(L"Net_Sales");
    EXPECT_EQ(repaired(L"1 x"), Outcome(0, L"1_x"));
    EXPECT_EQ(repaired(L"Net Sales"), Outcome(0, L"Net_Sales1"));
    EXPECT_EQ(repaired(L""), Outcome(ZtRProgrammingError, L""));

    // With the plain name and all suffixes from 1 to 99 taken, the repair gives up and leaves the
    // last one it tried in the string.
    for (int suffix = 1; suffix <= 99; ++suffix)
        named((L"Net_Sales" + std::to_wstring(suffix)).c_str());
    EXPECT_EQ(repaired(L"Net Sales"), Outcome(ZtRProgrammingError, L"Net_Sales99"));
}

} // namespace
