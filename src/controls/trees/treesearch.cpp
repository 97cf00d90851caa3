// ZtTreeCtrl: positions, paths, searches and the expand state.
#include <ztlib/zttreectrl.h>

#include "controls/trees/treewalk.h"

#include <kelvane/kelvane.h>
#include <ztlib/ztarray.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsystem.h>

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ZtLib300 {

namespace {

// Paths run from the node up to its root: node c below b below a has the path c.b.a.
constexpr NCHAR pathSeparator = _N('.');

// Compares labels with the search text without regard to case. Whole labels are collated in the
// product's locale; a partial search looks for the text anywhere in the label, with both sides in
// upper case.
class LabelMatcher {
public:
    LabelMatcher(const ZtString& text, bool partial) : m_text(text), m_partial(partial)
    {
        if (partial)
            m_text.makeUpper();
    }

    bool matches(ZtString label) const
    {
        // Leading blanks of the label are ignored, but those of the search text count.
        label.trimLeft();
        if (label.GetLength() < m_text.GetLength())
            return false;
        if (!m_partial)
            return label.CollateNoCase(m_text, m_locale) == 0;
        label.makeUpper();
        return wcsstr(label, m_text) != nullptr;
    }

private:
    ZtString m_text;
    bool m_partial;
    LCID m_locale = GetProductLocale();
};

/// Calls `visit(node, path)` for each node that has or claims children, parents first. The visit
/// may add the node's children.
template <class Visit>
void forEachBranch(const ZtTreeCtrl& tree, Visit visit)
{
    struct Level {
        HTREEITEM next;
        /// What follows a label of this level in its path.
        std::wstring pathTail;
    };

    // An explicit stack replaces recursion. Each level remembers its next sibling, and a null one
    // means the level is finished and is popped.
    std::vector<Level> levels{{tree.getRoot(), {}}};
    while (!levels.empty()) {
        const HTREEITEM node = levels.back().next;
        if (!node) {
            levels.pop_back();
            continue;
        }
        if (!tree.hasChildren(node) && !tree.ItemHasChildren(node)) {
            levels.back().next = tree.getNextSibling(node);
            continue;
        }

        const std::wstring path = tree.getLabel(node).getNativeString() + levels.back().pathTail;
        visit(node, path);
        // Stored before the push, which may move the vector's elements. The first child is read
        // only after the visit, so children added by it are walked too.
        levels.back().next = tree.getNextSibling(node);
        // For node b below a, path is b.a and the children get the tail .b.a, so child c becomes
        // c.b.a.
        levels.push_back({tree.getChild(node), pathSeparator + path});
    }
}

} // namespace

// Positions count from 0 in the order of nextInPreorder(), collapsed branches included. A node
// that is not found gives -1.
int ZtTreeCtrl::getIndex(HTREEITEM node) const
{
    int index = 0;
    for (HTREEITEM item = getRoot(); item; item = nextInPreorder(*this, item), ++index) {
        if (item == node)
            return index;
    }
    return -1;
}

// Inverse of getIndex(); a negative index or one past the last node gives null.
HTREEITEM ZtTreeCtrl::getNodeByIndex(int index) const
{
    HTREEITEM node = index < 0 ? nullptr : getRoot();
    for (; node && index > 0; --index)
        node = nextInPreorder(*this, node);
    return node;
}

ZtString ZtTreeCtrl::getNodePath(HTREEITEM givenNode) const
{
    ZT_ASSERT(givenNode != NULL);
    ZtString path;
    for (HTREEITEM node = givenNode; node; node = getParent(node)) {
        if (node != givenNode)
            path += pathSeparator;
        path += getLabel(node);
    }
    return path;
}

// Consumes the path from its right end, since the root label stands last: c.b.a looks for a among
// the top nodes, then b among its children, then c. The comparison is exact, and the first sibling
// with a matching label is followed without trying later ones.
HTREEITEM ZtTreeCtrl::getNodeByPath(const ZtString& path) const
{
    std::wstring_view rest = path.getNativeString();
    HTREEITEM node = getRoot();
    while (true) {
        const size_t separator = rest.rfind(pathSeparator);
        // A separator at the very start does not split, so the remainder is taken as one label,
        // dot included.
        const bool isLast = separator == rest.npos || separator == 0;
        const std::wstring_view label = isLast ? rest : rest.substr(separator + 1);
        // Reached for an empty path and for one that ends in a separator.
        if (label.empty())
            return nullptr;

        while (node && getLabel(node).getNativeString() != label)
            node = getNextSibling(node);
        if (!node || isLast)
            return node;

        node = getChild(node);
        rest = rest.substr(0, separator);
    }
}

HTREEITEM ZtTreeCtrl::search(const ZtString& text, HTREEITEM start, HTREEITEM within, bool partial,
                             bool loadChildren)
{
    const LabelMatcher matcher(text, partial);
    for (HTREEITEM node = start; node; node = nextInPreorder(*this, node, within)) {
        if (matcher.matches(getLabel(node)))
            return node;
        // Must come before the step to the next node, so that children added now are searched as
        // well. The owner's answer is ignored.
        if (loadChildren && childNodeNotAdded(node))
            onItemExpanding(node, TRUE);
    }
    return nullptr;
}

HTREEITEM ZtTreeCtrl::searchTree(const ZtString& text, Int16s partial, Int16s loadChildren)
{
    return searchTreeFromNode(text, getRoot(), partial, loadChildren);
}

HTREEITEM ZtTreeCtrl::searchTreeFromNode(const ZtString& text, HTREEITEM node, Int16s partial,
                                         Int16s loadChildren)
{
    return search(text, node, nullptr, partial, loadChildren);
}

// Passing the node as the limit too keeps the search inside its branch, whereas
// searchTreeFromNode() goes on through the nodes after it.
HTREEITEM ZtTreeCtrl::searchSubTree(const ZtString& text, HTREEITEM node, Int16s partial,
                                    Int16s loadChildren)
{
    return search(text, node, node, partial, loadChildren);
}

// Looks at direct children only, or at the top nodes for TVI_ROOT. A locale of 0 stands for the
// tree's own.
HTREEITEM ZtTreeCtrl::searchChildNode(const ZtString& text, LCID locale, HTREEITEM parent,
                                      Int16s needChildren) const
{
    const LCID comparedIn = locale != 0 ? locale : GetLocaleID();
    HTREEITEM node = parent == TVI_ROOT ? getRoot() : getChild(parent);
    for (; node; node = getNextSibling(node)) {
        if (getLabel(node).CollateNoCase(text, comparedIn) == 0 &&
            (!needChildren || hasChildren(node)))
            break;
    }
    return node;
}

void ZtTreeCtrl::getExpandState(ZtStringArray& paths) const
{
    paths.removeAll();
    std::unordered_set<std::wstring> recorded;
    forEachBranch(*this, [&](HTREEITEM node, const std::wstring& path) {
        // Siblings with equal labels share a path, which is recorded once.
        if (isExpanded(node) && hasChildren(node) && recorded.insert(path).second)
            paths.add(ZtString(path.c_str()));
    });
}

void ZtTreeCtrl::setExpandState(const ZtStringArray& paths)
{
    const int count = static_cast<int>(paths.size());
    // An empty list leaves the tree as it is instead of collapsing everything.
    if (count == 0)
        return;

    std::unordered_set<std::wstring> expanded;
    for (int index = 0; index < count; ++index)
        expanded.emplace(paths[index].getNativeString());
    forEachBranch(*this, [&](HTREEITEM node, const std::wstring& path) {
        // Branches not in the list are collapsed. Since paths are not unique, one entry expands
        // each branch that has that path.
        expandNode(node, expanded.contains(path));
    });
}

} // namespace ZtLib300
