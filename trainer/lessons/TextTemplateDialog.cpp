/*
 * Lets the learner choose a practice text by walking through folders, and holds the choice in
 * selected, independent of the list's highlight. A trailing slash in selected marks a folder, and
 * buildPreview and accept decide by it. A click goes through select, a double click through open,
 * and the clipboard box through saveClipboard, which turns copied text into a file that is then
 * previewed and accepted like any other. After each change of the choice showSelection must run,
 * so that name, preview and size match it. The trainer state receives the path only when accept
 * finds a file.
 */
#include "trainer/lessons/TextTemplateDialog.h"

#include "platform/Codepage.h"
#include "platform/Desktop.h"
#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/TextFileDecoding.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/TextBuilders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

constexpr int clipboardErrorBeep = 20;
// Each list item carries its full path and a folder mark, so no code has to work out from the
// bracketed text what an entry is.
constexpr int pathRole = Qt::UserRole;
constexpr int folderRole = Qt::UserRole + 1;
// Measured after cleaning: a line reduced to "ab" is left out of the preview, "abc" is shown.
constexpr int shortestPreviewLine = 3;
const QString clipFileName = QStringLiteral("Clip.txt");

// "*.*" means every file, as on the systems the filters come from, dot or no dot.
QStringList nameFilters(const QString& filter)
{
    // QDir takes the dot in "*.*" literally and would leave out a file named "README"; the other
    // filters pass unchanged.
    return { filter == QLatin1String("*.*") ? QStringLiteral("*") : filter };
}

QListWidgetItem* entry(const QString& text, const QString& path, bool isFolder)
{
    // The item is created without an owner; the list takes it over in addItem and deletes it when
    // cleared.
    auto* item = new QListWidgetItem(text);
    item->setData(pathRole, path);
    item->setData(folderRole, isFolder);
    return item;
}

} // namespace

