// The floor for bench/compare.sh: the least a Qt Widgets program costs to
// start, to keep in memory and to sit idle, with one label in a plain window.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("bare"));
  label.setWindowTitle(QStringLiteral("bare"));
  label.resize(400, 300);
  label.show();
  return app.exec();
}
