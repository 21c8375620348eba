#pragma once

#include <windows.h>

#include <utility>

/// A SIZE with arithmetic.
class CSize : public SIZE {
public:
    constexpr CSize() : CSize(0, 0) {}
    constexpr CSize(int width, int height) : SIZE()
    {
        cx = width;
        cy = height;
    }
    constexpr CSize(SIZE size) : SIZE(size) {}
    constexpr CSize(POINT point) : CSize(point.x, point.y) {}

    constexpr bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
    constexpr bool operator==(const SIZE& other) const { return cx == other.cx && cy == other.cy; }
    constexpr CSize operator+(SIZE other) const { return {cx + other.cx, cy + other.cy}; }
};

/// A POINT with arithmetic.
class CPoint : public POINT {
public:
    constexpr CPoint() : CPoint(0, 0) {}
    constexpr CPoint(int initialX, int initialY) : POINT()
    {
        x = initialX;
        y = initialY;
    }
    constexpr CPoint(POINT point) : POINT(point) {}
    constexpr CPoint(SIZE size) : CPoint(size.cx, size.cy) {}
    /// Unpacks the signed coordinates of a mouse message.
    constexpr CPoint(LPARAM packed) : CPoint(static_cast<short>(packed), static_cast<short>(packed >> 16)) {}

    constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
    constexpr CPoint operator+(POINT by) const { return {x + by.x, y + by.y}; }
    constexpr CPoint operator+(SIZE by) const { return {x + by.cx, y + by.cy}; }
    constexpr CSize operator-(POINT other) const { return {x - other.x, y - other.y}; }
    constexpr CPoint operator-(SIZE by) const { return {x - by.cx, y - by.cy}; }
    constexpr CPoint operator-() const { return {-x, -y}; }
};

/// A RECT with arithmetic; it converts to a pointer to itself. The right and bottom edges lie outside it.
class CRect : public RECT {
public:
    constexpr CRect() : CRect(0, 0, 0, 0) {}
    constexpr CRect(int l, int t, int r, int b) : RECT()
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(POINT at, SIZE size) : CRect(at.x, at.y, at.x + size.cx, at.y + size.cy) {}
    constexpr CRect(POINT from, POINT to) : CRect(from.x, from.y, to.x, to.y) {}

    constexpr operator RECT*() { return this; }
    constexpr operator const RECT*() const { return this; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    /// The corners are read-only copies.
    constexpr const CPoint TopLeft() const { return {left, top}; }          // NOLINT(*-const-return-type)
    constexpr const CPoint BottomRight() const { return {right, bottom}; }  // NOLINT(*-const-return-type)
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr BOOL IsRectNull() const { return *this == CRect(); }
    constexpr BOOL PtInRect(POINT p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    constexpr void SetRect(int l, int t, int r, int b) { *this = {l, t, r, b}; }
    constexpr void SetRectEmpty() { *this = {}; }

    constexpr void OffsetRect(int dx, int dy) { InflateRect(-dx, -dy, dx, dy); }
    constexpr void OffsetRect(SIZE by) { OffsetRect(by.cx, by.cy); }
    constexpr void MoveToX(int x) { OffsetRect(x - left, 0); }

    constexpr void InflateRect(int l, int t, int r, int b)
    {
        SetRect(left - l, top - t, right + r, bottom + b);
    }
    constexpr void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(const RECT* by) { DeflateRect(by->left, by->top, by->right, by->bottom); }

    constexpr void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }

    BOOL IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b); }
    BOOL UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b); }

    constexpr bool operator==(const CRect& other) const { return *this == static_cast<const RECT&>(other); }
    constexpr bool operator==(const RECT& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    constexpr CRect operator+(POINT by) const { return {TopLeft() + by, BottomRight() + by}; }
    constexpr CRect operator-(POINT by) const { return *this + -CPoint(by); }
    constexpr void operator+=(SIZE by) { OffsetRect(by); }
    void operator&=(const RECT& other) { IntersectRect(this, &other); }

    CRect operator&(const RECT& other) const
    {
        CRect common;
        common.IntersectRect(this, &other);
        return common;
    }

    CRect operator|(const RECT& other) const
    {
        CRect bounds;
        bounds.UnionRect(this, &other);
        return bounds;
    }
};
