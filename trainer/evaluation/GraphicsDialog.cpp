/*
 * Shows stored key or lesson results as a single chart whose content follows from which of four
 * exclusive buttons is pressed. The constructor builds the controls, loads the key records and the
 * date of the last series, and only then presses the first button, because the first drawing
 * already needs both. A click travels through select(), which turns the button number into two
 * flags, to drawChart(), which builds the matching chart model and hands it to the chart area. Key
 * charts are drawn from the table held in memory, while the lesson records are fetched again for
 * each lesson chart.
 */
#include "trainer/evaluation/GraphicsDialog.h"

#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "platform/PngPixmap.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/LessonStatsFile.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/ChartArea.h"
#include "trainer/evaluation/ChartPainter.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int errorBeep = 20;

QLabel* keyboardIcon(QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(platform::pngPixmap(QStringLiteral(":/KEYBOARD.png")));
    icon->setAlignment(Qt::AlignCenter);
    return icon;
}

} // namespace

GraphicsDialog::GraphicsDialog(const TrainerState& trainerState, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
{
    setObjectName(QStringLiteral("GRAFIK"));
    setWindowTitle(QStringLiteral("Grafische Auswertung"));

    chart = new ChartArea(this);
    tagControl(chart, 109);
    // The larger of the two widths wins, so a wide font can push the chart beyond 299 dialog units
    // but never below what the key chart asks for plus 4 pixels.
    chart->setMinimumSize(std::max(dialogUnitsX(299), keyChartMinimumWidth(chart->font()) + 4), dialogUnitsY(91));

    chartButtons = new QButtonGroup(this);
    chartButtons->setExclusive(true);
    // The same number serves as control tag and as group id, so idClicked delivers exactly what
    // select() compares and button(id) finds the button again. Switching autoDefault off keeps
    // Enter from pressing a chart button that has no focus.
    auto chartButton = [this](int id, const QString& text, QWidget* box) {
        auto* b = new QPushButton(text, box);
        b->setCheckable(true);
        b->setAutoDefault(false);
        tagControl(b, id);
        chartButtons->addButton(b, id);
        return b;
    };
    auto* keysBox = new QGroupBox(QStringLiteral(" Tasten && Buchstaben"), this);
    // The date in this caption is only a filler; the text is replaced further down once the stored
    // date has been read.
    auto* lastKeys = chartButton(100, QStringLiteral("Ihre &letze Übung am 3.4.94"), keysBox);
    auto* averageKeys = chartButton(101, QStringLiteral("&Durchschnitt aller Übungen"), keysBox);
    auto* keysLayout = new QVBoxLayout(keysBox);
    keysLayout->addWidget(lastKeys);
    keysLayout->addWidget(averageKeys);

    auto* lessonsBox = new QGroupBox(QStringLiteral(" &Lektionen"), this);
    auto* lastLessons = chartButton(102, QStringLiteral("Letzte &Ergebnisse"), lessonsBox);
    auto* averageLessons = chartButton(103, QStringLiteral("D&uchschnitt"), lessonsBox);
    auto* lessonsLayout = new QVBoxLayout(lessonsBox);
    lessonsLayout->addWidget(lastLessons);
    lessonsLayout->addWidget(averageLessons);

    auto* closeButton = new QPushButton(QStringLiteral("&Beenden"), this);
    closeButton->setAutoDefault(false);
    tagControl(closeButton, 2);
    connect(closeButton, &QPushButton::clicked, this, &GraphicsDialog::reject);

    auto* lower = new QHBoxLayout;
    lower->addWidget(keyboardIcon(this));
    lower->addStretch(1);
    lower->addWidget(keysBox, 3);
    lower->addSpacing(dialogUnitsX(6));
    lower->addWidget(lessonsBox, 2);
    lower->addSpacing(dialogUnitsX(6));
    lower->addWidget(closeButton, 0, Qt::AlignBottom);
    lower->addStretch(1);
    lower->addWidget(keyboardIcon(this));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dialogUnitsY(5));
    layout->addWidget(chart, 1);
    layout->addLayout(lower);

    // A click on the button already pressed keeps it pressed: the group is exclusive.
    connect(chartButtons, &QButtonGroup::idClicked, this, &GraphicsDialog::select);

    const RecordFileResult read = KeyStatsFile::read(state.keyStatsPath, keyRecords);
    // A failed read does not stop the dialog from opening. The table is reset to empty records
    // first, so the chart is drawn without data after the message closes.
    if (!read.ok()) {
        keyRecords = KeyStatsFile::Records {};
        if (read.status == RecordFileStatus::missing)
            beepMessageBox(state.settings.messageSounds, errorBeep, this,
                QStringLiteral("Noch keine Daten vorhanden angelegt."), QFileInfo(state.keyStatsPath).absoluteFilePath(),
                platform::mb::Ok | platform::mb::IconStop);
        else
            beepMessageBox(state.settings.messageSounds, errorBeep, this, read.message, QStringLiteral("Fehler"),
                platform::mb::Ok | platform::mb::IconStop);
    }
    // Day and month fall back to 0 and the year to 1900 when no series has been stored;
    // drawChart() later passes the same date to the title of the key chart.
    lastSeriesDate.day = readIniLong("LastLek", "Tag", 0, state.settingsPath);
    lastSeriesDate.month = readIniLong("LastLek", "Mon", 0, state.settingsPath);
    lastSeriesDate.year = readIniLong("LastLek", "Jahr", 1900, state.settingsPath);
    lastKeys->setText(QStringLiteral("Ihre letzte Übung am ") + seriesDateText(lastSeriesDate));

    averages = true;
    lessonsShown = false;
    // pressedId is still 0 here, so this call passes the early return in select() and produces the
    // first drawing.
    select(101);
    averageKeys->setFocus();
}

