#include <mfc/msgmap.h>

namespace {

constexpr UINT FirstRegisteredMessage = 0xC000;

bool takes(const afx::detail::MessageKey& key, UINT message, WORD code, UINT id)
{
    if (key.registered)
        return message >= FirstRegisteredMessage && message == *key.registered;
    return message == key.message && code == key.code && id >= key.firstId && id <= key.lastId;
}

} // namespace

AFX_MSGMAP::AFX_MSGMAP(const AFX_MSGMAP* base, std::span<const AFX_MSGMAP_ENTRY> entries)
    : m_base(base), m_entries(entries)
{
    for (const AFX_MSGMAP_ENTRY& entry : entries) {
        if (entry.key.registered)
            m_filter.set();
        else
            m_filter.set(entry.key.message % FilterSize);
    }
}

const AFX_MSGMAP_ENTRY* AFX_MSGMAP::find(UINT message, WORD code, UINT id) const noexcept
{
    for (const AFX_MSGMAP* map = this; map; map = map->m_base) {
        if (!map->m_filter[message % FilterSize])
            continue;
        for (const AFX_MSGMAP_ENTRY& entry : map->m_entries) {
            if (takes(entry.key, message, code, id))
                return &entry;
        }
    }
    return nullptr;
}
