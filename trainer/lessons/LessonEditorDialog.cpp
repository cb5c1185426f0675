/*
 * Shows the stored practice lines of the lesson picked with the bar and writes edited ones back.
 * onScroll puts the new number into the shared trainer state and showLesson reloads descriptions,
 * fields and letter count from the lesson file, so typed text reaches the file only through
 * accept. There lessonLine turns each field into one line of bytes before storeOwnLesson gets it.
 * The dialog closes on success alone; after the other results it stays open with the texts
 * untouched.
 */
#include "trainer/lessons/LessonEditorDialog.h"

#include "platform/Codepage.h"
#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/LessonFile.h"
#include "trainer/core/TrainerState.h"
#include "trainer/lessons/SetupRules.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace {

// Applies to each practice text by itself, so the two together can reach 1998 bytes.
constexpr qsizetype lessonTextRoom = 999;
constexpr int fixedLessonBeep = 50;
constexpr int predecessorBeep = 20;

// Decodes first and then turns carriage returns into line feeds, which a label shows as line
// breaks.
QString shownText(const QByteArray& bytes)
{
    QString text = platform::fromWin1252(bytes);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Measured in the widget's own font, so a description and the field below it come out equally wide
// as long as both use the same font.
int columnWidth(const QWidget& w)
{
    return w.fontMetrics().averageCharWidth() * 52;
}

QLabel* descriptionBox(QWidget* parent, int id, const QString& name)
{
    auto* box = new QLabel(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setWordWrap(true);
    // Without this a description containing something like a tag could be taken for rich text and
    // lose characters on screen.
    box->setTextFormat(Qt::PlainText);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // As wide as the field below it and tall enough for a wrapped description, so the dialog
    // keeps its size from lesson to lesson.
    box->setFixedSize(columnWidth(*box), box->fontMetrics().lineSpacing() * 7 + 8);
    box->setAccessibleName(name);
    tagControl(box, id);
    return box;
}

QPlainTextEdit* practiceField(QWidget* parent, int id, const QString& name)
{
    auto* field = new QPlainTextEdit(parent);
    // Tab leaves the field, so the keyboard can get from one practice text to the next and on to
    // the buttons; a tab can still arrive by pasting.
    field->setTabChangesFocus(true);
    field->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    field->setFixedWidth(columnWidth(*field));
    field->setFixedHeight(field->fontMetrics().lineSpacing() * 7 + 12);
    field->setAccessibleName(name);
    tagControl(field, id);
    return field;
}

} // namespace

LessonEditorDialog::LessonEditorDialog(TrainerState& trainerState, QWidget* parent)
    : SetupDialogFrame(trainerState,
        { "Leicht", "Schwer", "Lektion", lowestLesson, highestLesson, 306, 309, "Lektion :" }, parent)
{
    setObjectName(QStringLiteral("NEUELEKTION"));
    setWindowTitle(QStringLiteral("Neue Lektionen erstellen"));

    // The number only follows the bar; the bar alone chooses the lesson.
    numberField->setReadOnly(true);
    // Read-only alone would still let the field take the focus. With no focus policy Tab passes
    // over it, although finish() names it in the tab chain.
    numberField->setFocusPolicy(Qt::NoFocus);

    auto* countLabel = new QLabel(QStringLiteral("Buchstaben :"), this);
    letterCount = new QLabel(this);
    // Room for six digits keeps the row from shifting as the count changes.
    letterCount->setMinimumWidth(letterCount->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    tagControl(letterCount, 305);
    addBesideField(nullptr, 1);
    addBesideField(countLabel, 0);
    addBesideField(letterCount, 0);

    leftBox = descriptionBox(this, 310, QStringLiteral("Beschreibung links"));
    rightBox = descriptionBox(this, 311, QStringLiteral("Beschreibung rechts"));
    firstField = practiceField(this, 140, QStringLiteral("Übungszeile 1"));
    secondField = practiceField(this, 141, QStringLiteral("Übungszeile 2"));

    auto* columns = new QWidget(this);
    auto* grid = new QGridLayout(columns);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(leftBox, 0, 0);
    grid->addWidget(rightBox, 0, 1);
    grid->addWidget(firstField, 1, 0);
    grid->addWidget(secondField, 1, 1);
    addRow(columns);

    okButton->setText(QStringLiteral("&Speichern"));
    // Enter belongs to the text fields; storing is a deliberate click or Alt+S.
    okButton->setDefault(false);
    // Push buttons in a dialog are auto-default, so clearing the default flag is not enough: one
    // of them could become the default button again and answer Enter.
    okButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    finish({ firstField, secondField });

    showLesson();
}

// Walks the UTF-16 text and appends one byte per character until the text or the room ends.
// Nothing is merged or trimmed: "a", tab, "b", line feed gives "a b " with four bytes, and two
// line feeds in a row give two blanks.
QByteArray LessonEditorDialog::lessonLine(const QString& typed)
{
    QByteArray line;
    // Each pass uses at least one UTF-16 unit and adds one byte, so the typed length is an upper
    // bound.
    line.reserve(std::min<qsizetype>(typed.size(), lessonTextRoom));
    for (auto it = typed.cbegin(); it != typed.cend() && line.size() < lessonTextRoom; ++it) {
        const char16_t c = it->unicode();
        // Each practice text is exactly one line of the file, and only codes from 32 on can be
        // typed in an exercise: line breaks, tabs and other control characters become blanks.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) {
            line.append(' ');
            continue;
        }
        // A character outside the code page (a pair of surrogates counts once) shows as '?'.
        if (it->isHighSurrogate() && it + 1 != typed.cend() && (it + 1)->isLowSurrogate())
            ++it;
        // A negative result means there is no code for the character; c still holds the first half
        // of a skipped pair.
        const int byte = platform::unicodeToWin1252(c);
        line.append(byte < 0 ? '?' : char(byte));
    }
    return line;
}

void LessonEditorDialog::onScroll(ScrollAction action)
{
    state.lessonNumber = lessonAfterScroll(state.lessonNumber, action, bar->sliderPosition());
    showLesson();
}

void LessonEditorDialog::showLesson()
{
    // Inside an action this replaces the position Qt would have taken.
    bar->setSliderPosition(state.lessonNumber);
    numberField->setText(QString::number(state.lessonNumber));

    // Both stay empty when the lesson has no record, which clears the fields and sets the count to
    // 0.
    QByteArray first;
    QByteArray second;
    if (const auto record = readLessonRecord(state.lessonFilePath, state.lessonNumber)) {
        const auto [left, right] = editorSummaryTexts(*record);
        leftBox->setText(shownText(left));
        rightBox->setText(shownText(right));
        first = record->firstText;
        second = record->secondText;
    }
    else {
        leftBox->setText(QStringLiteral("Diese Lektion gibt es noch nicht!"));
        rightBox->setText(QStringLiteral("Diese Lektion gibt es noch nicht!"));
    }
    firstField->setPlainText(platform::fromWin1252(first));
    secondField->setPlainText(platform::fromWin1252(second));
    // Counts the stored bytes of both lines, blanks included: 120 and 80 bytes show 200. Since it
    // is set only here, it belongs to the lesson as loaded.
    letterCount->setText(QString::number(uint32_t(first.size() + second.size())));
}

void LessonEditorDialog::accept()
{
    const int n = state.lessonNumber;
    // The course's own lessons are turned away before any text is converted or handed on for
    // storing, and the dialog stays open so that the bar can move to a later one.
    if (n <= fixedLessonCount) {
        beepMessageBox(state.settings.messageSounds, fixedLessonBeep, this,
            QStringLiteral("Die Lektionen 1 bis 20 können nicht verändert werden."), QStringLiteral("Information"),
            platform::mb::Ok | platform::mb::IconInformation);
        return;
    }
    const StoreResult result = storeOwnLesson(state.lessonFilePath, n, lessonLine(firstField->toPlainText()),
        lessonLine(secondField->toPlainText()), this);
    switch (result) {
    case StoreResult::stored:
        QDialog::accept();
        return;
    case StoreResult::predecessorMissing: {
        MessageText& m = messageText();
        // messageText() returns a reference, so text left from an earlier message has to go first.
        // For lesson 25 the new text asks for lesson 24 to be created before it.
        m.clear();
        m.append(QStringLiteral("Sie müssen erst die "))
            .appendNumber(int16_t(n - 1))
            .append(QStringLiteral(". Lektion anlegen, bevor Sie die "))
            .appendNumber(int16_t(n))
            .append(QStringLiteral(". Lektion erstellen können!"));
        beepMessageBox(state.settings.messageSounds, predecessorBeep, this, m.text(), QStringLiteral("Fehler"),
            platform::mb::Ok | platform::mb::IconStop);
        return;
    }
    case StoreResult::fixedLesson:
    case StoreResult::failed: // already reported; the texts stay for another try
        return;
    }
}
