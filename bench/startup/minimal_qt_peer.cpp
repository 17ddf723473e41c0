// The peer ORVEL's start-up and memory are measured against: a maximised
// main window with a menu bar and a 1280 x 900 picture, nothing else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* title : {"Spojité signály", "Spojité systémy", "Diskrétní signály",
                            "Diskrétní systémy", "Nápověda", "Konec"})
    window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("Položka"));
  QPixmap picture(1280, 900);
  picture.fill(QColor(40, 60, 120));
  auto* area = new QScrollArea;
  auto* label = new QLabel;
  label->setPixmap(picture);
  area->setWidget(label);
  window.setCentralWidget(area);
  window.showMaximized();
  return app.exec();
}
