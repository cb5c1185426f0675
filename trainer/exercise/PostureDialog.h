#pragma once
// The dialog "VORBEREITUNG" shown before the first run of a series: a picture of both hands
// resting on the home row, and an OK button.
#include <QDialog>

class PostureDialog : public QDialog {
    Q_OBJECT
public:
    explicit PostureDialog(QWidget* parent = nullptr);
};