TextTemplateDialog::TextTemplateDialog(TrainerState& trainerState, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
    , directory(QDir::current())
{
    setObjectName(QStringLiteral("TEXTDATEI"));
    setWindowTitle(QStringLiteral("Textvorlage auswählen"));
    // Back in the folder of the last template, the learner finds the next chapter beside it.
    if (!state.templatePath.isEmpty()) {
        // The template file itself may be gone; only its folder has to exist. Otherwise the list
        // starts in the process's current directory.
        const QDir last = QFileInfo(state.templatePath).absoluteDir();
        if (last.exists())
            directory = last;
    }

    folderLabel = new QLabel(this);
    // File and folder names may contain characters that QLabel would take for markup, so the
    // labels that show them are fixed to plain text.
    folderLabel->setTextFormat(Qt::PlainText);
    tagControl(folderLabel, 108);

    fileList = new QListWidget(this);
    fileList->setAccessibleName(QStringLiteral("Dateien"));
    fileList->setMinimumWidth(fileList->fontMetrics().averageCharWidth() * 28);
    fileList->setMinimumHeight(fileList->fontMetrics().lineSpacing() * 14);
    // eventFilter needs this to see the list lose the focus.
    fileList->installEventFilter(this);
    tagControl(fileList, 101);

    filterBox = new QComboBox(this);
    filterBox->addItems({ QStringLiteral("*.TXT"), QStringLiteral("*.DO?"), QStringLiteral("*.*") });
    filterBox->setAccessibleName(QStringLiteral("Dateityp"));
    tagControl(filterBox, 102);

    nameLabel = new QLabel(this);
    nameLabel->setTextFormat(Qt::PlainText);
    QFont bold = nameLabel->font();
    bold.setBold(true);
    nameLabel->setFont(bold);
    tagControl(nameLabel, 103);
    sizeLabel = new QLabel(this);
    sizeLabel->setTextFormat(Qt::PlainText);
    tagControl(sizeLabel, 104);

    previewList = new QListWidget(this);
    previewList->setAccessibleName(QStringLiteral("Vorschau"));
    previewList->setSelectionMode(QAbstractItemView::NoSelection);
    previewList->setMinimumWidth(previewList->fontMetrics().averageCharWidth() * 64);
    tagControl(previewList, 105);

    auto* options = new QGroupBox(QStringLiteral("&Optionen"), this);
    optimiseBox = new QCheckBox(QStringLiteral("Text optimieren (z.B.unbekannte Zeichen ->Leerzeichen)"), options);
    tagControl(optimiseBox, 106);
    clipboardBox = new QCheckBox(QStringLiteral("Textvorlage aus der Zwischenablage benutzen"), options);
    tagControl(clipboardBox, 107);
    auto* optionRows = new QVBoxLayout(options);
    optionRows->addWidget(optimiseBox);
    optionRows->addWidget(clipboardBox);

    auto* okButton = new QPushButton(QStringLiteral("&Ok"), this);
    okButton->setDefault(true);
    tagControl(okButton, 1);
    auto* cancelButton = new QPushButton(QStringLiteral("&Abbrechen"), this);
    tagControl(cancelButton, 2);

    auto* filesColumn = new QVBoxLayout;
    filesColumn->addWidget(fileList, 1);
    filesColumn->addWidget(filterBox);
    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(nameLabel);
    previewColumn->addWidget(previewList, 1);
    previewColumn->addWidget(sizeLabel);
    auto* columns = new QHBoxLayout;
    columns->addLayout(filesColumn);
    columns->addSpacing(6);
    columns->addLayout(previewColumn, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folderLabel);
    layout->addLayout(columns, 1);
    layout->addWidget(options);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    setTabOrder(fileList, filterBox);
    setTabOrder(filterBox, previewList);
    setTabOrder(previewList, optimiseBox);
    setTabOrder(optimiseBox, clipboardBox);
    setTabOrder(clipboardBox, okButton);
    setTabOrder(okButton, cancelButton);

    optimiseBox->setChecked(true);
    // Looked up once, when the dialog opens. The clipboard can change afterwards, so useClipboard
    // checks it again.
    clipboardBox->setEnabled(!platform::services().clipboard->text().isEmpty());
    // The first fill comes before the connections below, so it cannot trigger a selection handler.
    listFolder();
    showSelection();
    fileList->setFocus();

    // Selection, not the current item: focus alone makes an item current without choosing it,
    // and leaving the list clears the selection while the chosen name stays.
    connect(fileList, &QListWidget::itemSelectionChanged, this, [this] {
        // Clearing the highlight raises this signal too, with an empty selection; the check keeps
        // the earlier choice in that case.
        const auto chosen = fileList->selectedItems();
        if (!chosen.isEmpty())
            select(chosen.front());
    });
    connect(fileList, &QListWidget::itemDoubleClicked, this, &TextTemplateDialog::open);
    connect(filterBox, &QComboBox::currentIndexChanged, this, &TextTemplateDialog::listFolder);
    connect(clipboardBox, &QCheckBox::clicked, this, &TextTemplateDialog::useClipboard);
    // The slot is virtual, so the button reaches this class's accept, which may open a folder
    // instead of closing the dialog.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* TextTemplateDialog::control(int id) const
{
    return findControl(this, id);
}

void TextTemplateDialog::listFolder()
{
    // Clearing the list can change its selection. With the signals blocked, select does not run on
    // a half-built list, and the callers decide what happens to the choice.
    const QSignalBlocker quiet(fileList);
    fileList->clear();
    // Folders first, the way up before them, then the files under the filter; hidden names stay out.
    QDir up = directory;
    // In a root folder cdUp fails or leads nowhere new, so there is no "[..]" entry.
    if (up.cdUp() && up != directory)
        fileList->addItem(entry(QStringLiteral("[..]"), up.absolutePath(), true));
    const auto folders = directory.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : folders)
        fileList->addItem(entry(QLatin1Char('[') + info.fileName() + QLatin1Char(']'), info.absoluteFilePath(), true));
    const auto files
        = directory.entryInfoList(nameFilters(filterBox->currentText()), QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files)
        fileList->addItem(entry(info.fileName(), info.absoluteFilePath(), false));

    // Native separators are for display only; the stored paths keep the '/' that the folder test
    // relies on.
    const QString shown = QDir::toNativeSeparators(directory.absolutePath());
    folderLabel->setToolTip(shown);
    // Before the first layout the label's width says little, so at least 90 average characters are
    // allowed. A longer path loses its middle, and the tool tip has it in full.
    const int room = std::max(folderLabel->width(), fontMetrics().averageCharWidth() * 90);
    folderLabel->setText(folderLabel->fontMetrics().elidedText(shown, Qt::ElideMiddle, room));
}

void TextTemplateDialog::select(QListWidgetItem* item)
{
    if (!item)
        return;
    // The folder "[Texte]" with the path "/a/Texte" gives selected "/a/Texte/" and selectedShown
    // "Texte/", because mid(1, 7 - 2) cuts off both brackets. A root path that already ends in a
    // slash gets no second one.
    selected = item->data(pathRole).toString();
    selectedShown = item->text();
    if (item->data(folderRole).toBool()) {
        if (!selected.endsWith(QLatin1Char('/')))
            selected += QLatin1Char('/');
        selectedShown = selectedShown.mid(1, selectedShown.size() - 2) + QLatin1Char('/');
    }
    showSelection();
}

void TextTemplateDialog::open(QListWidgetItem* item)
{
    if (!item)
        return;
    // The path is taken out of the item before the call, as enterFolder refills the list and
    // thereby deletes the item.
    if (item->data(folderRole).toBool())
        enterFolder(item->data(pathRole).toString());
    else
        select(item);
}

void TextTemplateDialog::enterFolder(const QString& path)
{
    // accept passes selected itself as path, so the path has to be copied into next before
    // selected is cleared below.
    const QDir next(path);
    // A folder that has vanished or cannot be read changes nothing: list, choice and preview stay
    // as they are.
    if (!next.exists() || !next.isReadable())
        return;
    directory = next;
    // The old choice belongs to the folder just left. With nothing chosen, OK has no effect until
    // an entry is picked.
    selected.clear();
    listFolder();
    showSelection();
}

void TextTemplateDialog::showSelection()
{
    // Upper case is for the label only; selected keeps the spelling the file system needs.
    nameLabel->setText(selected.isEmpty() ? QString() : selectedShown.toUpper());
    buildPreview();
}

void TextTemplateDialog::buildPreview()
{
    // Both are emptied first, so a folder, no choice or an unreadable file leaves no preview or
    // size of the file before.
    previewList->clear();
    sizeLabel->clear();
    if (selected.isEmpty() || selected.endsWith(QLatin1Char('/')))
        return;
    QFile file(selected);
    if (!QFileInfo(selected).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    const TextFileDecoding::DecodedLines read = TextFileDecoding::readLines(file, 0, previewLines, previewLineRoom);
    // Keeps the most recent cleaned line beyond the loop, where it tells whether the final line
    // read was long enough to appear.
    QByteArray last;
    for (const QByteArray& line : read.lines) {
        last = TextBuilders::cleanText(line, read.origin);
        if (last.size() >= shortestPreviewLine)
            previewList->addItem(platform::fromWin1252(last));
    }
    // The continuation note needs a full set of 40 lines and a visible fortieth one. With 12
    // lines, or a fortieth line cleaned to "ab", an empty entry closes the list instead.
    const bool fortiethShown = read.lines.size() == previewLines && last.size() >= shortestPreviewLine;
    previewList->addItem(fortiethShown ? QStringLiteral("und so weiter ...") : QString());
    // Counts the bytes of the whole file as stored, not the cleaned lines of the preview.
    sizeLabel->setText(QStringLiteral("Dieser Text umfaßt %1 Anschläge.").arg(file.size()));
}

bool TextTemplateDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the list drops its highlight; the chosen name stays in the label.
    if (watched == fileList && event->type() == QEvent::FocusOut)
        fileList->clearSelection();
    // The event is only observed here; handing it on lets the list deal with the loss of focus as
    // usual.
    return QDialog::eventFilter(watched, event);
}

void TextTemplateDialog::useClipboard(bool on)
{
    // While the clipboard is the source, the list cannot replace the choice. Unticking the box
    // frees the list but leaves Clip.txt chosen until another entry is picked.
    fileList->setEnabled(!on);
    if (!on)
        return;
    if (platform::services().clipboard->text().isEmpty()) {
        beepMessageBox(state.settings.messageSounds, clipboardErrorBeep, this,
            QStringLiteral("Keine Daten aus Clipboard erhalten!"), QStringLiteral("Fehler"),
            platform::mb::Ok | platform::mb::IconStop);
        return;
    }
    if (saveClipboard()) {
        selected = QDir(state.programDir).absoluteFilePath(clipFileName);
        selectedShown = clipFileName;
    }
    else {
        // An older Clip.txt must not stand in for the text the learner just copied.
        selected.clear();
    }
    showSelection();
}

// Returns true only when the complete text is in Clip.txt; otherwise the learner has already seen
// the reason, so the caller needs no message of its own.
bool TextTemplateDialog::saveClipboard()
{
    const QString path = QDir(state.programDir).absoluteFilePath(clipFileName);
    const QByteArray bytes = TextFileDecoding::clipboardFileBytes(platform::services().clipboard->text());
    // QSaveFile writes to a temporary file and replaces the target only in commit. After a failed
    // or short write commit is not reached, and an older Clip.txt stays intact.
    QSaveFile file(path);
    QString cause;
    if (!file.open(QIODevice::WriteOnly))
        cause = file.errorString();
    else if (file.write(bytes) != bytes.size() || !file.commit())
        cause = file.errorString();
    // An empty cause is the mark of success, so each failing branch above has to fill it.
    if (cause.isEmpty())
        return true;
    beepMessageBox(state.settings.messageSounds, clipboardErrorBeep, this,
        QStringLiteral("Der Text der Zwischenablage konnte nicht in die Datei %1 geschrieben werden.\r%2")
            .arg(QDir::toNativeSeparators(path), cause),
        QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconStop);
    return false;
}

void TextTemplateDialog::accept()
{
    // OK without a choice does nothing and leaves the dialog open.
    if (selected.isEmpty())
        return;
    if (selected.endsWith(QLatin1Char('/'))) {
        enterFolder(selected);
        return;
    }
    // Stored before the dialog closes, so whoever reads the Accepted result finds the new path in
    // place.
    state.templatePath = QFileInfo(selected).absoluteFilePath();
    QDialog::accept();
}
