#pragma once

#include <mfc/exception.h>
#include <mfc/nodepool.h>

#include <type_traits>
#include <vector>

namespace afx::detail {

AFX_API UINT hashText(LPCWSTR text) noexcept;
/// The least prime that is not below `minimum`.
AFX_API UINT bucketCountFor(UINT minimum) noexcept;

} // namespace afx::detail

/// The hash of a text, number or pointer. Specialise it for other kinds of key.
template <class ARG_KEY>
UINT HashKey(ARG_KEY key)
{
    if constexpr (std::is_convertible_v<ARG_KEY, LPCWSTR>) {
        return afx::detail::hashText(key);
    } else if constexpr (std::is_pointer_v<std::remove_cvref_t<ARG_KEY>>) {
        return HashKey(reinterpret_cast<UINT_PTR>(key));
    } else {
        const auto bits = static_cast<ULONGLONG>(key);
        return static_cast<UINT>(bits ^ (bits >> 32));
    }
}

#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(INT_PTR{-1}))

/// A hash map whose table grows with it. Values never move while their keys are in the map.
/// During a walk, associations already visited may be removed, but none may be added.
/// A failed allocation throws CMemoryException* and changes nothing.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
public:
    /// Memory is taken for `blockSize` associations at a time.
    explicit CMap(INT_PTR blockSize = 10) : m_pool(blockSize) {}
    ~CMap() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    /// On FALSE `value` is unchanged.
    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        const Node* node = find(key, HashKey<ARG_KEY>(key));
        if (node)
            value = node->value;
        return node != nullptr;
    }

    /// Adds an absent key with a zero or default-constructed value.
    VALUE& operator[](ARG_KEY key)
    {
        const UINT hash = HashKey<ARG_KEY>(key);
        if (Node* node = find(key, hash))
            return node->value;

        if (static_cast<size_t>(m_count) >= m_buckets.size())
            grow();
        Node*& first = m_buckets[bucketOf(hash)];
        first = m_pool.create(first, hash, KEY(key), VALUE());
        ++m_count;
        return first->value;
    }

    void SetAt(ARG_KEY key, ARG_VALUE value)
    {
        VALUE copy(value);
        (*this)[key] = std::move(copy);
    }

    BOOL RemoveKey(ARG_KEY key)
    {
        const UINT hash = HashKey<ARG_KEY>(key);
        Node* node = find(key, hash);
        if (!node)
            return FALSE;

        Node** link = &m_buckets[bucketOf(hash)];
        while (*link != node)
            link = &(*link)->next;
        *link = node->next;
        m_pool.destroy(node);
        if (--m_count == 0)
            RemoveAll();
        return TRUE;
    }

    void RemoveAll()
    {
        for (Node* node : std::exchange(m_buckets, {})) {
            while (node)
                m_pool.destroy(std::exchange(node, node->next));
        }
        m_pool.release();
        m_count = 0;
    }

    /// Null for an empty map.
    POSITION GetStartPosition() const { return IsEmpty() ? nullptr : BEFORE_START_POSITION; }

    /// Gives the association at `position` and moves on; null after the last. A null position
    /// throws CInvalidArgException*.
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const
    {
        Node* node =
            position == BEFORE_START_POSITION ? firstFrom(0) : reinterpret_cast<Node*>(position);
        if (!node)
            AfxThrowInvalidArgException();

        key = node->key;
        value = node->value;
        position = reinterpret_cast<POSITION>(node->next ? node->next
                                                         : firstFrom(bucketOf(node->hash) + 1));
    }

private:
    struct Node {
        Node* next;
        UINT hash;
        KEY key;
        VALUE value;
    };

    UINT bucketOf(UINT hash) const { return hash % static_cast<UINT>(m_buckets.size()); }

    Node* find(ARG_KEY key, UINT hash) const
    {
        Node* node = m_buckets.empty() ? nullptr : m_buckets[bucketOf(hash)];
        while (node && !(node->hash == hash && node->key == key))
            node = node->next;
        return node;
    }

    Node* firstFrom(size_t bucket) const
    {
        while (bucket < m_buckets.size() && !m_buckets[bucket])
            ++bucket;
        return bucket < m_buckets.size() ? m_buckets[bucket] : nullptr;
    }

    void grow()
    {
        constexpr UINT firstBucketCount = 17;
        const UINT wanted = m_count == 0 ? firstBucketCount : static_cast<UINT>(m_count) * 2;
        std::vector<Node*> larger(afx::detail::bucketCountFor(wanted));

        for (Node* rest : std::exchange(m_buckets, std::move(larger))) {
            while (rest) {
                Node* node = std::exchange(rest, rest->next);
                node->next = std::exchange(m_buckets[bucketOf(node->hash)], node);
            }
        }
    }

    afx::detail::NodePool<Node> m_pool;
    std::vector<Node*> m_buckets;
    INT_PTR m_count = 0;
};
