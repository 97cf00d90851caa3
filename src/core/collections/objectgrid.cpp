#include <ztlib/ztobjectgrid.h>

#include <ztlib/ztresult.h>

#include <memory>

namespace ZtLib300 {

ZtObjectGrid::ZtObjectGrid(Int16u rows, Int16u cols)
{
    for (Int16u row = 0; row < rows; ++row) {
        if (!insertRow(row, cols))
            break;
    }
}

ZtObjectGrid::~ZtObjectGrid()
{
    m_rows.deleteAll();
}

ZtObjectArray* ZtObjectGrid::rowAt(Int32u row) const
{
    return static_cast<ZtObjectArray*>(m_rows[static_cast<Int32s>(row)]);
}

Int16s ZtObjectGrid::insertRow(Int16u row, Int32s cols)
{
    return succeeds([&] {
        auto cells = std::make_unique<ZtObjectArray>(cols);
        if (!m_rows.insert(cells.get(), row))
            AfxThrowMemoryException();
        std::ignore = cells.release();
    });
}

ZtObject* ZtObjectGrid::getObject(Int16u row, Int16u col) const
{
    const ZtObjectArray* cells = rowAt(row);
    return cells ? static_cast<ZtObject*>((*cells)[col]) : nullptr;
}

void ZtObjectGrid::setObject(ZtObject* object, Int16u row, Int16u col)
{
    if (ZtObjectArray* cells = rowAt(row))
        cells->setAtGrow(object, static_cast<Int32s>(std::min<Int32u>(col, cells->size())));
}

Int16s ZtObjectGrid::addRow(Int16u row)
{
    return insertRow(row, ZtObjectGrid::getNCols());
}

Int16s ZtObjectGrid::addCol(Int16u col)
{
    for (Int32u row = 0; row < m_rows.size(); ++row) {
        if (!rowAt(row)->insert(nullptr, col))
            AfxThrowMemoryException();
    }
    return TRUE;
}

void ZtObjectGrid::delRow(Int16u row)
{
    if (rowAt(row))
        m_rows.deleteAt(row);
}

void ZtObjectGrid::delCol(Int16u col)
{
    for (Int32u row = 0; row < m_rows.size(); ++row)
        rowAt(row)->removeAt(col);
}

Int16u ZtObjectGrid::getNRows() const
{
    return static_cast<Int16u>(m_rows.size());
}

Int16u ZtObjectGrid::getNCols() const
{
    const ZtObjectArray* cells = rowAt(0);
    return cells ? static_cast<Int16u>(cells->size()) : 0;
}

} // namespace ZtLib300
