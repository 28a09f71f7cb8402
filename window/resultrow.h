#pragma once

#include "inkcache.h"
#include "sixdraw.h"

#include <QDeadlineTimer>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>
#include <utility>

class ResultBox;

// The six result boxes as a row that shows a draw: its numbers in draw order, at one size for
// its bound, the largest at which every number the bound can draw fits a box, so that the row
// keeps its size from click to click. The size is fitted for the screen's scale and resolution,
// and kept: ahead of the draw, in slices of idle time, once a bound is prepared; else, or for what
// is left, on the first draw with it. The boxes centre their numbers by the ink measured for it.
class ResultRow : public QObject {
    Q_OBJECT

public:
    ResultRow(const std::array<ResultBox*, Plivarn::drawSize>& boxes, QObject* parent = nullptr);

    void show(const Plivarn::DrawResult& draw);
    // The numbers shown, from the first box to the last.
    QStringList texts() const;

    // The boxes' font for every draw of bound, at the boxes' present scale and resolution.
    QFont fontForBound(std::int16_t bound);

    // Fits the size for bound while the event loop is idle, a slice at a time, none held longer
    // than a frame; a bound prepared later takes its place.
    void prepare(std::int16_t bound);
    // Whether a prepared size is still being fitted.
    bool isPreparing() const { return m_preparing.isActive(); }
    // One slice of that fitting, measuring until deadline: true once the size is kept.
    bool fitSlice(QDeadlineTimer deadline);

    // Where the boxes' inks are kept: what a draw still has to measure shows in it.
    const InkCache& inks() const { return m_inks; }

private:
    using FontKey = std::pair<std::int16_t, std::pair<qreal, int>>;
    FontKey keyFor(std::int16_t bound) const;

    std::array<ResultBox*, Plivarn::drawSize> m_boxes;
    InkCache m_inks;
    QTimer m_preparing; // a slice at every turn of the event loop
    std::int16_t m_preparedBound = 0;
    // By bound, scale and the screen's logical resolution, by which points become pixels.
    QHash<FontKey, QFont> m_fontForBound;
};
