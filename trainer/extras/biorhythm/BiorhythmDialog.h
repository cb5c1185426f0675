#pragma once
// The dialog "BIO": the birth date and a month to look at, the zodiac sign of the birthday and
// the three biorhythm curves of that month. The chart is painted from the numbers kept by the
// last "!", so covering the dialog or resizing it never loses the curves.
#include "trainer/extras/biorhythm/Biorhythm.h"

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;

class BiorhythmDialog : public QDialog {
    Q_OBJECT
public:
    // settingsPath: the settings file in use ("Bio" section); messageSounds: beep before boxes.
    BiorhythmDialog(const QString& settingsPath, bool messageSounds, QWidget* parent = nullptr);

    // Controls by their identifiers: edits 101 ... 106, labels 107 ... 110, spin bars 111 ... 116,
    // buttons 117 "!" and 2 "&Beenden".
    QWidget* control(int id) const;

    // Button 117: checks the entry, sets the zodiac labels, computes and shows the curves and
    // stores the birth date. False when the entry was refused (its message was shown).
    bool drawBiorhythm();

    // What the chart shows; valid after a successful drawBiorhythm.
    bool curvesShown() const { return chart.shown; }
    int32_t dayCount() const { return chart.dayCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct ChartData {
        bool shown = false;
        int32_t dayCount = 0;
        int shownDay = 1;
        int daysInMonth = 31;
    };

    void spin(int spinId, int direction);
    unsigned int fieldNumber(int id) const;
    QLineEdit* field(int id) const;

    QString settingsPath;
    bool messageSounds;
    ChartData chart;
};
