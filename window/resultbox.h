#pragma once

#include "inkcache.h"

#include <QLabel>

// A box for one number of a draw: a sunken frame, and the number painted centred by its ink, not
// by its advance, so that every number sits in the middle whatever its digits' side bearings.
// Its text stays a label's text, which screen readers read.
class ResultBox : public QLabel {
    Q_OBJECT

public:
    // The box's background kept between the frame and the ink, in logical pixels.
    static constexpr int inkMargin = 3;

    explicit ResultBox(QWidget* parent = nullptr);

    // The boxes' font: David at 48 points, weight 350, upright and plain, and nothing of the
    // desktop's font; culmus's David CLM by its own name, which the Windows program carries;
    // where neither is, some serif.
    static QFont numberFont();

    // Where the ink may go: inside the frame and clear of it by inkMargin.
    QRectF inkSpace() const;

    // Where it finds its numbers' ink: a row's boxes share what their fitting measured.
    void shareInks(InkCache* inks) { m_inks = inks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InkCache m_ownInks;
    InkCache* m_inks = &m_ownInks;
};
