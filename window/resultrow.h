#pragma once

#include "inkcache.h"
#include "sixdraw.h"

#include <QFont>
#include <QHash>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>
#include <utility>

class ResultBox;

// The six result boxes as a row that shows a draw: its numbers in draw order, at one size for
// its bound, the largest at which every number the bound can draw fits a box, so that the row
// keeps its size from click to click. The size is fitted for the screen's scale and resolution,
// and kept: ahead of the draw, in slices of idle time, once a bound is typed (prepare); else, or
// for what is left, on the first draw with it. The boxes centre their numbers by the ink measured
// for it.
class ResultRow {
public:
    explicit ResultRow(const std::array<ResultBox*, Plivarn::drawSize>& boxes);

    void show(const Plivarn::DrawResult& draw);
    // The numbers shown, from the first box to the last.
    QStringList texts() const;

    // The boxes' font for every draw of bound, at the boxes' present scale.
    QFont fontForBound(std::int16_t bound);

    // Fits the size for bound while the event loop is idle, a slice at a time, none held longer
    // than a frame; a bound prepared later takes its place.
    void prepare(std::int16_t bound);
    // Whether a prepared size is still being fitted.
    bool isPreparing() const { return m_preparing.isActive(); }

private:
    using FontKey = std::pair<std::int16_t, std::pair<qreal, int>>;
    FontKey keyFor(std::int16_t bound) const;
    QFont fitted(std::int16_t bound);
    void prepareSlice();

    std::array<ResultBox*, Plivarn::drawSize> m_boxes;
    InkCache m_inks;
    QTimer m_preparing; // a slice at every turn of the event loop
    std::int16_t m_preparedBound = 0;
    // By bound, scale and the screen's logical resolution, by which points become pixels.
    QHash<FontKey, QFont> m_fontForBound;
};