QWidget* GraphicsDialog::control(int id) const
{
    return findControl(this, id);
}

void GraphicsDialog::select(int id)
{
    // Clicking the pressed button again ends here, which also spares a second read of the lesson
    // file and a repeated error message.
    if (id == pressedId)
        return;
    // The ids split two ways: 101 and 103 are averages, 102 and 103 are lessons. So 102 gives
    // averages = false and lessonsShown = true, the last lesson results.
    averages = id == 101 || id == 103;
    lessonsShown = id == 102 || id == 103;
    pressedId = id;
    // Needed for the call from the constructor, where no click has pressed the button.
    // setChecked() does not emit idClicked, so select() is not entered a second time.
    chartButtons->button(id)->setChecked(true);
    drawChart();
}

void GraphicsDialog::drawChart()
{
    const StoredScope scope = averages ? StoredScope::average : StoredScope::last;
    if (!lessonsShown) {
        chart->showKeyChart(buildKeyChart(keySourceOf(keyRecords, scope), storedTitleEnd(scope, lastSeriesDate)));
        return;
    }
    // Read anew each time: a missing file gives the empty curves without a message.
    LessonStatsFile::Records records = LessonStatsFile::emptyRecords();
    const RecordFileResult read = LessonStatsFile::read(state.lessonStatsPath, records);
    if (!read.ok()) {
        // Reset again, so that nothing a failed read may have left in the table reaches the chart.
        records = LessonStatsFile::emptyRecords();
        if (read.status != RecordFileStatus::missing)
            beepMessageBox(state.settings.messageSounds, errorBeep, this, read.message, QStringLiteral("Fehler"),
                platform::mb::Ok | platform::mb::IconStop);
    }
    chart->showLessonChart(buildLessonChart(records, scope));
}

// Converts horizontal dialog units, four to an average character width. The width of the 52
// letters is halved with rounding: 364 pixels give 364 / 26 = 14, then (14 + 1) / 2 = 7, and 6
// units become 6 * 7 / 4 = 10 pixels. Multiplying before dividing matters, since 7 / 4 alone would
// already be cut to 1.
int GraphicsDialog::dialogUnitsX(int units) const
{
    const QFontMetrics fm(font());
    const int average
        = (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    return units * average / 4;
}

// Vertical units count eight to a font height: with a height of 16 pixels, 91 units become 182.
// Fractions are cut off.
int GraphicsDialog::dialogUnitsY(int units) const
{
    return units * QFontMetrics(font()).height() / 8;
}
