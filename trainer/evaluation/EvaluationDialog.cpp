/*
 * Builds the evaluation dialog and keeps it in step with the chosen scope. The constructor takes a
 * snapshot of the figures, composes the comment, lays out the controls and then fills them through
 * fillEvaluation, which runs again on each scope switch. The scope buttons can also put the key
 * chart in the comment's place, and a paint of the whole dialog takes it away again. That same
 * paint starts the period in which typed-ahead keys are dropped. Closing goes through done with
 * one of the three result codes.
 */
#include "trainer/evaluation/EvaluationDialog.h"

#include "platform/DialogControls.h"
#include "platform/PngPixmap.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/BarScale.h"
#include "trainer/evaluation/CommentArea.h"
#include "trainer/evaluation/CommentComposer.h"
#include "trainer/evaluation/ResultBar.h"
#include "trainer/evaluation/TypeAheadGuard.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Keys struck up to this long after the dialog has come up were typed before the learner saw it.
constexpr uint32_t typeAheadSettleMs = 300;

// The bar colours are 0xRRGGBB without an alpha byte, so the top byte is filled in to form a
// complete QRgb: 0x800000 becomes 0xFF800000.
QColor colourOf(uint32_t rgb)
{
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

QLabel* decorationIcon(QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(platform::pngPixmap(QStringLiteral(":/KEYBOARD.png")));
    icon->setAlignment(Qt::AlignCenter);
    return icon;
}

} // namespace

