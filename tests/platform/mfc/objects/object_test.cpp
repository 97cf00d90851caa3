/*
 * Checks run-time class records and exceptions. Three small classes give records of different
 * abilities, which are then asked for kind, creation and lookup by name, also across a library
 * that comes and goes. The exception tests cover the throw from a failed new, the message texts
 * and the mapping to system codes.
 */
#include <afx.h>

#include "support/memory.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <memory>

using zttest::FailingAllocation;
using zttest::thrownBy;

namespace {

class Shape : public CObject {
    DECLARE_DYNAMIC(Shape)
};

class Circle : public Shape {
    DECLARE_SERIAL(Circle)
};

// Derives from Circle in C++, but its record below names Shape as the base. The two disagree on
// purpose: IsKindOf and DYNAMIC_DOWNCAST follow the record, so a Ring is no Circle to them.
class Ring : public Circle {
    DECLARE_DYNCREATE(Ring)
};

IMPLEMENT_DYNAMIC(Shape, CObject)
IMPLEMENT_SERIAL(Circle, Shape, 0)
IMPLEMENT_DYNCREATE(Ring, Shape)

std::wstring messageOf(const CException& exception, UINT size = 200)
{
    // Starts with other text so that an exception without a message must clear the buffer to pass.
    // The size must not exceed these 200 characters.
    wchar_t text[200] = L"stale";
    exception.GetErrorMessage(text, size);
    return text;
}

TEST(RuntimeClass, KindsFollowTheRecordsAndNotTheCompiler)
{
    const Ring ring;
    EXPECT_TRUE(ring.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_EQ(DYNAMIC_DOWNCAST(Shape, &ring), &ring);
    EXPECT_EQ(DYNAMIC_DOWNCAST(Circle, &ring), nullptr);
    EXPECT_EQ(DYNAMIC_DOWNCAST(Circle, nullptr), nullptr);

    EXPECT_TRUE(Circle().IsSerializable());
    EXPECT_FALSE(ring.IsSerializable());
}

TEST(RuntimeClass, CreatesOnlyWhatIsCreatableAndFitsInMemory)
{
    const std::unique_ptr<CObject> made(CRuntimeClass::FromName(L"Ring")->CreateObject());
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(Ring));
    EXPECT_EQ(RUNTIME_CLASS(Shape)->CreateObject(), nullptr);

    // Set up after made exists, so the failure hits only the next creation, which must return null
    // and not throw.
    const auto failing = FailingAllocation::after(0);
    EXPECT_EQ(RUNTIME_CLASS(Ring)->CreateObject(), nullptr);
}

TEST(RuntimeClass, IsFoundByNameExactlyWhileItsLibraryIsLoaded)
{
    // The second visit shows that unloading removed the class from the search and that loading
    // again puts it back.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(CRuntimeClass::FromName("VisitingClass"), nullptr);
        EXPECT_EQ(CRuntimeClass::FromName("Circle"), RUNTIME_CLASS(Circle));

        const win::UniqueModule library(LoadLibraryW(L"visiting_class.dll"));
        const CRuntimeClass* visitor = CRuntimeClass::FromName("VisitingClass");
        ASSERT_NE(visitor, nullptr);
        // Declared after library so that the object is deleted while the code of its destructor is
        // still loaded.
        const std::unique_ptr<CObject> made(visitor->CreateObject());
        EXPECT_TRUE(made->IsKindOf(visitor));
    }
}

TEST(Exceptions, AFailedNewThrowsTheMemoryExceptionInAnyModule)
{
    const win::UniqueModule library(LoadLibraryW(L"visiting_class.dll"));
    const auto allocateBytes = win::procAddress<void* (*)(size_t)>(library.get(), "allocateBytes");
    constexpr size_t tooMuch = size_t{1} << 60;

    // Twice, since the first Delete must leave the exception fit to be thrown again.
    EXPECT_EQ(thrownBy([&] { allocateBytes(tooMuch); }), "CMemoryException");
    EXPECT_EQ(thrownBy([&] { allocateBytes(tooMuch); }), "CMemoryException");
    // The nothrow form must still report failure by null, though plain new now throws.
    EXPECT_EQ(::operator new(tooMuch, std::nothrow), nullptr);
}

TEST(Exceptions, DescribeThemselvesWithinTheBuffer)
{
    const CFileException missing(CFileException::fileNotFound, -1, L"a.rpt");
    EXPECT_EQ(messageOf(missing), L"The file a.rpt does not exist.");
    // The size counts the terminator, so 4 leaves room for three letters.
    EXPECT_EQ(messageOf(missing, 4), L"The");
    EXPECT_EQ(messageOf(CFileException(99)), L"The file (no name) could not be used.");
    EXPECT_EQ(messageOf(CArchiveException(CArchiveException::badIndex, L"b")),
              L"The file b is damaged.");
    EXPECT_EQ(messageOf(CMemoryException()), L"There is not enough memory.");
    EXPECT_EQ(messageOf(CException()), L"");

    COleException denied;
    denied.m_sc = HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
    // The system's text depends on the language of Windows, so only its length is checked.
    EXPECT_EQ(messageOf(denied, 4).size(), 3u);
}

TEST(Exceptions, MapToAndFromSystemCodes)
{
    try {
        CFileException::ThrowOsError(ERROR_SHARING_VIOLATION, L"held");
        ADD_FAILURE() << "nothing was thrown";
    } catch (CFileException* exception) {
        EXPECT_EQ(exception->m_cause, CFileException::sharingViolation);
        EXPECT_EQ(exception->m_lOsError, ERROR_SHARING_VIOLATION);
        // A file exception has no code of its own here, unlike the memory and OLE exceptions
        // below.
        EXPECT_EQ(COleException::Process(exception), E_UNEXPECTED);
        exception->Delete();
    }

    const CMemoryException memory;
    COleException ole;
    ole.m_sc = STG_E_MEDIUMFULL;
    EXPECT_EQ(COleException::Process(&memory), E_OUTOFMEMORY);
    EXPECT_EQ(COleException::Process(&ole), STG_E_MEDIUMFULL);
}

} // namespace
