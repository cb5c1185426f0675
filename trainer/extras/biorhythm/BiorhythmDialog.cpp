/*
 * Builds a fixed-size form with a chart above two date rows and turns the entered numbers into a
 * painted chart. The constructor tags each input and output control with an id, and spinning,
 * reading and labelling look them up by that id. drawBiorhythm() checks the six numbers and copies
 * what the chart needs into chart; paintEvent() draws from chart alone and never reads the fields.
 * The flag chart.shown is set by the button's handler, not by drawBiorhythm(), so the call in the
 * constructor leaves the start picture in place.
 */
#include "trainer/extras/biorhythm/BiorhythmDialog.h"

#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/extras/biorhythm/ArrowSpinBar.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

constexpr int dialogWidth = 640;
constexpr int dialogHeight = 470;
constexpr int errorBeep = 20;

const QColor chartGrey(192, 192, 192);
const QColor labelGrey(136, 136, 136);

// The chart's measures for a client area of r x b, shared by every drawing step.
struct ChartGeometry {
    // All measures are whole numbers: for 640 x 470, H = 67, W = 620 and S = 18. A curve has 34
    // points and so 33 gaps, ending at 33 * 18 = 594; the pixels lost by rounding stay free at the
    // right.
    explicit ChartGeometry(int r, int b)
        : R(r)
        , H(b / 7)
        , W(r - 20)
        , S(W / 33)
    {
    }
    int R, H, W, S;
    // For H = 67 the box reaches from y = 10 to 177 and the zero line lies at 5 * 67 / 4 + 10 =
    // 93, so curve values of -67 ... 67 stay inside, between 26 and 160.
    QRect box() const { return QRect(QPoint(10, 10), QPoint(R - 10, 5 * H / 2 + 10)); }
    QPoint origin() const { return QPoint(10, 5 * H / 4 + 10); }
    QRect legend() const { return QRect(QPoint(7 * W / 8, 3 * H), QPoint(R - 10, 41 * H / 10)); }
};

