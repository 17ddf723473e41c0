// Every menu command's window through a long, seeded stream of what a student
// can do: scroll, press buttons, type what the key filters let through and
// leave the field, click and double-click pictures and charts, let timers
// tick. Nothing may throw, and the sanitizer build checks every step.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <random>

#include "app_fixture.h"
#include "entry_field.h"
#include "gallery.h"
#include "scroll_bar.h"
#include "student_actions.h"
#include "surface.h"

namespace orvel {
namespace {

QString AllowedCharacters(KeyFilter filter) {
  switch (filter) {
    case KeyFilter::SignedDecimal: return QStringLiteral("0123456789.-");
    case KeyFilter::Digits: return QStringLiteral("0123456789");
    case KeyFilter::Count: return QStringLiteral("12345");
    case KeyFilter::None: return {};
  }
  return {};
}

class Student {
 public:
  explicit Student(unsigned seed) : random_(seed) {}

  void Use(ExerciseWindow* window, int steps) {
    window->Open();
    for (int i = 0; i < steps; ++i) {
      if (!window->isVisible()) window->Open();  // the student opens it again
      Step(window);
    }
    window->Close();
    ProcessEvents();
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void Step(ExerciseWindow* window) {
    switch (Pick(10)) {
      case 0:
      case 1:
      case 2: {
        const auto bars = Usable<ScrollBar>(window);
        if (bars.empty()) break;
        bars[Pick(bars.size())]->UserAction(kScrollActions[Pick(6)]);
        break;
      }
      case 3: {
        const auto buttons = Usable<QPushButton>(window);
        if (!buttons.empty()) buttons[Pick(buttons.size())]->click();
        break;
      }
      case 4: {
        const auto fields = Usable<EntryField>(window);
        if (fields.empty()) break;
        EntryField* field = fields[Pick(fields.size())];
        const QString allowed = AllowedCharacters(field->Filter());
        QString text;
        for (int n = Pick(7); n > 0 && !allowed.isEmpty(); --n) text += allowed[Pick(allowed.size())];
        field->setText(text);
        field->ExitCheck();
        break;
      }
      case 5: {
        const auto boxes = Usable<QComboBox>(window);
        if (!boxes.empty()) {
          QComboBox* box = boxes[Pick(boxes.size())];
          box->setCurrentIndex(Pick(box->count() + 1) - 1);
        }
        break;
      }
      case 6: {
        // A click or double click on a picture or a chart.
        const auto surfaces = Usable<QWidget>(window);
        if (surfaces.empty()) break;
        QWidget* target = surfaces[Pick(surfaces.size())];
        if (qobject_cast<QPushButton*>(target)) break;  // buttons are pressed above
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        const QPointF global = target->mapToGlobal(at);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
          QMouseEvent e(type, at, global, Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                        Qt::NoModifier);
          QCoreApplication::sendEvent(target, &e);
          if (!window->isVisible()) break;
        }
        break;
      }
      case 7:
      case 8: {
        // Time passes: every running timer of the window ticks a few times.
        for (QTimer* timer : window->findChildren<QTimer*>()) {
          for (int n = Pick(20); n > 0 && timer->isActive(); --n) {
            QTimerEvent tick(timer->timerId());
            QCoreApplication::sendEvent(timer, &tick);
          }
        }
        break;
      }
      default:
        window->Repaint();
        break;
    }
  }

  std::mt19937 random_;
};

TEST_F(AppTest, EveryWindowSurvivesALongSessionOfAStudent) {
  Student student(20261222);
  onShow = [&](ExerciseWindow* w) { student.Use(w, 250); };
  const std::vector<QAction*> commands = ExerciseCommands(form);
  ASSERT_GE(commands.size(), 17u);
  for (int round = 0; round < 2; ++round)
    for (QAction* command : commands) command->trigger();
  EXPECT_EQ(shown.size(), 2 * (commands.size() + 1)) << "the pulse chooser also opens its plot";
  for (const auto& box : messages.boxes)
    EXPECT_NE(box.caption, QStringLiteral("ORVEL")) << "an exception reached the display: "
                                                     << box.text.toStdString();
}

}  // namespace
}  // namespace orvel
