#pragma once
// The dialog "ASCIITAB": the codes 1 ... 255 side by side as the Windows and the DOS character
// set show them, each list in columns, closed with "&Ok".
#include <QDialog>

class QListWidget;

class AsciiTabDialog : public QDialog {
    Q_OBJECT
public:
    explicit AsciiTabDialog(QWidget* parent = nullptr);

    // Controls by their identifiers: 101 Windows list, 102 DOS list, 1 OK.
    QWidget* control(int id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitColumns();

    QListWidget* ansiList = nullptr;
    QListWidget* oemList = nullptr;
};