// x and y are the top left corner of the text, not its baseline. TextDontClip lets text run past
// the 400 x 40 rectangle. The pen stays changed after the call.
void textAt(QPainter& p, int x, int y, const QString& text, const QColor& colour)
{
    p.setPen(colour);
    p.drawText(QRect(x, y, 400, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

} // namespace

BiorhythmDialog::BiorhythmDialog(const QString& settings, bool sounds, QWidget* parent)
    : QDialog(parent)
    , settingsPath(settings)
    , messageSounds(sounds)
{
    setObjectName(QStringLiteral("BIO"));
    setWindowTitle(QStringLiteral("Bio-Rhythmus-Analyse"));
    setFixedSize(dialogWidth, dialogHeight);

    QFont bold = font();
    bold.setBold(true);

    auto label = [this](const QString& text, int x, int y, int w) {
        auto* l = new QLabel(text, this);
        l->setGeometry(x, y, w, 24);
        return l;
    };
    // The pattern lets an empty field through, so fieldNumber() has to cope with one.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    auto edit = [&](int id, int x, int y, int digitsWide) {
        auto* e = new QLineEdit(this);
        e->setMaxLength(digitsWide);
        e->setValidator(digits);
        e->setAlignment(Qt::AlignRight);
        e->setGeometry(x, y, digitsWide == 4 ? 56 : 38, 24);
        tagControl(e, id);
        auto* bar = new ArrowSpinBar(this);
        // Plain id + 9 would give the bar of field 101 the number 110, which belongs to a zodiac
        // label.
        const int spinId = id == 101 ? 116 : id + 9; // 102 ... 106 -> 111 ... 115
        bar->move(x + e->width() + 1, y);
        tagControl(bar, spinId);
        connect(bar, &ArrowSpinBar::stepped, this, [this, spinId](int direction) { spin(spinId, direction); });
        return e;
    };

    // The chart ends at 177, so the fields start at 207 and leave room for the day numbers painted
    // from y = 176.
    const int top = ChartGeometry(dialogWidth, dialogHeight).box().bottom() + 30;
    const int fieldsX = 180;
    label(QStringLiteral("Ihr Geburtsdatum :"), 16, top, 160)->setFont(bold);
    label(QStringLiteral("Angezeigter Monat :"), 16, top + 34, 160)->setFont(bold);
    for (int row = 0; row < 2; ++row) {
        const int y = top + 34 * row;
        QLineEdit* day = edit(row == 0 ? 102 : 101, fieldsX, y, 2);
        label(QStringLiteral("."), fieldsX + 60, y, 8);
        QLineEdit* month = edit(row == 0 ? 103 : 105, fieldsX + 70, y, 2);
        label(QStringLiteral("."), fieldsX + 130, y, 8);
        QLineEdit* year = edit(row == 0 ? 104 : 106, fieldsX + 140, y, 4);
        day->setAccessibleName(row == 0 ? QStringLiteral("Geburtstag") : QStringLiteral("Angezeigter Tag"));
        month->setAccessibleName(row == 0 ? QStringLiteral("Geburtsmonat") : QStringLiteral("Angezeigter Monat"));
        year->setAccessibleName(row == 0 ? QStringLiteral("Geburtsjahr") : QStringLiteral("Angezeigtes Jahr"));
    }

    const int signY = top + 82;
    label(QStringLiteral("Ihr Sternzeichen ist "), 16, signY, 160)->setFont(bold);
    auto* sign = label(QStringLiteral(" ??? ."), fieldsX, signY, 300);
    sign->setFont(bold);
    tagControl(sign, 107);
    const char* captions[3] = {"- Stärken :", "- Schwächen :", "- Idealpartner :"};
    for (int i = 0; i < 3; ++i) {
        label(QString::fromUtf8(captions[i]), 30, signY + 30 + 26 * i, 140);
        auto* value = label(QString(), fieldsX, signY + 30 + 26 * i, dialogWidth - fieldsX - 16);
        tagControl(value, 108 + i);
    }

    auto* drawButton = new QPushButton(QStringLiteral("!"), this);
    drawButton->setFont(bold);
    drawButton->setToolTip(QStringLiteral("Bio-Rhythmus zeichnen"));
    drawButton->setAccessibleName(QStringLiteral("Bio-Rhythmus zeichnen"));
    drawButton->setGeometry(dialogWidth - 200, top + 34, 90, 28);
    drawButton->setDefault(true);
    tagControl(drawButton, 117);
    auto* closeButton = new QPushButton(QStringLiteral("&Beenden"), this);
    closeButton->setGeometry(dialogWidth - 200, top + 68, 90, 28);
    tagControl(closeButton, 2);
    // A refused entry leaves chart.shown as it was, so earlier curves stay. The second update() is
    // needed because the flag changes only after drawBiorhythm() has returned, and a message box
    // in there may already have let a paint through.
    connect(drawButton, &QPushButton::clicked, this, [this] {
        if (drawBiorhythm())
            chart.shown = true;
        update();
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // All six fields must be filled before drawBiorhythm() below reads them. A stored date that
    // passes the check is written back at once; a refused one brings up its message before the
    // dialog is shown.
    const BioDate birth = readBirthDate(settingsPath);
    field(104)->setText(QString::number(birth.year));
    field(103)->setText(QString::number(birth.month));
    field(102)->setText(QString::number(birth.day));
    const QDate today = platform::services().clock->localDateTime().date();
    field(101)->setText(QString::number(today.day()));
    field(105)->setText(QString::number(today.month()));
    field(106)->setText(QString::number(today.year()));
    // Sets the zodiac labels; the curves appear with the first "!".
    drawBiorhythm();
    field(102)->setFocus();
}

QWidget* BiorhythmDialog::control(int id) const
{
    return findControl(this, id);
}

// The cast is unchecked: id must be one of the edits 101 ... 106, already created by the
// constructor.
QLineEdit* BiorhythmDialog::field(int id) const
{
    return static_cast<QLineEdit*>(control(id));
}

// Empty or unreadable text counts as 0. spin() brings that to at least 1, while drawBiorhythm()
// hands it to the check as it is.
unsigned int BiorhythmDialog::fieldNumber(int id) const
{
    bool ok = false;
    const unsigned int value = field(id)->text().toUInt(&ok);
    return ok ? value : 0;
}

// Clamps the new number to 1 ... bound, so it stops at the ends and does not wrap. Changing a
// month or year leaves the day alone; the day's own next step corrects it, e.g. 31 in February
// 1999 stepped by 1 gives clamp(32, 1, 28) = 28. The bounds hold for the arrows only; typed
// numbers are judged by bioEntryRefusal().
void BiorhythmDialog::spin(int spinId, int direction)
{
    int fieldId = 0;
    int bound = 0;
    auto dayBound = [this](int monthField, int yearField) {
        const int month = int(fieldNumber(monthField));
        return month >= 1 && month <= 12 ? monthLength(month, int(fieldNumber(yearField))) : 31;
    };
    switch (spinId) {
    case 111: fieldId = 102; bound = dayBound(103, 104); break;
    case 112: fieldId = 103; bound = 12; break;
    case 113: fieldId = 104; bound = platform::services().clock->localDateTime().date().year(); break;
    case 114: fieldId = 105; bound = 12; break;
    case 115: fieldId = 106; bound = 3000; break;
    case 116: fieldId = 101; bound = dayBound(105, 106); break;
    default: return;
    }
    const int64_t value = std::clamp<int64_t>(int64_t(fieldNumber(fieldId)) + direction, 1, bound);
    field(fieldId)->setText(QString::number(value));
}

// Everything is read and checked before anything changes, so a refusal leaves the labels, the
// chart and the stored date untouched.
bool BiorhythmDialog::drawBiorhythm()
{
    BioEntry entry;
    entry.shownDay = int(fieldNumber(101));
    entry.birth.day = int(fieldNumber(102));
    entry.birth.month = int(fieldNumber(103));
    entry.birth.year = int(fieldNumber(104));
    entry.shownMonth = int(fieldNumber(105));
    entry.shownYear = int(fieldNumber(106));
    if (const auto refusal = bioEntryRefusal(entry)) {
        beepMessageBox(messageSounds, errorBeep, this, *refusal, QStringLiteral("Fehler"), platform::mb::Ok);
        return false;
    }

    const ZodiacSign sign = zodiacSign(entry.birth.day, entry.birth.month);
    static_cast<QLabel*>(control(107))->setText(sign.sign);
    static_cast<QLabel*>(control(108))->setText(sign.strengths);
    static_cast<QLabel*>(control(109))->setText(sign.weaknesses);
    static_cast<QLabel*>(control(110))->setText(sign.partners);

    // Born on 5.6.1971 with July 1971 shown, the count runs to 30 June and is 25, so the age on 1
    // July is 25 + 1 = 26 days.
    chart.dayCount = bioDayCount(entry.birth, entry.shownMonth, entry.shownYear);
    chart.shownDay = entry.shownDay;
    chart.daysInMonth = monthLength(entry.shownMonth, entry.shownYear);
    update();

    // A failed save is only reported: the chart is valid by now, so the result stays true.
    if (!writeBirthDate(entry.birth, settingsPath))
        beepMessageBox(messageSounds, errorBeep, this,
            QStringLiteral("Das Geburtsdatum kann nicht in der Datei %1 gespeichert werden.")
                .arg(QDir::toNativeSeparators(settingsPath)),
            QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconExclamation);
    return true;
}

void BiorhythmDialog::paintEvent(QPaintEvent*)
{
    const ChartGeometry g(width(), height());
    QPainter p(this);
    p.fillRect(g.box(), chartGrey);
    p.fillRect(g.legend(), chartGrey);

    p.save();
    // From here on y = 0 is the zero line and x = 0 the left edge of the box; the two fills above
    // needed window coordinates.
    p.translate(g.origin());
    const int H = g.H;
    const int S = g.S;
    if (chart.shown) {
        p.setPen(QPen(Qt::black, 1));
        // The marker and the day numbers share the position S * (day + 1): with S = 18, day 1
        // stands at 36 and day 31 at 576, still within W = 620.
        p.drawLine(S * (chart.shownDay + 1), -H - 10, S * (chart.shownDay + 1), H + 10);
        p.drawLine(0, 0, g.W, 0);
        textAt(p, 0, -H - 15, QStringLiteral("Hoch"), labelGrey);
        textAt(p, 0, H - 1, QStringLiteral("Tief"), labelGrey);
        textAt(p, g.W / 3, -H / 2, QStringLiteral("TASTAVOX"), labelGrey);
        for (int d = 1; d <= chart.daysInMonth; d += 2)
            textAt(p, S * (d + 1) - 7, H + 16, QString::number(d), Qt::black);

        p.setRenderHint(QPainter::Antialiasing);
        for (const BioCurve& curve : bioCurves) {
            const auto values = bioCurveValues(chart.dayCount, curve, H);
            // Positive values lie above the axis but y grows downwards, hence the minus signs.
            QPainterPath path(QPointF(0, -values[0]));
            for (int i = 1; i < int(values.size()); ++i)
                path.lineTo(S * i, -values[std::size_t(i)]);
            p.setPen(QPen(QColor::fromRgb(curve.rgb), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    else {
        textAt(p, 0, -H - 15, QStringLiteral("Hoch"), Qt::red);
        textAt(p, 0, H - 1, QStringLiteral("Tief"), Qt::red);
        textAt(p, g.W / 3, -H / 2, QStringLiteral("TASTAVOX"), Qt::red);
        textAt(p, 2 * g.W / 3, H - 1, QStringLiteral("Start mit \"!\""), labelGrey);
    }
    const int legendX = 7 * g.W / 8;
    // These names and colours repeat bioCurves by hand, so a change there must be made here too.
    // For H = 67 the lines start at 111, 134 and 156 below the zero line, which is 204, 227 and
    // 249 in the window, inside the legend box of 201 ... 274.
    textAt(p, legendX, 20 * H / 12, QStringLiteral("Körper"), Qt::blue);
    textAt(p, legendX, 24 * H / 12, QStringLiteral("Seele"), Qt::red);
    textAt(p, legendX, 28 * H / 12, QStringLiteral("Geist"), QColor(0, 255, 0));
    p.restore();
}
