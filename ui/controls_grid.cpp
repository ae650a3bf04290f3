// SPDX-License-Identifier: MIT
#include "ui/controls_grid.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

namespace wendimore {

namespace {
// Where the i-th of n equal parts of extent begins; the parts differ by at most one pixel.
int edge(int i, int n, int extent) { return i * extent / n; }
} // namespace

// Lays out an owner widget's children in a fixed grid. Placing a control records a Cell in
// m_cells; Qt then asks sizeHint and minimumSize for the space needed and calls setGeometry, which
// works out each position afresh through cellRect. Both counts must be at least 1, since edge and
// addItem divide by them.
GridPanel::GridPanel(QWidget *owner, int columns, int rows) : QLayout(owner), m_columns(columns), m_rows(rows)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

GridPanel::~GridPanel()
{
    for (Cell &cell : m_cells)
        delete cell.item;
}

void GridPanel::add(QWidget *control, Cell cell)
{
    addChildWidget(control);
    cell.item = new QWidgetItem(control);
    m_cells.push_back(cell);
    invalidate();
}

void GridPanel::place(QWidget *control, int row, int column, Insets insets, int columnSpan)
{
    add(control, {nullptr, row, column, columnSpan, insets, false});
}

void GridPanel::placeCentred(QWidget *control, int row, int column, Insets insets)
{
    add(control, {nullptr, row, column, 1, insets, true});
}

void GridPanel::addItem(QLayoutItem *item)
{
    // Only reached through QLayout::addWidget: the next cell in layout order.
    const int index = count();
    // With 3 columns and 2 rows, index 4 lands at row 1, column 1, and index 6 wraps round to row
    // 0, column 0. The empty braces give the default insets of 3.
    m_cells.push_back({item, (index / m_columns) % m_rows, index % m_columns, 1, {}, false});
    invalidate();
}

QLayoutItem *GridPanel::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_cells[size_t(index)].item : nullptr;
}

QLayoutItem *GridPanel::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    // Ownership of the item passes to the caller. Later items move down one index but keep their
    // row and column.
    QLayoutItem *item = m_cells[size_t(index)].item;
    m_cells.erase(m_cells.begin() + index);
    invalidate();
    return item;
}

QRect GridPanel::cellRect(int row, int column, int columnSpan) const
{
    const QRect area = geometry().marginsRemoved(contentsMargins());
    const int left = area.left() + edge(column, m_columns, area.width());
    // The right edge is computed as the next cell's left edge, so neighbours meet without gap or
    // overlap: 100 pixels in 3 columns give edges 0, 33, 66 and 100.
    const int right = area.left() + edge(column + columnSpan, m_columns, area.width());
    const int top = area.top() + edge(row, m_rows, area.height());
    const int bottom = area.top() + edge(row + 1, m_rows, area.height());
    return QRect(left, top, right - left, bottom - top);
}

QList<QWidget *> GridPanel::controlsInOrder() const
{
    std::vector<const Cell *> cells;
    for (const Cell &cell : m_cells)
        cells.push_back(&cell);
    // Sorting pointers leaves m_cells, and so the indexes itemAt uses, untouched; controls sharing
    // a cell keep the order they were added in.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell *a, const Cell *b) {
        return std::pair(a->row, a->column) < std::pair(b->row, b->column);
    });
    QList<QWidget *> controls;
    for (const Cell *cell : cells)
        if (QWidget *w = cell->item->widget())
            controls.append(w);
    return controls;
}

QSize GridPanel::equalCells(QSize (QLayoutItem::*size)() const) const
{
    QSize cell;
    for (const Cell &c : m_cells) {
        const QSize own = (c.item->*size)();
        // Rounded up so that the spanned columns together are wide enough: a width of 100 with
        // insets of 3 and 3 over 3 columns needs (106 + 2) / 3 = 36 each.
        cell = cell.expandedTo(QSize((own.width() + c.insets.left + c.insets.right + c.span - 1) / c.span,
                                     own.height() + c.insets.top + c.insets.bottom));
    }
    const QMargins m = contentsMargins();
    return QSize(cell.width() * m_columns + m.left() + m.right(), cell.height() * m_rows + m.top() + m.bottom());
}

QSize GridPanel::sizeHint() const { return equalCells(&QLayoutItem::sizeHint); }

QSize GridPanel::minimumSize() const { return equalCells(&QLayoutItem::minimumSize); }

void GridPanel::setGeometry(const QRect &rect)
{
    // Stores the rectangle that cellRect reads back through geometry(), so it must come before the
    // loop.
    QLayout::setGeometry(rect);
    for (const Cell &c : m_cells) {
        const QRect inner = cellRect(c.row, c.column, c.span)
                                .adjusted(c.insets.left, c.insets.top, -c.insets.right, -c.insets.bottom);
        QWidget *control = c.item->widget();
        QRect placed = inner;
        if (c.centred) {
            // A centred control keeps its current size, not its hint, so laying out again does not
            // resize it.
            const QSize own = control ? control->size() : c.item->sizeHint();
            placed = QRect(inner.left() + (inner.width() - own.width()) / 2,
                           inner.top() + (inner.height() - own.height()) / 2, own.width(), own.height());
        }
        // Straight onto the widget: what it would like to be has no say here.
        control ? control->setGeometry(placed) : c.item->setGeometry(placed);
    }
}

} // namespace wendimore
