#pragma once

#include "support/files.h"

#include <win/com.h>

#include <algorithm>
#include <cstdint>

namespace zttest {

/// An IStream in memory that misbehaves on request. Make one with win::makeCom.
class FakeStream : public win::ComObject<IStream> {
public:
    explicit FakeStream(Bytes content = {}) : bytes(std::move(content)) {}

    Bytes bytes;
    size_t position = 0;
    int commits = 0;

    /// Writes stop at this length, and report success with a short count.
    size_t capacity = SIZE_MAX;
    /// No read delivers more than this.
    size_t readLimit = SIZE_MAX;
    /// What a read returns when it reaches the end before its count.
    HRESULT endOfData = S_OK;
    /// This many calls succeed, and all later ones give `failure`.
    size_t callsUntilFailure = SIZE_MAX;
    HRESULT failure = STG_E_WRITEFAULT;
    /// Whether a call has been failed. A loop over `callsUntilFailure` ends when none was.
    bool hasFailed = false;

    STDMETHODIMP Read(void* buffer, ULONG count, ULONG* bytesRead) override
    {
        if (fails())
            return failure;
        const size_t start = std::min(position, bytes.size());
        const size_t n = std::min({size_t{count}, bytes.size() - start, readLimit});
        std::copy_n(bytes.begin() + start, n, static_cast<BYTE*>(buffer));
        position += n;
        if (bytesRead)
            *bytesRead = static_cast<ULONG>(n);
        return n < count && position >= bytes.size() ? endOfData : S_OK;
    }

    STDMETHODIMP Write(const void* buffer, ULONG count, ULONG* written) override
    {
        if (fails())
            return failure;
        const size_t n = std::min<size_t>(count, capacity - std::min(position, capacity));
        if (n > 0) {
            bytes.resize(std::max(bytes.size(), position + n));
            std::copy_n(static_cast<const BYTE*>(buffer), n, bytes.begin() + position);
        }
        position += n;
        if (written)
            *written = static_cast<ULONG>(n);
        return S_OK;
    }

    STDMETHODIMP Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* reached) override
    {
        if (fails())
            return failure;
        const size_t origins[] = {0, position, bytes.size()};
        const LONGLONG target = static_cast<LONGLONG>(origins[origin]) + move.QuadPart;
        if (target < 0)
            return STG_E_INVALIDFUNCTION;
        position = static_cast<size_t>(target);
        if (reached)
            reached->QuadPart = position;
        return S_OK;
    }

    STDMETHODIMP SetSize(ULARGE_INTEGER size) override
    {
        if (fails())
            return failure;
        if (size.QuadPart > capacity)
            return STG_E_MEDIUMFULL;
        bytes.resize(size.QuadPart);
        return S_OK;
    }

    STDMETHODIMP Commit(DWORD) override
    {
        if (fails())
            return failure;
        ++commits;
        return S_OK;
    }

    STDMETHODIMP Stat(STATSTG* status, DWORD) override
    {
        if (fails())
            return failure;
        *status = {.type = STGTY_STREAM, .cbSize = {.QuadPart = bytes.size()}};
        return S_OK;
    }

    STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP Revert() override { return E_NOTIMPL; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Clone(IStream**) override { return E_NOTIMPL; }

private:
    bool fails()
    {
        if (callsUntilFailure == 0)
            return hasFailed = true;
        --callsUntilFailure;
        return false;
    }
};

} // namespace zttest
