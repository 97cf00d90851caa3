#pragma once

#include <mfc/base.h>

#include <new>
#include <utility>

namespace afx::detail {

/// The memory of a list's or map's nodes, taken from the heap a block of nodes at a time.
template <class Node>
class NodePool {
public:
    explicit NodePool(INT_PTR blockSize) : m_blockSize(blockSize > 0 ? blockSize : 1) {}
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() { release(); }

    template <class... Arguments>
    Node* create(Arguments&&... arguments)
    {
        if (!m_free)
            addBlock();

        // The slot stays on the free list until the node's constructor has succeeded.
        Slot* slot = m_free;
        Slot* next = slot->next;
        try {
            Node* node = new (slot->node) Node{std::forward<Arguments>(arguments)...};
            m_free = next;
            return node;
        } catch (...) {
            slot->next = next;
            throw;
        }
    }

    void destroy(Node* node)
    {
        node->~Node();
        m_free = new (node) Slot{m_free};
    }

    /// Returns the blocks to the heap. No node may be left.
    void release()
    {
        while (m_blocks)
            delete[] std::exchange(m_blocks, m_blocks->next);
        m_free = nullptr;
    }

private:
    union Slot {
        Slot* next;
        alignas(Node) unsigned char node[sizeof(Node)];
    };

    // The first slot of a block links the blocks.
    void addBlock()
    {
        Slot* block = new Slot[m_blockSize + 1];
        block->next = std::exchange(m_blocks, block);
        for (INT_PTR i = m_blockSize; i > 0; --i)
            block[i].next = std::exchange(m_free, &block[i]);
    }

    INT_PTR m_blockSize;
    Slot* m_blocks = nullptr;
    Slot* m_free = nullptr;
};

} // namespace afx::detail
