#pragma once

#include <mirel/Widget.h>

#include <deque>

namespace Tarn::Mirel {

/// A colour that is missing is black.
struct Pie3dSkinSlots {
    enum : std::uint64_t {
        Background,
        // Add the gradient number, 0 to 10, to these. A top runs from the first colour at the left of the
        // widget to the second at its right, and a wall the other way round.
        FirstColor = 1,
        SecondColor = 12
    };
};

/// A pie chart on a tilted disc. It ignores the mouse and sends nothing.
///
/// Each slice has its own start angle, in degrees clockwise from three o'clock, and ends where that angle
/// plus its share of 360 degrees falls once the circle is flattened to the disc's ellipse. The start is not
/// flattened: unless the host allows for that, slices meet exactly only on the axes or on a round chart.
/// Later slices are drawn on top.
///
/// The operations on one slice answer 0 for an index that is not below the count. Changes to slices redraw.
class MIREL_API Pie3dWidget : public Widget, public WidgetDrawEvent {
public:
    struct PieItem {
        double startAngle;
        double value;
        int direction;  ///< Clockwise from the start angle unless it is 0.
        std::uint64_t gradient;
    };

    Pie3dWidget();
    ~Pie3dWidget() override;

    /// Returns the index of the new slice.
    std::uint64_t AddPie(double startAngle, double value, int direction, std::uint64_t gradient);
    /// Inserts before an existing slice, or appends for NoId. Any other index, the count too, gives NoId.
    std::uint64_t InsertPie(std::uint64_t index, double startAngle, double value, int direction,
                            std::uint64_t gradient);
    int RemovePie(std::uint64_t index);
    void RemoveAllPies();

    int GetPieStartAngle(std::uint64_t index, double& startAngle) const;
    int GetPieValue(std::uint64_t index, double& value) const;
    int GetPieDirection(std::uint64_t index, int& direction) const;
    int GetPieGradient(std::uint64_t index, std::uint64_t& gradient) const;
    int SetPieStartAngle(std::uint64_t index, double startAngle);
    int SetPieValue(std::uint64_t index, double value);
    int SetPieDirection(std::uint64_t index, int direction);
    int SetPieGradient(std::uint64_t index, std::uint64_t gradient);

    double GetTotalValue() const { return m_total; }
    /// The value of a full circle. 0 or less stands for the sum of the slices, and where that is not above 0
    /// no slice is drawn. Does not redraw.
    void SetTotalValue(double total) { m_total = total; }
    int Get3dHeight() const { return m_depth; }
    /// The thickness of the disc in pixels. Does not redraw.
    void Set3dHeight(int height) { m_depth = height; }

protected:
    void OnDraw(CDC& dc, const CRect& update) override;

    /// Null for an index that is not below the count. Valid until a slice is inserted or removed.
    PieItem* GetPieItem(std::uint64_t index);

private:
    template <class Field>
    int Read(std::uint64_t index, Field PieItem::*field, Field& value) const;
    template <class Field>
    int Write(std::uint64_t index, Field PieItem::*field, Field value);
    double EffectiveTotal() const;

    std::deque<PieItem> m_slices;
    int m_depth = 15;
    double m_total = 0;
};

}  // namespace Tarn::Mirel
