#pragma once

#include "drawsource.h"
#include "inkcache.h"

#include <QFont>
#include <QHash>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

class DrawAnnouncement;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultBox;

// The program's only window: the bound, the button and six boxes for a draw's numbers. Its
// geometry is fixed, in logical pixels, and never mirrored: every position counts from the left.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // Draws from the program's generator.
    explicit Form1(QWidget* parent = nullptr);
    // Draws from source: for tests, which script the numbers.
    explicit Form1(std::unique_ptr<Plivarn::DrawSource> source, QWidget* parent = nullptr);
    ~Form1() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void nameControls();
    void placeControls();
    void centreOnScreen();
    void showTextMenu(const QPoint& where);

    // Where a click reaches the draw: the one place that catches its errors.
    void dispatchClick();
    // Draws from Text1's bound and shows the numbers; throws Plivarn::DrawError for a bad bound.
    void Command1_Click();
    void showError(const QString& text);
    QFont fontForBound(std::int16_t bound);

    std::array<ResultBox*, 6> resultBoxes() const;

    std::unique_ptr<Plivarn::DrawSource> m_source;
    InkCache m_inks;
    QHash<std::pair<std::int16_t, qreal>, QFont> m_fontForBound; // by bound and scale
    DrawAnnouncement* m_announcement = nullptr;
    bool m_centredWithFrame = false;
    QSize m_sizeResisted; // the last size imposed on the window and taken back

    ResultBox* Label1 = nullptr;
    ResultBox* Label2 = nullptr;
    ResultBox* Label3 = nullptr;
    ResultBox* Label4 = nullptr;
    ResultBox* Label5 = nullptr;
    ResultBox* Label6 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label8 = nullptr;
};
