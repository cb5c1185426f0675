#pragma once
// The font dialog of the settings: face, style and character height in pixels, and with
// effects also the text colour from the sixteen basic colours, with a sample of the result.
#include "platform/Desktop.h"

#include <QDialog>

class QComboBox;
class QFontComboBox;
class QLabel;
class QSpinBox;

namespace platform {

class FontColourDialog final : public QDialog {
    Q_OBJECT
public:
    enum class Effects { none, colour };

    FontColourDialog(const FontChoice& initial, Effects effects, QWidget* parent = nullptr);

    FontChoice choice() const;

    // The sixteen colours offered, in the order of the list.
    static QList<QColor> basicColours();

    QFontComboBox* familyBox() const { return family; }
    QComboBox* styleBox() const { return style; }
    QSpinBox* heightBox() const { return height; }
    QComboBox* colourBox() const { return colour; }

private:
    void updateSample();

    FontChoice initial;
    QFontComboBox* family = nullptr;
    QComboBox* style = nullptr;
    QSpinBox* height = nullptr;
    QComboBox* colour = nullptr; // only with effects
    QLabel* sample = nullptr;
};

} // namespace platform
