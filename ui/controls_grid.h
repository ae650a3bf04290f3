// SPDX-License-Identifier: MIT
#pragma once
// A borderless grid panel: equal columns and equal rows that divide its owner's contents exactly,
// whatever size the controls would like. A control fills its cell (or its span of columns) less
// its insets, or keeps its own size, centred in what the insets leave.
#include <QLayout>
#include <QList>
#include <vector>

namespace wendimore {

struct Insets {
    int left = 3, top = 3, right = 3, bottom = 3;
};

class GridPanel : public QLayout {
public:
    GridPanel(QWidget *owner, int columns, int rows);
    ~GridPanel() override;

    void place(QWidget *control, int row, int column, Insets insets = {}, int columnSpan = 1);
    void placeCentred(QWidget *control, int row, int column, Insets insets = {});

    // The cell at (row, column), columnSpan columns wide, in the owner's coordinates.
    QRect cellRect(int row, int column, int columnSpan = 1) const;
    // The placed controls in the order of the layout: row by row, each row left to right.
    QList<QWidget *> controlsInOrder() const;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return int(m_cells.size()); }
    QSize sizeHint() const override;
    // Where every control fits: equal cells as large as the largest control needs. The panel
    // places its controls whatever its size; this only tells its owner what they need.
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Cell {
        QLayoutItem *item;
        int row, column, span;
        Insets insets;
        bool centred;
    };
    void add(QWidget *control, Cell cell);
    // The whole panel when every cell is as large as the largest of `size` over the controls, with
    // their insets (a spanning control shares its size among its columns).
    QSize equalCells(QSize (QLayoutItem::*size)() const) const;

    int m_columns;
    int m_rows;
    std::vector<Cell> m_cells;
};

} // namespace wendimore
