#pragma once
// Every text a state shows a reader: the window title, what each visible
// surface paints (the window's own, every chart's), widget texts, tooltips,
// list items, menu commands and the lines of a help page.
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace orvel::checks {

struct ShownText {
  std::string where;
  QString text;
  bool painted = false;      // drawn on a surface (a prompt, a caption, a label)
  bool symbolFace = false;   // letters of the "Symbol" face: Greek, not words
  bool help = false;         // a line of a help page
  QString helpFile;          // the page's file name, with its folder ("en/…")
};

std::vector<ShownText> ShownTexts(QWidget* widget);

}  // namespace orvel::checks
