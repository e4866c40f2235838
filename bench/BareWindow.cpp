// The yardstick of the Linux window's start and memory: a bare Qt widget of
// the window's outer size that shows no text, started the way the program
// is (scripts/bench-start.sh).

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.resize(423, 157);
  window.show();
  return QApplication::exec();
}