EvaluationDialog::EvaluationDialog(
    const TrainerState& trainerState, RandomGenerator& random, EvaluationHooks h, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
    , hooks(std::move(h))
    , values(EvaluationValues::fromState(trainerState))
{
    setObjectName(QStringLiteral("AUSWERTUNG"));
    typeAhead = new TypeAheadGuard(typeAheadSettleMs);
    // The dialog becomes the guard's parent and so deletes it; no explicit delete is needed.
    typeAhead->setParent(this);

    QFont valueFont = font();
    valueFont.setBold(true);
    // The scales and the comparison label use a smaller proportional font, as the bars' own texts do.
    QFont scaleFont = font();
    scaleFont.setPointSizeF(font().pointSizeF() * 0.85);

    // Makes one bold value label and tags it with its identifier, by which control() finds it
    // later. The text stays empty until fillEvaluation.
    auto valueLabel = [&](int id) {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(valueFont);
        label->setMinimumWidth(dialogUnitsX(56));
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        tagControl(label, id);
        return label;
    };
    correctValue = valueLabel(100);
    wrongValue = valueLabel(101);
    tempoValue = valueLabel(103);
    timeValue = valueLabel(102);
    ratingValue = valueLabel(104);

    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(dialogUnitsX(4));
    figures->setVerticalSpacing(dialogUnitsY(3));
    // Rows appear in this order, which is not the order of the identifiers: the tempo (103) stands
    // above the time (102).
    const std::pair<const char*, QLabel*> rows[] = {
        { "Richtige Anschläge  :", correctValue },
        { "Falsche Anschläge   :", wrongValue },
        { "Mittleres Tempo :", tempoValue },
        { "Benötigte Zeit :", timeValue },
        { "Fehlerquote :", ratingValue },
    };
    for (int row = 0; row < int(std::size(rows)); ++row) {
        auto* caption = new QLabel(QString::fromUtf8(rows[row].first), this);
        caption->setBuddy(rows[row].second);
        figures->addWidget(caption, row, 0);
        figures->addWidget(rows[row].second, row, 1);
    }

    // The height is given in dialog units but never falls below the font height plus 5 pixels, so
    // that the bar's own text fits with a large font.
    auto bar = [&](int id, int heightUnits) {
        auto* b = new ResultBar(this);
        b->setFixedSize(dialogUnitsX(101), std::max(dialogUnitsY(heightUnits), b->fontMetrics().height() + 5));
        tagControl(b, id);
        return b;
    };
    errorBar = bar(105, 13);
    errorComparison = bar(106, 11);
    speedBar = bar(107, 13);
    speedComparison = bar(108, 11);

    // A label scale may grow beyond 36 units to fit its text, while the percent and speed scales
    // keep the bars' width of 101 units so that their marks can line up with the bars above.
    auto scale = [&](int id, BarScale::Kind kind) {
        auto* s = new BarScale(kind, this);
        s->setFont(scaleFont);
        if (kind == BarScale::Kind::label)
            s->setFixedSize(std::max(dialogUnitsX(36), s->sizeHint().width()), s->sizeHint().height());
        else
            s->setFixedSize(dialogUnitsX(101), std::max(dialogUnitsY(7), s->sizeHint().height()));
        tagControl(s, id);
        return s;
    };
    auto* percentScale = scale(112, BarScale::Kind::percent);
    auto* speedScale = scale(113, BarScale::Kind::speed);
    auto* errorCompareLabel = scale(114, BarScale::Kind::label);
    auto* speedCompareLabel = scale(115, BarScale::Kind::label);

    // Column 0 holds the captions, each spanning a bar and its comparison, column 1 the comparison
    // labels, and column 2 the bars with their scale below. Row 3 is an empty gap between the
    // error and speed groups.
    auto* bars = new QGridLayout;
    bars->setHorizontalSpacing(dialogUnitsX(4));
    bars->setVerticalSpacing(dialogUnitsY(1));
    bars->addWidget(new QLabel(QStringLiteral("Fehlerquote :"), this), 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    bars->addWidget(errorBar, 0, 2);
    bars->addWidget(errorCompareLabel, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    bars->addWidget(errorComparison, 1, 2);
    bars->addWidget(percentScale, 2, 2);
    bars->setRowMinimumHeight(3, dialogUnitsY(6));
    bars->addWidget(new QLabel(QStringLiteral("Richt. Anschläge\n in der Minute :"), this), 4, 0, 2, 1,
        Qt::AlignLeft | Qt::AlignTop);
    bars->addWidget(speedBar, 4, 2);
    bars->addWidget(speedCompareLabel, 5, 1, Qt::AlignLeft | Qt::AlignVCenter);
    bars->addWidget(speedComparison, 5, 2);
    bars->addWidget(speedScale, 6, 2);

    auto* upper = new QHBoxLayout;
    upper->addLayout(figures);
    upper->addSpacing(dialogUnitsX(12));
    upper->addStretch(1);
    upper->addLayout(bars);

    commentArea = new CommentArea(this);
    tagControl(commentArea, 109);
    // The painter comes from the member, because the constructor's parameter h has already been
    // moved from.
    commentArea->setChartPainter(hooks.drawKeyChart);
    // Composed here and not in fillEvaluation, so switching the scope neither changes the text nor
    // draws from the generator again.
    commentArea->setComment(composeComment(CommentInputs::fromState(state), random));

    continueButton = new QPushButton(QStringLiteral("&Weiter"), this);
    tagControl(continueButton, goOn);
    continueButton->setDefault(true);
    repeatButton = new QPushButton(QStringLiteral("Wiederhole &Lektion"), this);
    tagControl(repeatButton, repeatLesson);
    seriesButton = new QPushButton(QStringLiteral("Übersicht Ihrer &Gesamtübung"), this);
    tagControl(seriesButton, 110);
    // The 0 is replaced with the number of the finished lesson when fillEvaluation runs below.
    exerciseButton = new QPushButton(QStringLiteral("Übersicht Ihrer 0. &Lektion"), this);
    tagControl(exerciseButton, 117);
    stopButton = new QPushButton(QStringLiteral("&Beenden"), this);
    tagControl(stopButton, stop);
    // Checkable so that the pressed button can show the current scope; neither is checked until
    // the first click.
    for (QPushButton* b : { seriesButton, exerciseButton })
        b->setCheckable(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(decorationIcon(this));
    buttons->addStretch(1);
    for (QPushButton* b : { continueButton, repeatButton, seriesButton, exerciseButton, stopButton })
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(decorationIcon(this));

    auto* layout = new QVBoxLayout(this);
    // The dialog follows its layout's size hint and can't be resized by the user, so longer texts
    // after a scope switch widen it instead of being cut off.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(dialogUnitsY(5));
    layout->addLayout(upper);
    layout->addWidget(commentArea, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);

    setTabOrder(continueButton, repeatButton);
    setTabOrder(repeatButton, seriesButton);
    setTabOrder(seriesButton, exerciseButton);
    setTabOrder(exerciseButton, stopButton);
    continueButton->setFocus();

    connect(continueButton, &QPushButton::clicked, this, &EvaluationDialog::onContinue);
    connect(repeatButton, &QPushButton::clicked, this, [this] { done(repeatLesson); });
    connect(stopButton, &QPushButton::clicked, this, &EvaluationDialog::reject);
    connect(seriesButton, &QPushButton::clicked, this, [this] { onScopeButton(seriesButton, true); });
    connect(exerciseButton, &QPushButton::clicked, this, [this] { onScopeButton(exerciseButton, false); });

    // Must run before the widths are measured, since the size hints depend on the texts it sets.
    fillEvaluation();
    // The comment area spans the dialog and is tall enough for the whole comment.
    const int contentWidth = std::max(upper->sizeHint().width(), buttons->sizeHint().width());
    // At least 280 units wide, and wider when the figures with the bars or the row of buttons need
    // more room.
    const int areaWidth = std::max(dialogUnitsX(280), contentWidth - 4);
    commentArea->setFixedSize(commentArea->sizeFor(QSize(areaWidth, dialogUnitsY(68))));
}

EvaluationDialog::~EvaluationDialog() = default;

QWidget* EvaluationDialog::control(int id) const
{
    return findControl(this, id);
}

const QString& EvaluationDialog::comment() const
{
    return commentArea->comment();
}

bool EvaluationDialog::keyChartShown() const
{
    return commentArea->keyChartShown();
}

bool EvaluationDialog::dropsKeysNow() const
{
    return typeAhead->dropsKeysNow();
}

// Converts horizontal dialog units, quarters of the average letter width, to pixels. The 52
// letters' width divided by 26 is twice the average, and adding 1 before halving rounds it: 364
// pixels give 14, then 15 / 2 = 7, so 56 units become 98 pixels.
int EvaluationDialog::dialogUnitsX(int units) const
{
    const QFontMetrics fm(font());
    const int average
        = (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    return units * average / 4;
}

// Vertical units are eighths of the font height: with a height of 16 pixels, 13 units become 26.
int EvaluationDialog::dialogUnitsY(int units) const
{
    return units * QFontMetrics(font()).height() / 8;
}

// QDialog sends Esc and the window's close button here. Its own reject would end with 0, which is
// none of the dialog's result codes, so stop is given instead.
void EvaluationDialog::reject()
{
    done(stop);
}

void EvaluationDialog::onContinue()
{
    // done hides the dialog and sets the result but does not destroy the object, so state and
    // hooks are still valid for the recording that follows.
    done(goOn);
    if (state.method == TrainingMethod::lessons)
        hooks.recordLesson();
}

void EvaluationDialog::onScopeButton(QPushButton* button, bool series)
{
    // Set first, because scope() reads it both for the chart and in fillEvaluation.
    seriesScope = series;
    // A click gives the button the focus; only then the per-key chart takes the comment's place.
    if (button->hasFocus())
        commentArea->showKeyChart(scope());
    // A click toggles a checkable button by itself, so a second click on the current scope would
    // uncheck it. Setting both buttons explicitly keeps exactly one checked.
    seriesButton->setChecked(series);
    exerciseButton->setChecked(!series);
    fillEvaluation();
}

// Writes the figures of the current scope into the controls. The pairs below point into the local
// variable shown, which lives until the loop has finished.
void EvaluationDialog::fillEvaluation()
{
    const ShownEvaluation shown = values.shown(scope());
    setWindowTitle(shown.caption);
    exerciseButton->setText(shown.exerciseButton);
    correctValue->setText(shown.correct);
    wrongValue->setText(shown.wrong);
    timeValue->setText(shown.time);
    tempoValue->setText(shown.tempo);
    ratingValue->setText(shown.rating);
    const std::pair<ResultBar*, const ResultBarValues*> bars[] = {
        { errorBar, &shown.errorBar },
        { errorComparison, &shown.errorComparison },
        { speedBar, &shown.speedBar },
        { speedComparison, &shown.speedComparison },
    };
    for (const auto& [widget, v] : bars)
        widget->setBar(colourOf(v->rgb), v->fraction, v->text);
}

void EvaluationDialog::paintEvent(QPaintEvent* event)
{
    // A paint of the whole dialog (it came up, or came back to the front) brings the comment
    // back in place of a key chart, and drops the keys struck meanwhile. Repaints of single
    // controls do neither. Opaque controls are not part of the dialog's own paint region.
    QRegion whole(rect());
    // If these rectangles stayed in the region, they could remain in the difference below and a
    // full paint would not be recognised.
    for (QWidget* opaque :
        std::initializer_list<QWidget*> { commentArea, errorBar, errorComparison, speedBar, speedComparison })
        whole -= opaque->geometry();
    // Empty only when the event covers all of the dialog's own area. Repainting one label leaves
    // the rest over and takes the other branch, so a key chart stays visible.
    if ((whole - event->region()).isEmpty()) {
        commentArea->showComment();
        typeAhead->holdFromNow();
    }
    else {
        typeAhead->painted();
    }
    QDialog::paintEvent(event);
}

void EvaluationDialog::changeEvent(QEvent* event)
{
    // The event also arrives when the window loses activation, hence the second test. On gaining
    // it, update() requests a paint of the whole dialog, which paintEvent needs to restore the
    // comment and hold back keys.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        update();
    QDialog::changeEvent(event);
}
