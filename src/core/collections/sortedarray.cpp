/*
 * Keeps objects in sorted order as a row of blocks, so that an insertion shifts elements within a
 * block and not through the whole list. A position is a pair of block and offset, which mapIndex
 * derives from a flat index and findMember turns back into one. Searches by object pick a block by
 * its first element and then halve inside it, so a block may be empty only if it is the sole one.
 * m_count must equal the sum of the block sizes. Adding splits a full block first, and removing
 * drops a block that runs empty.
 */
#include <ztlib/ztsortedarray.h>

#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

// splitArray moves exactly this many elements, so MaxBlockSize must be even: with 5, a split would
// keep 2, move 2 and lose one.
constexpr Int32u halfBlock = ZtSortedObArray::MaxBlockSize / 2;

ZtSortableObject* elementOf(const ZtSortedSubArray& block, Int32u offset)
{
    return static_cast<ZtSortableObject*>(block[static_cast<Int32s>(offset)]);
}

/// Searches `count` places by halving. `compare` tells how what is sought relates to a place.
/// Gives true and a place that matched, or false and the place to insert at.
template <class Compare>
bool search(Int32u count, Int32u& place, Compare compare)
{
    // Places from low up to but excluding high are still open. Seeking 25 in 10, 20, 30, 40 tries
    // place 2 (30, high becomes 2), then place 1 (20, low becomes 2), and gives false with place
    // 2.
    Int32u low = 0;
    for (Int32u high = count; low < high;) {
        place = low + (high - low) / 2;
        const std::weak_ordering order = compare(place);
        if (order == 0)
            return true;
        if (order < 0)
            high = place;
        else
            low = place + 1;
    }
    place = low;
    return false;
}

/// An object that does not sort before an element goes behind it.
std::weak_ordering sideOf(const ZtSortableObject& object, const ZtSortableObject& element)
{
    // Never equivalent, so a search that uses it runs to its end and lands behind elements that
    // sort the same as the object.
    return object.sortsBefore(element) ? std::weak_ordering::less : std::weak_ordering::greater;
}

std::weak_ordering matchOrSideOf(const ZtSortableObject& object, const ZtSortableObject& element)
{
    return element.isEqual(object) ? std::weak_ordering::equivalent : sideOf(object, element);
}

} // namespace

Int16s ZtSortedSubArray::insertSorted(ZtSortableObject* object)
{
    Int32u index = 0;
    search(size(), index, [&](Int32u at) { return sideOf(*object, *elementOf(*this, at)); });
    return insert(object, static_cast<Int32s>(index));
}

ZtSortableObject* ZtSortedSubArray::findByKey(Int32u key, Int32u& index) const
{
    // Halving by key needs the elements to stand in ascending order of getKey. On a miss, index is
    // where the key would belong.
    const auto compare = [&](Int32u at) { return key <=> elementOf(*this, at)->getKey(); };
    return search(size(), index, compare) ? elementOf(*this, index) : nullptr;
}

ZtSortableObject* ZtSortedSubArray::findByObject(const ZtSortableObject* object,
                                                 Int32u& index) const
{
    const auto compare = [&](Int32u at) { return matchOrSideOf(*object, *elementOf(*this, at)); };
    return search(size(), index, compare) ? elementOf(*this, index) : nullptr;
}

Int16s ZtSortedSubArray::insertAt(ZtSortableObject* object, Int32s index)
{
    return index < 0 ? insertSorted(object) : insert(object, index);
}

ZtSortedObArray::ZtSortedObArray(const ZtSortedObArray& other) : ZtObject()
{
    *this = other;
}

ZtSortedObArray& ZtSortedObArray::operator=(const ZtSortedObArray& other)
{
    if (this == &other)
        return *this;

    // The copies are complete before m_blocks changes, so running out of memory halfway leaves
    // this array as it was.
    decltype(m_blocks) copies;
    for (const auto& block : other.m_blocks)
        copies.push_back(std::make_unique<ZtSortedSubArray>(*block));
    m_blocks = std::move(copies);
    m_count = other.m_count;
    return *this;
}

