// Tab walks every exercise window's controls in reading order, in every
// gallery state: each visible control that takes the focus by Tab once per
// round, rows top to bottom and each row left to right.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "exercise_window.h"
#include "state_checks.h"

namespace orvel::checks {
namespace {

QRect RectIn(QWidget* window, QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

std::string Name(QWidget* window, QWidget* w) {
  const QRect r = RectIn(window, w);
  return Str(QStringLiteral("%1 \"%2\" at %3,%4")
                 .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                 .arg(r.x())
                 .arg(r.y()));
}

// The control that holds the focus, or the one its focused part belongs to.
QWidget* Holder(QWidget* window, const std::vector<QWidget*>& controls) {
  for (QWidget* w = QApplication::focusWidget(); w && w != window; w = w->parentWidget())
    if (std::find(controls.begin(), controls.end(), w) != controls.end()) return w;
  return nullptr;
}

void CheckState(QWidget* widget, const std::string&, StateReport& report) {
  auto* window = qobject_cast<ExerciseWindow*>(widget);
  if (!window) {
    report.nothingToCheck = "not an exercise window";
    return;
  }
  std::vector<QWidget*> controls;
  for (QWidget* c : window->findChildren<QWidget*>())
    if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy()) controls.push_back(c);
  if (controls.size() < 2) {
    report.nothingToCheck = "fewer than two controls to walk";
    return;
  }
  QApplication::setActiveWindow(window);
  QWidget* before = QApplication::focusWidget();
  window->FirstControl()->setFocus(Qt::OtherFocusReason);
  std::vector<QWidget*> walked;
  for (std::size_t k = 0; k < controls.size(); ++k) {
    QWidget* now = Holder(window, controls);
    if (!now) {
      report.failures.push_back("Tab left the window's controls after " + std::to_string(k) + " steps");
      break;
    }
    walked.push_back(now);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &tab);
  }
  if (Holder(window, controls) != window->FirstControl())
    report.failures.push_back("Tab does not come back round to the first control");
  for (QWidget* c : controls)
    if (std::count(walked.begin(), walked.end(), c) != 1)
      report.failures.push_back(Name(window, c) + " is reached " + std::to_string(std::count(walked.begin(), walked.end(), c)) +
                                " times in one round of Tab");
  // Reading order: rows top to bottom, a row the topmost (of equal tops the
  // shortest) control left with every control starting within its height,
  // each row left to right.
  std::vector<QWidget*> rest = controls, expected;
  while (!rest.empty()) {
    auto top = std::min_element(rest.begin(), rest.end(), [&](QWidget* a, QWidget* b) {
      const QRect ra = RectIn(window, a), rb = RectIn(window, b);
      return ra.top() != rb.top() ? ra.top() < rb.top() : ra.bottom() < rb.bottom();
    });
    const int bottom = RectIn(window, *top).bottom();
    std::vector<QWidget*> row;
    for (QWidget* c : rest)
      if (RectIn(window, c).top() <= bottom) row.push_back(c);
    std::stable_sort(row.begin(), row.end(),
                     [&](QWidget* a, QWidget* b) { return RectIn(window, a).left() < RectIn(window, b).left(); });
    for (QWidget* c : row) rest.erase(std::find(rest.begin(), rest.end(), c));
    expected.insert(expected.end(), row.begin(), row.end());
  }
  for (std::size_t k = 0; k < walked.size() && k < expected.size(); ++k)
    if (walked[k] != expected[k]) {
      std::string walk;
      for (QWidget* w : walked) walk += "\n  " + Name(window, w) + " " + std::to_string(w->height());
      report.failures.push_back("Tab step " + std::to_string(k) + " reaches " + Name(window, walked[k]) + ", in reading order " +
                                Name(window, expected[k]) + " comes there; Tab walks:" + walk);
      break;
    }
  // Shift+Tab walks the same round backwards.
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
  QCoreApplication::sendEvent(QApplication::focusWidget(), &back);
  if (!walked.empty() && Holder(window, controls) != walked.back())
    report.failures.push_back("Shift+Tab from the first control does not reach " + Name(window, walked.back()));
  if (before) before->setFocus(Qt::OtherFocusReason);
}

}  // namespace
}  // namespace orvel::checks

int main(int argc, char** argv) { return orvel::checks::RunStateChecks(argc, argv, "TabOrder", orvel::checks::CheckState); }
