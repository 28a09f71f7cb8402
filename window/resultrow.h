#pragma once

#include "inkcache.h"
#include "sixdraw.h"

#include <QFont>
#include <QHash>
#include <QStringList>
#include <array>
#include <cstdint>
#include <utility>

class ResultBox;

// The six result boxes as a row that shows a draw: its numbers in draw order, at one size for
// its bound, the largest at which every number the bound can draw fits a box, so that the row
// keeps its size from click to click. The size is fitted on the first draw with a bound, for the
// screen's scale and resolution, and kept; the boxes centre their numbers by the ink measured for
// it.
class ResultRow {
public:
    explicit ResultRow(const std::array<ResultBox*, Plivarn::drawSize>& boxes);

    void show(const Plivarn::DrawResult& draw);
    // The numbers shown, from the first box to the last.
    QStringList texts() const;

    // The boxes' font for every draw of bound, at the boxes' present scale.
    QFont fontForBound(std::int16_t bound);

private:
    std::array<ResultBox*, Plivarn::drawSize> m_boxes;
    InkCache m_inks;
    // By bound, scale and the screen's logical resolution, by which points become pixels.
    QHash<std::pair<std::int16_t, std::pair<qreal, int>>, QFont> m_fontForBound;
};