ZtSortedObArray::~ZtSortedObArray() = default;

Int16s ZtSortedObArray::mapIndex(Int32u index, Int32u& block, Int32u& offset) const
{
    // On failure block and offset stay untouched; insert relies on that for appending.
    if (index >= m_count)
        return FALSE;
    // With blocks of 3 and 4 elements, index 5 passes the first block and becomes block 1, offset
    // 2. The check above keeps the walk from running past the last block.
    for (block = 0, offset = index; offset >= m_blocks[block]->size(); ++block)
        offset -= m_blocks[block]->size();
    return TRUE;
}

ZtSortableObject* ZtSortedObArray::operator[](Int32u index) const
{
    Int32u block = 0;
    Int32u offset = 0;
    return mapIndex(index, block, offset) ? elementOf(*m_blocks[block], offset) : nullptr;
}

ZtSortableObject*& ZtSortedObArray::operator[](Int32u index)
{
    ZT_ASSERT(index < m_count);
    Int32u block = 0;
    Int32u offset = 0;

    // The slot that an empty array hands out belongs to the thread, and outlives that array.
    ZtSortedSubArray empty;
    ZtSortedSubArray& holder = mapIndex(index, block, offset) ? *m_blocks[block] : empty;
    // Writing through this reference does not move the element, so the caller must keep the order
    // intact.
    return reinterpret_cast<ZtSortableObject*&>(holder[static_cast<Int32s>(offset)]);
}

Int16s ZtSortedObArray::indexOf(const ZtSortableObject* object, Int32u& block, Int32u& offset) const
{
    block = offset = 0;
    if (m_count == 0)
        return FALSE;

    if (search(static_cast<Int32u>(m_blocks.size()), block,
               [&](Int32u at) { return matchOrSideOf(*object, *elementOf(*m_blocks[at], 0)); }))
        return TRUE;

    // The search gave the first block that starts behind the object, so the object belongs in the
    // block before it. One that sorts before everything stays in block 0.
    block -= block > 0;
    return m_blocks[block]->findByObject(object, offset) != nullptr;
}

// Unlike indexOf, this prefers the earliest of the blocks that begin with an equal element.
ZtSortableObject* ZtSortedObArray::locate(const ZtSortableObject* probe, Int32u& block,
                                          Int32u& offset) const
{
    block = offset = 0;
    if (m_count == 0)
        return nullptr;

    const auto firstOf = [&](Int32u at) { return elementOf(*m_blocks[at], 0); };
    const auto blockCount = static_cast<Int32u>(m_blocks.size());
    // Finds the first block whose first element does not sort before the probe. If blocks begin
    // with 10, 20, 20, 30 and the probe sorts as 20, this gives block 1; the loop then tests
    // blocks 1 and 2 and stops at 30.
    search(blockCount, block, [&](Int32u at) { return 0 <=> sideOf(*firstOf(at), *probe); });
    for (; block < blockCount && !probe->sortsBefore(*firstOf(block)); ++block) {
        if (probe->isEqual(*firstOf(block)))
            return firstOf(block);
    }

    block -= block > 0;
    return m_blocks[block]->findByObject(probe, offset);
}

ZtSortableObject* ZtSortedObArray::findMember(const ZtSortableObject* probe, Int32u& index) const
{
    Int32u block = 0;
    ZtSortableObject* member = locate(probe, block, index);
    // index holds the offset within its block; adding the sizes of the blocks before it makes it a
    // flat index.
    while (block > 0)
        index += m_blocks[--block]->size();
    return member;
}

Int16s ZtSortedObArray::hasMember(const ZtSortableObject* probe) const
{
    Int32u block = 0;
    Int32u offset = 0;
    return locate(probe, block, offset) != nullptr;
}

void ZtSortedObArray::ensureBlock()
{
    if (m_blocks.empty())
        m_blocks.push_back(std::make_unique<ZtSortedSubArray>());
}

