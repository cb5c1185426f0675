#pragma once
// The text-template dialog "TEXTDATEI": browses folders for a text file, previews its first
// lines as the exercise will show them and its length, or saves the clipboard's text as
// "Clip.txt" in the program directory to practise it. OK makes the chosen file templatePath.
// Browsing keeps its own folder: the process's working directory never changes.
#include <QDialog>
#include <QDir>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
struct TrainerState;

class TextTemplateDialog : public QDialog {
    Q_OBJECT
public:
    TextTemplateDialog(TrainerState& state, QWidget* parent = nullptr);

    // Controls by their identifiers: 101 file list, 102 filter box, 103 name label, 104 size label,
    // 105 preview, 106 optimise box, 107 clipboard box, 108 folder label, 1 OK, 2 Cancel.
    QWidget* control(int id) const;

    // The folder the list shows and the chosen entry (absolute; a folder ends in '/').
    QString folder() const { return directory.absolutePath(); }
    QString selectedName() const { return selected; }

    static constexpr int previewLines = 40;
    static constexpr int previewLineRoom = 256;

    // A folder chosen with OK (or Enter) is opened; a file closes the dialog.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listFolder();
    void select(QListWidgetItem* item);
    void open(QListWidgetItem* item);
    void enterFolder(const QString& path);
    void showSelection();
    void buildPreview();
    void useClipboard(bool on);
    bool saveClipboard();

    TrainerState& state;
    QDir directory;
    QString selected;
    QString selectedShown; // as the list shows it; a folder without its brackets, with a '/'

    QListWidget* fileList = nullptr;
    QComboBox* filterBox = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* sizeLabel = nullptr;
    QListWidget* previewList = nullptr;
    QCheckBox* optimiseBox = nullptr;
    QCheckBox* clipboardBox = nullptr;
    QLabel* folderLabel = nullptr;
};
