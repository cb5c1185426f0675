/*
 * Builds the whole dialog in its constructor: picture on the left, name and description beside it,
 * one button below. The nested layouts start without a parent and get their owner when they are
 * added to an outer one, ending at the layout set on the dialog. The dialog keeps no pointers to
 * its widgets, because Qt's parent ownership deletes them with it.
 */
#include "trainer/app/AboutDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ABOUT"));
    setWindowTitle(QStringLiteral("Über den TASTAVOX"));

    auto* icon = new QLabel(this);
    // The picture is fitted into 64 by 64 with its proportions kept; the fast mode does not smooth
    // the pixels.
    icon->setPixmap(
        QPixmap(QStringLiteral(":/FINGRICO.png")).scaled(64, 64, Qt::KeepAspectRatio, Qt::FastTransformation));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* name = new QLabel(QStringLiteral("TASTAVOX"), this);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    name->setFont(big);

    // An application that has set no version shows 1.0.
    const QString version = QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("1.0")
                                                                             : QCoreApplication::applicationVersion();
    auto* text = new QLabel(QStringLiteral("Der Zehn-Finger-Tastaturtrainer\n"
                                           "für die deutsche Tastatur\n\n"
                                           "Version %1\n\n"
                                           "Lektionen, Fingertraining, eigene Textvorlagen und Diktat,\n"
                                           "mit Auswertung, Statistik und Highscore.")
                                .arg(version),
        this);
    // Plain text keeps the line breaks and stops the label from guessing at rich text.
    text->setTextFormat(Qt::PlainText);

    // A plain button: a standard one would look up a themed icon first, and this dialog is
    // the first window the user waits for.
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    // Enter presses the default button.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);

    auto* column = new QVBoxLayout;
    column->addWidget(name);
    column->addWidget(text);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addLayout(column, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog takes the size its content needs, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
