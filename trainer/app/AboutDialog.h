#pragma once
// The information dialog "ABOUT": program name, version and what the program is for.
#include <QDialog>

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);
};
