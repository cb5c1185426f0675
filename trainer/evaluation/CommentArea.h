#pragma once
// The comment area of the evaluation (control 109): a sunken light grey field that shows the
// comment centred and word-wrapped, or the per-key chart drawn by whoever provides it.
// The comment is kept as given, so repainting never changes it.
#include "trainer/evaluation/EvaluationValues.h"

#include <QWidget>
#include <functional>

class CommentArea : public QWidget {
    Q_OBJECT
public:
    using ChartPainter = std::function<void(QPainter&, const QRect&, EvaluationScope)>;

    explicit CommentArea(QWidget* parent = nullptr);

    // Lines of the comment end with a carriage return.
    void setComment(const QString& text);
    const QString& comment() const { return commentText; }
    void setChartPainter(ChartPainter painter);

    void showKeyChart(EvaluationScope scope);
    void showComment();
    bool keyChartShown() const { return chartShown; }

    // The control's client area inside the frame, and the part of it the comment is written in.
    QRect clientArea() const;
    QRect textArea() const;
    // The widget size whose client area is at least minimum and holds the whole comment.
    QSize sizeFor(const QSize& minimumClient) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QRect textAreaOf(const QRect& client);
    QString displayedText() const;

    QString commentText;
    ChartPainter chartPainter;
    bool chartShown = false;
    EvaluationScope chartScope = EvaluationScope::exercise;
};
