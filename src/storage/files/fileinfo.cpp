#include <ztlib/ztfileutil.h>

#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

constexpr DWORD carriedAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

/// The result after a security call has failed. A file system without security refuses nothing.
ZtReturn securityFailure()
{
    const DWORD error = ::GetLastError();
    if (error == ERROR_SUCCESS || error == ERROR_CALL_NOT_IMPLEMENTED)
        return ZtRNoError;
    return ZT_ERROR(FEAccessDenied);
}

} // namespace

ZtReturn ZtFileInfo::getInfo(const wchar_t* path)
{
    ZT_RETURN_IF_ERROR(getAttributes(path));
    return getSecurityInfo(path);
}

ZtReturn ZtFileInfo::setInfo(const wchar_t* path)
{
    ZT_RETURN_IF_ERROR(setAttributes(path));
    return setSecurityInfo(path);
}

ZtReturn ZtFileInfo::getAttributes(const wchar_t* path)
{
    m_attributes = ::GetFileAttributesW(path);
    return m_attributes == INVALID_FILE_ATTRIBUTES ? ZT_ERROR(FEFileNotFound) : ZtRNoError;
}

ZtReturn ZtFileInfo::getSecurityInfo(const wchar_t* path)
{
    m_securityDescriptor.clear();
    DWORD size = 0;
    if (!::GetFileSecurityW(path, DACL_SECURITY_INFORMATION, nullptr, 0, &size) &&
        ::GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return securityFailure();
    if (size == 0)
        return ZT_ERROR(FEAccessDenied);

    return catchAsReturn([&]() -> ZtReturn {
        std::vector<BYTE> descriptor(size);
        if (!::GetFileSecurityW(path, DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
            return securityFailure();
        m_securityDescriptor = std::move(descriptor);
        return ZtRNoError;
    });
}

ZtReturn ZtFileInfo::setAttributes(const wchar_t* path)
{
    if (m_attributes == INVALID_FILE_ATTRIBUTES)
        return ZtRNoError;
    const DWORD present = ::GetFileAttributesW(path);
    if (present == INVALID_FILE_ATTRIBUTES)
        return ZT_ERROR(FEFileNotFound);

    const DWORD wanted = (present & ~carriedAttributes) | (m_attributes & carriedAttributes);
    return ::SetFileAttributesW(path, wanted) ? ZtRNoError : ZT_ERROR(FEAccessDenied);
}

ZtReturn ZtFileInfo::setSecurityInfo(const wchar_t* path)
{
    if (m_securityDescriptor.empty() ||
        ::SetFileSecurityW(path, DACL_SECURITY_INFORMATION, m_securityDescriptor.data()))
        return ZtRNoError;
    return securityFailure();
}

} // namespace ZtLib300
