#pragma once

#include <afxcmn.h>

namespace ZtLib300 {

/// The node after `node` in a walk that takes each node before its children. The walk ends, with
/// null, on leaving the descendants of `within`; for a null `within` it covers the whole tree.
inline HTREEITEM nextInPreorder(const CTreeCtrl& tree, HTREEITEM node, HTREEITEM within = nullptr)
{
    if (const HTREEITEM child = tree.GetChildItem(node))
        return child;
    for (; node && node != within; node = tree.GetParentItem(node)) {
        if (const HTREEITEM sibling = tree.GetNextSiblingItem(node))
            return sibling;
    }
    return nullptr;
}

} // namespace ZtLib300
