/*
 * Runs the modal file and font dialogs and hands back what the user accepted. File filters are
 * first widened to lower and upper case, because the dialog may match patterns by exact case.
 * Cancelling gives an empty path from the file dialog and false from the font dialog.
 */
#include "platform/QtFileDialogs.h"

#include "platform/FontColourDialog.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace platform {

// Rewrites only the first parenthesised pattern list of each filter and keeps the caption around
// it. "Text (*.Txt)" becomes "Text (*.Txt *.txt *.TXT)"; "Alle (*)" stays as it is, since both
// variants equal the pattern already listed. A filter without parentheses passes through
// unchanged.
QStringList QtFileDialogs::caseFreeFilters(const QStringList& filters)
{
    static const QRegularExpression patterns(QStringLiteral("\\(([^)]*)\\)"));
    QStringList result;
    for (const QString& filter : filters) {
        const QRegularExpressionMatch m = patterns.match(filter);
        if (!m.hasMatch()) {
            result << filter;
            continue;
        }
        QStringList list = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList extended = list;
        for (const QString& p : list) {
            for (const QString& variant : { p.toLower(), p.toUpper() })
                if (!extended.contains(variant))
                    extended << variant;
        }
        QString f = filter;
        f.replace(m.capturedStart(1), m.capturedLength(1), extended.join(QLatin1Char(' ')));
        result << f;
    }
    return result;
}

QString QtFileDialogs::openFile(
    QWidget* owner, const QString& title, const QString& directory, const QStringList& filters)
{
    QFileDialog dialog(owner, title.isEmpty() ? QStringLiteral("Datei öffnen") : title, directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!filters.isEmpty())
        dialog.setNameFilters(caseFreeFilters(filters));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen &in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Datei&name:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Datei&typ:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Ö&ffnen"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("&Abbrechen"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) yields an empty string rather than failing if the list is empty.
    return dialog.selectedFiles().value(0);
}

// choice supplies the dialog's initial values and is overwritten only on acceptance, so a
// cancelled dialog leaves the caller's settings untouched.
bool QtFileDialogs::chooseFont(QWidget* owner, FontChoice& choice, bool withEffects)
{
    FontColourDialog dialog(
        choice, withEffects ? FontColourDialog::Effects::colour : FontColourDialog::Effects::none, owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.choice();
    return true;
}

} // namespace platform
