#pragma once
// The dialog "GRAFIK": the key chart and the lesson chart of the stored results, each for the
// last series or the averages, chosen by four buttons of which the one in effect stays pressed.
// The key records are read once, into the dialog's own table: the tallies of the running
// exercise are never touched. Nothing is written.
#include "trainer/core/KeyStatsFile.h"
#include "trainer/evaluation/ChartModel.h"

#include <QDialog>

class ChartArea;
class QButtonGroup;
class QPushButton;
struct TrainerState;

class GraphicsDialog : public QDialog {
    Q_OBJECT
public:
    explicit GraphicsDialog(const TrainerState& state, QWidget* parent = nullptr);

    // Controls by identifier: chart 109, buttons 100 ... 103 and 2 "&Beenden".
    QWidget* control(int id) const;
    int pressedButton() const { return pressedId; }
    bool seriesScope() const { return averages; }
    ChartArea* chartArea() const { return chart; }

private:
    void select(int id);
    void drawChart();
    int dialogUnitsX(int units) const;
    int dialogUnitsY(int units) const;

    const TrainerState& state;
    KeyStatsFile::Records keyRecords {};
    SeriesDate lastSeriesDate;
    bool averages = true;
    bool lessonsShown = false;
    int pressedId = 0;
    ChartArea* chart = nullptr;
    QButtonGroup* chartButtons = nullptr;
};
