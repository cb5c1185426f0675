/*
 * Lets the user pick a font face, style, pixel height and, with effects, a text colour, and shows
 * a sample of the result. The constructor fills the controls from the given choice and keeps that
 * choice as the base. Each change in a control runs updateSample(), which takes its values from
 * choice(), so the sample and the caller's result come from the same reading of the controls.
 * choice() starts from the kept base and overwrites what the controls cover.
 */
#include "platform/FontColourDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace platform {

namespace {
// The values are used as list indexes, so their order must match the entries added to the style
// box: index 3, "Fett Kursiv", is boldItalic.
enum Style { regular, italic, bold, boldItalic };

QIcon swatch(const QColor& c)
{
    QPixmap pixmap(24, 14);
    pixmap.fill(c);
    QPainter painter(&pixmap);
    // The black outline keeps light colours such as white visible against the list. drawRect
    // paints one pixel beyond the given size, hence the minus one to stay inside the pixmap.
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

// Runs parallel to basicColours(): the constructor pairs both lists by index, so a new colour
// needs its name at the same position.
const QStringList& colourNames()
{
    static const QStringList names {
        QStringLiteral("Schwarz"),
        QStringLiteral("Blau"),
        QStringLiteral("Marineblau"),
        QStringLiteral("Grün"),
        QStringLiteral("Dunkelgrün"),
        QStringLiteral("Türkis"),
        QStringLiteral("Blaugrün"),
        QStringLiteral("Rot"),
        QStringLiteral("Dunkelrot"),
        QStringLiteral("Magenta"),
        QStringLiteral("Violett"),
        QStringLiteral("Gelb"),
        QStringLiteral("Oliv"),
        QStringLiteral("Weiß"),
        QStringLiteral("Grau"),
        QStringLiteral("Hellgrau"),
    };
    return names;
}
} // namespace

QList<QColor> FontColourDialog::basicColours()
{
    return { QColor(0, 0, 0), QColor(0, 0, 255), QColor(0, 0, 128), QColor(0, 255, 0), QColor(0, 128, 0),
        QColor(0, 255, 255), QColor(0, 128, 128), QColor(255, 0, 0), QColor(128, 0, 0), QColor(255, 0, 255),
        QColor(128, 0, 128), QColor(255, 255, 0), QColor(128, 128, 0), QColor(255, 255, 255), QColor(128, 128, 128),
        QColor(192, 192, 192) };
}

FontColourDialog::FontColourDialog(const FontChoice& start, Effects effects, QWidget* parent)
    : QDialog(parent)
    , initial(start)
{
    setObjectName(QStringLiteral("FontColourDialog"));
    setWindowTitle(QStringLiteral("Schriftart"));

    family = new QFontComboBox(this);
    family->setCurrentFont(QFont(start.family));
    style = new QComboBox(this);
    style->addItems({ QStringLiteral("Standard"), QStringLiteral("Kursiv"), QStringLiteral("Fett"),
        QStringLiteral("Fett Kursiv") });
    // Weights from 600 up count as bold; choice() must use the same limit to notice a change.
    const bool isBold = start.weight >= 600;
    style->setCurrentIndex(isBold ? (start.italic ? boldItalic : bold) : (start.italic ? italic : regular));
    height = new QSpinBox(this);
    height->setRange(4, 200);
    height->setSuffix(QStringLiteral(" Pixel"));
    // A height of 0 or less shows as 12, and the spin box clamps others to its range, so 300
    // becomes 200.
    height->setValue(start.pixelHeight > 0 ? start.pixelHeight : 12);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Schrift&art:"), family);
    form->addRow(QStringLiteral("Schrift&schnitt:"), style);
    form->addRow(QStringLiteral("&Höhe:"), height);

    if (effects == Effects::colour) {
        colour = new QComboBox(this);
        const QList<QColor> colours = basicColours();
        for (int i = 0; i < colours.size(); ++i)
            colour->addItem(swatch(colours[i]), colourNames()[i], colours[i]);
        // An invalid colour selects black. toRgb() matters because colours given in another colour
        // model would not compare equal; (0, 0, 128) finds index 2, "Marineblau".
        int index = colours.indexOf(start.colour.isValid() ? start.colour.toRgb() : QColor(Qt::black));
        // A colour outside the sixteen gets an entry of its own at the end, index 16, so that
        // confirming the dialog unchanged does not replace it.
        if (index < 0) {
            colour->addItem(swatch(start.colour), QStringLiteral("Eigene Farbe"), start.colour);
            index = colour->count() - 1;
        }
        colour->setCurrentIndex(index);
        form->addRow(QStringLiteral("&Farbe:"), colour);
        connect(colour, &QComboBox::currentIndexChanged, this, &FontColourDialog::updateSample);
    }

    sample = new QLabel(QStringLiteral("AaBbYyZz ÄäÖöÜüß"), this);
    sample->setAlignment(Qt::AlignCenter);
    sample->setMinimumSize(320, 90);
    auto* sampleBox = new QGroupBox(QStringLiteral("Beispiel"), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sampleBox, 1);
    layout->addWidget(buttons);

    // Connected after the start values are set and the sample exists; an earlier signal would run
    // updateSample() on controls that are still null.
    connect(family, &QFontComboBox::currentFontChanged, this, &FontColourDialog::updateSample);
    connect(style, &QComboBox::currentIndexChanged, this, &FontColourDialog::updateSample);
    connect(height, &QSpinBox::valueChanged, this, &FontColourDialog::updateSample);
    updateSample();
}

FontChoice FontColourDialog::choice() const
{
    // Without effects there is no colour box, and the colour passed in is returned untouched.
    FontChoice c = initial;
    c.family = family->currentFont().family();
    c.pixelHeight = height->value();
    const int s = style->currentIndex();
    const bool wantBold = s == bold || s == boldItalic;
    // An unchanged boldness keeps the weight as it was (0 stays "the font's default").
    if (wantBold != (initial.weight >= 600))
        c.weight = wantBold ? 700 : 400;
    c.italic = s == italic || s == boldItalic;
    if (colour)
        c.colour = colour->currentData().value<QColor>();
    return c;
}

void FontColourDialog::updateSample()
{
    const FontChoice c = choice();
    QFont font(c.family);
    font.setPixelSize(c.pixelHeight);
    font.setWeight(c.weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(c.italic);
    sample->setFont(font);
    QPalette palette = sample->palette();
    // Without effects the label keeps its own text colour, whatever colour the choice carries.
    palette.setColor(QPalette::WindowText, colour ? c.colour : palette.color(QPalette::WindowText));
    sample->setPalette(palette);
}

} // namespace platform
