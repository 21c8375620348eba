#pragma once

#include "shell/Theme.h"

namespace Gallery {

/// The size for which pages are laid out. A larger page shares the extra room out over its grid.
constexpr SIZE PageSize{1048, 648};

/// The room between neighbours inside a card.
constexpr int Gap = 8;

/// The room between the edge of a card and what it holds.
constexpr int CardPadding = 16;

/// A block of the page's grid of 12 by 12 cells. Inside a card, n columns leave 86 n - 48 pixels and n rows
/// leave 54 n - 76 (28 more without a title).
struct Cells {
    int column;
    int row;
    int columns;
    int rows;
};

/// A rectangle of a page, and how it follows the page's size.
struct Place {
    /// One edge: its position at PageSize, and its share (0 to 1) of whatever the page has grown by.
    struct Edge {
        int at;
        double share;

        Edge operator+(int pixels) const { return {at + pixels, share}; }
    };

    static Place Of(const Cells& cells);

    /// On a page smaller than PageSize, a place that stretches ends at the page's edge.
    CRect RectOn(CSize page) const;

    Edge left;
    Edge top;
    Edge right;
    Edge bottom;
};

/// Hands out the places inside a card like words on a line: from left to right, then in the next row.
class Card {
public:
    explicit Card(const Place& inside) : m_inside(inside) {}

    /// A place of a fixed size. It starts a new row if this one is too full.
    Place Next(int width, int height = ControlHeight);
    /// The next of `count` equal columns. It stretches with the card.
    Place Column(int count, int height = ControlHeight);
    /// What is left of this row. It stretches with the card.
    Place Fill(int height = ControlHeight);
    /// A row of its own. It stretches with the card.
    Place Row(int height = ControlHeight);
    /// All that lies below the rows so far. It stretches both ways.
    Place Rest();
    /// A fixed place outside the flow, measured from the card's inner corner.
    Place At(int x, int y, int width, int height) const;

    /// Leaves room in this row.
    void Skip(int width) { m_x += width; }
    /// Ends this row, and leaves `extra` pixels more than usual before the next.
    void NewRow(int extra = 0);

    /// The inner size at PageSize.
    int Width() const { return m_inside.right.at - m_inside.left.at; }
    int Height() const { return m_inside.bottom.at - m_inside.top.at; }

private:
    Place m_inside;
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
    double m_stretched = 0;  ///< How much of the card's growth the columns of this row have taken.
};

}  // namespace Gallery
