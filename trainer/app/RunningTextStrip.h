#pragma once
// Control 400: the strip the running text moves through. It keeps the text it shows and paints
// it in its own paint event; a new text only marks the part of the strip that changed, so a
// keystroke costs one small update in the window's next frame.
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>
#include <array>

class RunningTextStrip : public QFrame {
    Q_OBJECT
public:
    explicit RunningTextStrip(QWidget* parent);

    int clientWidth() const { return contentsRect().width(); }
    // Shows text right-aligned and vertically centred on the background inside a black
    // outline; it reaches the screen with the window's next frame.
    void paintText(const QString& text, const QFont& font, const QColor& textColour, const QColor& background);
    void setEmptyBackground(const QColor& background);

    // The width the text takes in the font, in whole pixels. For a fixed-pitch font it is
    // added up from a table of advances, so the text is not shaped once to be measured and
    // again to be drawn.
    int textWidth(const QString& text, const QFont& font) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The strip's inside, where text and background go; a one-pixel outline lies around it.
    QRect textArea() const;
    // Columns at the right of the inside that a text of the given width can touch.
    QRect spanOf(int width) const;
    // What changes on screen from the shown text to text in the same look; empty when the
    // columns cannot be told apart (the caller then repaints the whole span).
    QRect changedColumns(const QString& text, int width) const;

    QString shownText;
    QFont shownFont;
    QColor shownColour;
    QColor shownBackground;
    QColor emptyBackground { 192, 192, 192 };
    int shownWidth = 0;
    bool hasText = false;

    // Advances of the characters below 256 in the measuring font, in 1/64 pixel; -1 where the
    // font lacks the character or has not been asked yet.
    mutable QFont advanceFont;
    mutable bool advanceFontFixed = false;
    // Every advance asked so far is a whole pixel: glyphs then stand at the same columns
    // whatever comes before them.
    mutable bool advancesWhole = true;
    mutable std::array<int, 256> advances {};
};
