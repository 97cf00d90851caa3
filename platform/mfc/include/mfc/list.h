#pragma once

#include <mfc/exception.h>
#include <mfc/nodepool.h>

/// A doubly linked list. A position stays valid until its own element is removed. A null
/// position, or an end of an empty list, throws CInvalidArgException*.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
public:
    /// Memory is taken for `blockSize` elements at a time.
    explicit CList(INT_PTR blockSize = 10) : m_pool(blockSize) {}
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    POSITION GetHeadPosition() const { return positionOf(m_head); }
    POSITION GetTailPosition() const { return positionOf(m_tail); }
    TYPE& GetHead() { return GetAt(GetHeadPosition()); }
    const TYPE& GetHead() const { return GetAt(GetHeadPosition()); }
    TYPE& GetAt(POSITION position) { return nodeAt(position).value; }
    const TYPE& GetAt(POSITION position) const { return nodeAt(position).value; }
    void SetAt(POSITION position, ARG_TYPE element) { GetAt(position) = element; }

    /// These return the element at `position` and then move it; null after the last step.
    TYPE& GetNext(POSITION& position) { return step(position, &Node::next); }
    const TYPE& GetNext(POSITION& position) const { return step(position, &Node::next); }
    TYPE& GetPrev(POSITION& position) { return step(position, &Node::previous); }
    const TYPE& GetPrev(POSITION& position) const { return step(position, &Node::previous); }

    POSITION AddHead(ARG_TYPE element) { return link(nullptr, m_head, element); }
    POSITION AddTail(ARG_TYPE element) { return link(m_tail, nullptr, element); }

    /// A null position stands for the head.
    POSITION InsertBefore(POSITION position, ARG_TYPE element)
    {
        return position ? link(nodeAt(position).previous, &nodeAt(position), element)
                        : AddHead(element);
    }

    /// A null position stands for the tail.
    POSITION InsertAfter(POSITION position, ARG_TYPE element)
    {
        return position ? link(&nodeAt(position), nodeAt(position).next, element)
                        : AddTail(element);
    }

    TYPE RemoveHead() { return take(GetHeadPosition()); }
    TYPE RemoveTail() { return take(GetTailPosition()); }

    void RemoveAt(POSITION position)
    {
        Node& node = nodeAt(position);
        (node.previous ? node.previous->next : m_head) = node.next;
        (node.next ? node.next->previous : m_tail) = node.previous;
        m_pool.destroy(&node);
        if (--m_count == 0)
            m_pool.release();
    }

    void RemoveAll()
    {
        while (m_head)
            RemoveAt(GetHeadPosition());
    }

    /// The first equal element behind `after`, or from the head; null if there is none.
    POSITION Find(ARG_TYPE element, POSITION after = nullptr) const
    {
        Node* node = after ? nodeAt(after).next : m_head;
        while (node && !(node->value == element))
            node = node->next;
        return positionOf(node);
    }

private:
    struct Node {
        Node* previous;
        Node* next;
        TYPE value;
    };

    static POSITION positionOf(Node* node) { return reinterpret_cast<POSITION>(node); }

    static Node& nodeAt(POSITION position)
    {
        if (!position)
            AfxThrowInvalidArgException();
        return *reinterpret_cast<Node*>(position);
    }

    static TYPE& step(POSITION& position, Node* Node::*direction)
    {
        Node& node = nodeAt(position);
        position = positionOf(node.*direction);
        return node.value;
    }

    POSITION link(Node* previous, Node* next, ARG_TYPE element)
    {
        Node* node = m_pool.create(previous, next, TYPE(element));
        (previous ? previous->next : m_head) = node;
        (next ? next->previous : m_tail) = node;
        ++m_count;
        return positionOf(node);
    }

    TYPE take(POSITION position)
    {
        TYPE element = std::move(GetAt(position));
        RemoveAt(position);
        return element;
    }

    afx::detail::NodePool<Node> m_pool;
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
};
