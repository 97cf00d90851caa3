#include <ztlib/ztarchive.h>

#include <ztlib/ztfilebase.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztstring.h>

namespace ZtLib300 {

namespace {

/// Both stop at the first value that fails.
template <class... Values>
ZtReturn storeValues(CArchive& archive, const Values&... values)
{
    ZT_ASSERT(archive.IsStoring());
    return catchAsReturn([&] { (archive << ... << values); });
}

template <class... Values>
ZtReturn loadValues(CArchive& archive, Values&... values)
{
    ZT_ASSERT(archive.IsLoading());
    return catchAsReturn([&] { (archive >> ... >> values); });
}

} // namespace

ZtArchive::ZtArchive(ZtFileBase* file, UINT mode, int bufferSize, void* buffer)
    : CArchive(file->getCFilePtr(), mode, bufferSize, buffer)
{
}

ZtReturn ZtArchive::store(BYTE value)
{
    return storeValues(*this, value);
}

ZtReturn ZtArchive::store(char value)
{
    return storeValues(*this, value);
}

ZtReturn ZtArchive::store(WORD value)
{
    return storeValues(*this, value);
}

ZtReturn ZtArchive::store(short value)
{
    return storeValues(*this, value);
}

ZtReturn ZtArchive::store(long value)
{
    return storeValues(*this, value);
}

ZtReturn ZtArchive::store(DWORD value)
{
    return storeValues(*this, value);
}

ZtReturn ZtArchive::store(float value)
{
    return storeValues(*this, value);
}

ZtReturn ZtArchive::store(double value)
{
    return storeValues(*this, value);
}

ZtReturn ZtArchive::store(signed char value)
{
    return store(static_cast<char>(value));
}

ZtReturn ZtArchive::store(const CString& text)
{
    return storeValues(*this, text);
}

ZtReturn ZtArchive::store(BSTR bstr)
{
    const short isNull = bstr == nullptr;
    ZT_RETURN_IF_ERROR(store(isNull));
    if (isNull)
        return ZtRNoError;
    ZtString text;
    return text.setFromBSTR(bstr) ? store(text) : ZtRMemoryFull;
}

ZtReturn ZtArchive::store(TwipPoint point)
{
    return storeValues(*this, point.x, point.y);
}

ZtReturn ZtArchive::store(TwipSize size)
{
    return storeValues(*this, size.cx, size.cy);
}

ZtReturn ZtArchive::store(const TwipRect& rect)
{
    return storeValues(*this, rect.left, rect.top, rect.right, rect.bottom);
}

ZtReturn ZtArchive::storeEnum(int e)
{
    ZT_ASSERT(e <= MaxInt16s && e >= MinInt16s);
    return store(static_cast<short>(e));
}

ZtReturn ZtArchive::storeObject(const CObject* object)
{
    return storeValues(*this, object);
}

ZtReturn ZtArchive::storeClass(const CRuntimeClass* runtimeClass)
{
    ZT_ASSERT(IsStoring());
    if (!runtimeClass)
        return ZtRProgrammingError;
    return catchAsReturn([&] { runtimeClass->Store(*this); });
}

ZtReturn ZtArchive::load(BYTE& value)
{
    return loadValues(*this, value);
}

ZtReturn ZtArchive::load(char& value)
{
    return loadValues(*this, value);
}

ZtReturn ZtArchive::load(WORD& value)
{
    return loadValues(*this, value);
}

ZtReturn ZtArchive::load(short& value)
{
    return loadValues(*this, value);
}

ZtReturn ZtArchive::load(long& value)
{
    return loadValues(*this, value);
}

ZtReturn ZtArchive::load(DWORD& value)
{
    return loadValues(*this, value);
}

ZtReturn ZtArchive::load(float& value)
{
    return loadValues(*this, value);
}

ZtReturn ZtArchive::load(double& value)
{
    return loadValues(*this, value);
}

ZtReturn ZtArchive::load(signed char& value)
{
    return load(reinterpret_cast<char&>(value));
}

ZtReturn ZtArchive::load(CString& text)
{
    return loadValues(*this, text);
}

ZtReturn ZtArchive::load(BSTR& bstr)
{
    ZT_ASSERT(bstr == NULL);
    short isNull = FALSE;
    ZT_RETURN_IF_ERROR(load(isNull));
    if (isNull)
        return ZtRNoError;
    ZtString text;
    ZT_RETURN_IF_ERROR(load(text));
    return text.copyToBSTR(&bstr) ? ZtRNoError : ZtRMemoryFull;
}

ZtReturn ZtArchive::load(TwipPoint& point)
{
    return loadValues(*this, point.x, point.y);
}

ZtReturn ZtArchive::load(TwipSize& size)
{
    return loadValues(*this, size.cx, size.cy);
}

ZtReturn ZtArchive::load(TwipRect& rect)
{
    return loadValues(*this, rect.left, rect.top, rect.right, rect.bottom);
}

ZtReturn ZtArchive::loadEnum(int& e)
{
    short value = 0;
    ZT_RETURN_IF_ERROR(load(value));
    e = value;
    return ZtRNoError;
}

ZtReturn ZtArchive::loadObject(CObject*& object, const CRuntimeClass* expected)
{
    ZT_ASSERT(IsLoading());
    return catchAsReturn([&] { object = ReadObject(expected); });
}

ZtReturn ZtArchive::loadClass(CRuntimeClass*& runtimeClass)
{
    ZT_ASSERT(IsLoading());
    UINT schema = 0;
    return catchAsReturn([&] { runtimeClass = CRuntimeClass::Load(*this, &schema); });
}

} // namespace ZtLib300
