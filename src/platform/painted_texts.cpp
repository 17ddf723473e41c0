/*
 * Keeps a record of painted texts and filled areas in painting order, and works out which texts
 * can still be read and how they join into lines. AddText, Cover and Clear change the record and
 * raise version_. Visible walks it from newest to oldest and caches its answer under that version;
 * Within filters and sorts that answer, and LineBoxes and Lines build rows from it.
 */
#include <algorithm>

#include "canvas.h"

namespace orvel {
namespace {

constexpr std::size_t kCompactAt = 1024;

// A later box hides an earlier text when it covers the middle of it.
bool Hides(const QRect& later, const QRect& earlier) { return later.contains(earlier.center()); }

}  // namespace

void PaintedTexts::AddText(const QRect& box, const QString& text) {
  entries_.push_back({box, text, false});
  extent_ = extent_.isNull() ? box : extent_.united(box);
  ++version_;
  if (entries_.size() >= kCompactAt) Compact();
}

void PaintedTexts::Cover(const QRect& area) {
  if (entries_.empty()) return;
  ++version_;
  // extent_ spans the recorded texts only, so a fill that contains it contains the middle of each
  // one, and the whole record can go.
  if (area.contains(extent_)) {
    Clear();
    return;
  }
  entries_.push_back({area, QString(), true});
  if (entries_.size() >= kCompactAt) Compact();
}

void PaintedTexts::Clear() {
  entries_.clear();
  extent_ = QRect();
  ++version_;
}

// Drops the fills and the hidden texts. The texts kept are hidden by nothing later, so Visible
// gives the same answer as before; that is why version_ stays and the cache remains valid.
void PaintedTexts::Compact() {
  const std::vector<Text> kept = Visible();
  entries_.clear();
  extent_ = QRect();
  for (const Text& t : kept) {
    entries_.push_back({t.box, t.text, false});
    extent_ = extent_.isNull() ? t.box : extent_.united(t.box);
  }
}

std::vector<PaintedTexts::Text> PaintedTexts::Visible() const {
  if (visibleVersion_ == version_) return visible_;
  // Later boxes by bands of rows, so that each text is checked against the
  // boxes of its own rows only.
  constexpr int kBand = 16;
  int top = 0, bottom = -1;
  for (const Entry& e : entries_) {
    top = std::min(top, e.box.top());
    bottom = std::max(bottom, e.box.bottom());
  }
  // At most 4096 bands; rows beyond them share the last one, which costs time but loses no box, as
  // band() clamps texts and covers alike.
  const int bands = std::clamp((bottom - top) / kBand + 1, 1, 4096);
  auto band = [&](int y) { return std::clamp((y - top) / kBand, 0, bands - 1); };
  std::vector<std::vector<QRect>> later(bands);
  std::vector<Text> out;
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    const std::vector<QRect>& near = later[band(it->box.center().y())];
    const bool hidden =
        std::any_of(near.begin(), near.end(), [&](const QRect& r) { return Hides(r, it->box); });
    // Pushed after the check, so a box never hides itself, and pushed even when hidden, since it
    // still covers what was painted before it.
    for (int b = band(it->box.top()); b <= band(it->box.bottom()); ++b) later[b].push_back(it->box);
    if (!hidden && !it->fill) out.push_back({it->box, it->text});
  }
  std::reverse(out.begin(), out.end());
  visible_ = out;
  visibleVersion_ = version_;
  return out;
}

std::vector<PaintedTexts::Text> PaintedTexts::Within(const QRect& area) const {
  std::vector<Text> out;
  // Visible returns a copy, so moving texts out of it leaves the cache intact. A null area selects
  // every text.
  for (Text& t : Visible())
    if (area.isNull() || area.contains(t.box.center())) out.push_back(std::move(t));
  std::stable_sort(out.begin(), out.end(), [](const Text& a, const Text& b) {
    return a.box.top() != b.box.top() ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
  });
  return out;
}

QString JoinRow(std::vector<PaintedTexts::Text> pieces) {
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const PaintedTexts::Text& a, const PaintedTexts::Text& b) { return a.box.left() < b.box.left(); });
  QString row;
  int end = 0;
  bool spaceAfter = false;  // the last piece ended in a blank ("fáze " before "φ")
  for (const PaintedTexts::Text& p : pieces) {
    const QString piece = p.text.trimmed();
    if (piece.isEmpty()) continue;
    // With end at 50, a piece starting at 51 touches the last one and joins without a blank; one
    // starting at 52 gets a blank.
    if (!row.isEmpty() && (p.box.left() > end + 1 || spaceAfter || p.text.front().isSpace())) row += QLatin1Char(' ');
    row += piece;
    end = std::max(end, p.box.right());
    spaceAfter = p.text.back().isSpace();
  }
  return row;
}

std::vector<PaintedTexts::Line> PaintedTexts::LineBoxes(const QRect& area) const {
  const std::vector<Text> texts = Within(area);
  std::vector<Line> lines;
  std::vector<Text> row;
  int rowTop = 0, rowBottom = -1;
  auto close = [&] {
    const QString line = JoinRow(row);
    if (!line.isEmpty()) {
      QRect box;
      for (const Text& t : row)
        if (!t.text.trimmed().isEmpty()) box = box.isNull() ? t.box : box.united(t.box);
      lines.push_back({box, line});
    }
    row.clear();
  };
  for (const Text& t : texts) {
    const int middle = t.box.center().y();
    // The first text of a row sets its band: with rows 10 to 25, a text whose middle is 20 joins
    // it and one at 30 starts a new line.
    if (!row.empty() && (middle < rowTop || middle > rowBottom)) close();
    if (row.empty()) {
      rowTop = t.box.top();
      rowBottom = t.box.bottom();
    }
    row.push_back(t);
  }
  // The last row has no successor to close it; with no texts at all this adds nothing.
  close();
  return lines;
}

QStringList PaintedTexts::Lines(const QRect& area) const {
  QStringList lines;
  for (Line& l : LineBoxes(area)) lines << std::move(l.text);
  return lines;
}

}  // namespace orvel
