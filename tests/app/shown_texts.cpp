/*
 * Collects the texts that can be read in a widget and its window, each with a phrase saying where
 * it stands. Titles, help pages, buttons, labels, list items, tooltips and menu commands are asked
 * from Qt's objects. Painted texts exist only as pixels, so each surface is repainted with a
 * recorder on its canvas and the recorded calls are read.
 */
#include "shown_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextBrowser>

#include "canvas.h"
#include "state_checks.h"
#include "surface.h"

namespace orvel::checks {

std::vector<ShownText> ShownTexts(QWidget* widget) {
  std::vector<ShownText> texts;
  QWidget* window = widget->window();
  const auto add = [&texts](std::string where, const QString& text) {
    if (!text.isEmpty()) texts.push_back({std::move(where), text});
  };
  add("the window title", window->windowTitle());
  for (QTextBrowser* browser : widget->findChildren<QTextBrowser*>()) {
    if (!browser->isVisible()) continue;
    QString file = browser->source().path();
    // Keeps what follows "/help/", which the path must contain: "/x/help/en/a.html" becomes
    // "en/a.html".
    file.remove(0, file.indexOf(QStringLiteral("/help/")) + 6);
    // Raw text keeps the non-breaking spaces a formula is spaced with.
    static const QRegularExpression lines(QStringLiteral("[\\n\\x{2029}\\x{2028}]"));
    for (const QString& line : browser->document()->toRawText().split(lines)) {
      if (line.isEmpty()) continue;
      ShownText t{"the help page " + Str(file), line};
      t.help = true;
      t.helpFile = file;
      texts.push_back(t);
    }
  }
  std::vector<Surface*> surfaces;
  // findChildren does not return the widget itself, so a surface passed in directly is added here.
  if (auto* self = qobject_cast<Surface*>(widget)) surfaces.push_back(self);
  for (Surface* s : widget->findChildren<Surface*>())
    if (s->isVisible()) surfaces.push_back(s);
  for (Surface* s : surfaces) {
    CanvasRecord record;
    s->GetCanvas()->SetRecorder(&record);
    s->Repaint();
    // The record ends with this round of the loop, so the canvas must let go of it first.
    s->GetCanvas()->SetRecorder(nullptr);
    for (const CanvasCall& c : record.Texts()) {
      ShownText t{"a painted text at (" + std::to_string(c.p1.x()) + ", " +
                      std::to_string(c.p1.y()) + ")",
                  c.text};
      t.painted = true;
      // In the Symbol font a character shows as another sign, for example "a" as alpha.
      t.symbolFace = c.font.Name.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0;
      if (!t.text.isEmpty()) texts.push_back(t);
    }
  }
  for (QWidget* w : widget->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    add("a tooltip", w->toolTip());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) add("a button", b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) add("a label", l->text());
    if (auto* box = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) add("a list item", box->itemText(i));
  }
  // Menus are hidden until opened, so visibility is not asked here.
  for (QMenu* m : window->findChildren<QMenu*>())
    for (QAction* a : m->actions())
      if (!a->isSeparator()) add("the menu command", a->text());
  return texts;
}

}  // namespace orvel::checks
