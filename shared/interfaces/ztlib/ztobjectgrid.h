// A table of objects.
#pragma once

#include <ztlib/ztobarray.h>

namespace ZtLib300 {

/// Rows of cells, each null or pointing to an object that the grid does not own. Rows may differ
/// in length. A row that does not exist reads as empty and ignores changes. Not thread-safe.
class ZTLIB_API ZtObjectGrid : public ZtObject {
public:
    /// When memory is short the grid has fewer rows.
    explicit ZtObjectGrid(Int16u rows = 1, Int16u cols = 1);
    ~ZtObjectGrid() override;

    virtual ZtObject* getObject(Int16u row, Int16u col) const;
    /// A column past the end of the row appends one cell to that row alone.
    virtual void setObject(ZtObject* object, Int16u row, Int16u col);

    /// These insert empty cells; a position past the end appends. When memory is short `addRow`
    /// gives FALSE and `addCol` throws CMemoryException*.
    virtual Int16s addRow(Int16u row);
    virtual Int16s addCol(Int16u col);
    virtual void delRow(Int16u row);
    virtual void delCol(Int16u col);

    virtual Int16u getNRows() const;
    /// The length of the first row.
    virtual Int16u getNCols() const;

private:
    ZtObjectArray* rowAt(Int32u row) const;
    Int16s insertRow(Int16u row, Int32s cols);

    ZtObjectArray m_rows;
};

} // namespace ZtLib300
