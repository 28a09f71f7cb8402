#pragma once

#include "drawsource.h"
#include "fixedwindow.h"

#include <memory>

class BoundEdit;
class DrawAnnouncement;
class PushButton;
class ResultBox;
class ResultRow;
class TextLabel;

// The program's only window: six boxes for a draw's numbers, the text box for the bound, its
// label, the button that draws and the credit line, each where controlplaces.h puts it by its
// name.
class Form1 : public FixedWindow {
    Q_OBJECT

public:
    // Draws from the program's generator.
    explicit Form1(QWidget* parent = nullptr);
    // Draws from source: for tests, which script the numbers.
    explicit Form1(std::unique_ptr<Plivarn::DrawSource> source, QWidget* parent = nullptr);
    ~Form1() override;

private:
    void createControls();
    void fitToClientSize();
    // Fits the boxes' size for the bound typed while the window is idle, ahead of the click;
    // not before the window's first frame, which would wait for it.
    void prepareDraw(const QString& boundText);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where a click reaches the draw: the one place that catches its errors.
    void dispatchClick();
    // Draws from Text1's bound and shows the numbers; throws Plivarn::DrawError for a bad bound.
    void Command1_Click();
    void showError(const QString& text);

    std::unique_ptr<Plivarn::DrawSource> m_source;
    ResultRow* m_row = nullptr;
    bool m_shownOnce = false; // its first frame painted
    DrawAnnouncement* m_announcement = nullptr;

    ResultBox* Label1 = nullptr;
    ResultBox* Label2 = nullptr;
    ResultBox* Label3 = nullptr;
    ResultBox* Label4 = nullptr;
    ResultBox* Label5 = nullptr;
    ResultBox* Label6 = nullptr;
    BoundEdit* Text1 = nullptr;
    TextLabel* Label7 = nullptr;
    PushButton* Command1 = nullptr;
    TextLabel* Label8 = nullptr;
};