void ZtSortedObArray::splitArray(Int32u block)
{
    // Refers to the block itself and not to its slot in m_blocks, so it stays valid when the
    // insertion below moves the slots.
    ZtSortedSubArray& lower = *m_blocks[block];
    auto upper = std::make_unique<ZtSortedSubArray>(halfBlock);
    std::copy_n(&lower[halfBlock], halfBlock, &(*upper)[0]);
    m_blocks.insert(m_blocks.begin() + block + 1, std::move(upper));
    // Shrinking comes last: if the insertion above throws, the lower block still holds all its
    // elements.
    lower.setSize(halfBlock);
    lower.freeExtra();
}

void ZtSortedObArray::place(ZtSortableObject* object, Int32u block, Int32u offset)
{
    // Appending to a block answers FALSE where inserting throws.
    if (!m_blocks[block]->insertAt(object, static_cast<Int32s>(offset)))
        AfxThrowMemoryException();
    ++m_count;
}

Int16s ZtSortedObArray::add(ZtSortableObject* object, Int16s unique)
{
    Int32u block = 0;
    Int32u offset = 0;
    // On a miss this leaves the place to insert at. If an equal element is found and unique is not
    // set, the new one goes in front of it.
    if (indexOf(object, block, offset) && unique)
        return FALSE;

    ensureBlock();
    if (m_blocks[block]->size() >= MaxBlockSize) {
        splitArray(block);
        // An offset equal to halfBlock stays in the lower block, where it now means appending.
        if (offset > halfBlock) {
            ++block;
            offset -= halfBlock;
        }
    }
    place(object, block, offset);
    return TRUE;
}

Int16s ZtSortedObArray::insert(ZtSortableObject* object, Int32u index)
{
    ZT_ASSERT(index <= m_count);
    ensureBlock();
    // An index equal to m_count makes mapIndex fail, and these values then stand: the end of the
    // last block.
    auto block = static_cast<Int32u>(m_blocks.size() - 1);
    Int32u offset = m_blocks.back()->size();
    mapIndex(index, block, offset);

    if (m_blocks[block]->size() >= MaxBlockSize) {
        splitArray(block);
        if (offset >= halfBlock) {
            ++block;
            offset -= halfBlock;
        }
    }

    const ZtSortedSubArray& target = *m_blocks[block];
    if (block > 0 && offset > 0 && object->sortsBefore(*elementOf(target, offset - 1)))
        return FALSE;
    if (offset + 1 < target.size() && elementOf(target, offset)->sortsBefore(*object))
        return FALSE;

    place(object, block, offset);
    return TRUE;
}

void ZtSortedObArray::removeAt(Int32u index)
{
    Int32u block = 0;
    Int32u offset = 0;
    if (!mapIndex(index, block, offset))
        return;

    m_blocks[block]->removeAt(static_cast<Int32s>(offset));
    --m_count;
    // The last block is kept even when empty. Other empty blocks must go, because the searches
    // read the first element of a block unasked.
    if (m_blocks[block]->size() == 0 && m_blocks.size() > 1)
        m_blocks.erase(m_blocks.begin() + block);
}

void ZtSortedObArray::removeAll()
{
    m_blocks = decltype(m_blocks)();
    m_count = 0;
}

void ZtSortedObArray::deleteAt(Int32u index)
{
    ZT_ASSERT(index < m_count);
    // The const operator gives a null pointer for an index out of range. The element leaves the
    // array before it is deleted, so its destructor cannot find it here.
    if (ZtSortableObject* element = std::as_const(*this)[index]) {
        removeAt(index);
        delete element;
    }
}

void ZtSortedObArray::deleteAll()
{
    // The blocks are taken out first, so destructors that look at this array find it empty.
    const auto blocks = std::move(m_blocks);
    removeAll();
    for (const auto& block : blocks)
        block->deleteAll();
}

} // namespace ZtLib300
