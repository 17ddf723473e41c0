// The painted texts of a surface as a reader gets them: one static text
// object per line, in reading order, with its text, its place on the screen
// at any zoom, and the events that tell a reader what changed.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "exercise_window.h"
#include "fonts.h"
#include "surface.h"
#include "view_scale.h"

using namespace orvel;

namespace {

// A page as the exercises paint one: a heading, a caption and its value
// painted as two pieces of one row, and a result line that a handler sets.
class Page : public ExerciseWindow {
 public:
  Page() : ExerciseWindow(QStringLiteral("Stránka")) {}
  QString Result;
  QString Value = QStringLiteral("1.5 V");
  bool Heading = true;

  static constexpr QPoint kHeading{40, 20}, kCaption{40, 60}, kValue{160, 60}, kResult{40, 100};

 protected:
  void FormPaint() override {
    Canvas* c = GetCanvas();
    c->Font.Height = -13;
    if (Heading)
      c->TextOut(kHeading.x(), kHeading.y(), QStringLiteral("Přechodová charakteristika"));
    c->TextOut(kCaption.x(), kCaption.y(), QStringLiteral("Napětí U ="));
    c->TextOut(kValue.x(), kValue.y(), Value);
    if (!Result.isEmpty()) c->TextOut(kResult.x(), kResult.y(), Result);
  }
};

// Every event a reader would get, kept as the object's type and its text.
struct Heard {
  QAccessible::Event type;
  QAccessible::Role role;
  QString text;
};
std::vector<Heard>* heard = nullptr;
void Listen(QAccessibleEvent* e) {
  if (!heard) return;
  QAccessibleInterface* iface = e->accessibleInterface();
  heard->push_back({e->type(), iface ? iface->role() : QAccessible::NoRole,
                    iface ? iface->text(QAccessible::Name) : QString()});
}

class SurfaceTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    page = std::make_unique<Page>();
    page->Open();
    page->Repaint();
    previous = QAccessible::installUpdateHandler(Listen);
    heard = &events;
  }
  void TearDown() override {
    heard = nullptr;
    QAccessible::installUpdateHandler(previous);
    page->Close();
    ViewScale::Instance().Choose(100);
  }
  QAccessibleInterface* Reader() {
    return QAccessible::queryAccessibleInterface(page->FormSurface());
  }
  // The text objects among the surface's children, in their order.
  std::vector<QAccessibleInterface*> Lines() {
    std::vector<QAccessibleInterface*> out;
    QAccessibleInterface* r = Reader();
    for (int i = 0; i < r->childCount(); ++i)
      if (QAccessibleInterface* c = r->child(i); c && c->role() == QAccessible::StaticText)
        out.push_back(c);
    return out;
  }
  QStringList Names() {
    QStringList out;
    for (QAccessibleInterface* l : Lines()) out << l->text(QAccessible::Name);
    return out;
  }
  // Where a text painted at `at` shows on the screen at `scale`, measured
  // with the face apart from the canvas.
  QRect Expected(QPoint at, const QString& text, double scale) {
    TFont f;
    f.Height = -13;
    const QFontMetricsF m(ToQFont(f));
    const QPoint origin = page->FormSurface()->QWidget::mapToGlobal(QPoint(0, 0));
    return QRectF(at.x() * scale + origin.x(), at.y() * scale + origin.y(),
                  m.horizontalAdvance(text) * scale, m.height() * scale)
        .toRect();
  }
  int Count(QAccessible::Event type) const {
    int n = 0;
    for (const Heard& h : events) n += h.type == type;
    return n;
  }

  std::unique_ptr<Page> page;
  std::vector<Heard> events;
  QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(SurfaceTexts, EveryPaintedLineIsAStaticTextInReadingOrder) {
  page->Result = QStringLiteral("Zadaný systém JE stabilní");
  page->Repaint();
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("Přechodová charakteristika"),
                                  QStringLiteral("Napětí U = 1.5 V"),
                                  QStringLiteral("Zadaný systém JE stabilní")}));
  for (QAccessibleInterface* line : Lines()) {
    EXPECT_EQ(line->parent(), Reader());
    EXPECT_EQ(Reader()->child(Reader()->indexOfChild(line)), line);
    EXPECT_TRUE(line->isValid());
    EXPECT_TRUE(line->state().readOnly);
    EXPECT_FALSE(line->state().invisible);
    EXPECT_NE(QAccessible::uniqueId(line), 0u);
    EXPECT_EQ(QAccessible::accessibleInterface(QAccessible::uniqueId(line)), line);
  }
  // The page no longer reads every line a second time.
  EXPECT_FALSE(Reader()->text(QAccessible::Description).contains(QStringLiteral("stabilní")));
}

TEST_F(SurfaceTexts, ALineReadsThroughItsTextInterface) {
  page->Result = QStringLiteral("Zadaný systém JE stabilní");
  page->Repaint();
  QAccessibleInterface* line = Lines().at(2);
  QAccessibleTextInterface* text = line->textInterface();
  ASSERT_NE(text, nullptr);
  const QString all = QStringLiteral("Zadaný systém JE stabilní");
  EXPECT_EQ(text->characterCount(), all.size());
  EXPECT_EQ(text->text(0, text->characterCount()), all);
  EXPECT_EQ(text->text(0, -1), all);
  EXPECT_EQ(text->text(7, 13), QStringLiteral("systém"));
  int start = -1, end = -1;
  // Word, character and line at an offset inside "systém".
  EXPECT_EQ(text->textAtOffset(9, QAccessible::WordBoundary, &start, &end),
            QStringLiteral("systém"));
  EXPECT_EQ(start, 7);
  EXPECT_EQ(end, 13);
  EXPECT_EQ(text->textAtOffset(9, QAccessible::CharBoundary, &start, &end), QStringLiteral("s"));
  EXPECT_EQ(start, 9);
  EXPECT_EQ(end, 10);
  EXPECT_EQ(text->textAtOffset(9, QAccessible::LineBoundary, &start, &end), all);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, all.size());
  EXPECT_EQ(text->textAfterOffset(9, QAccessible::WordBoundary, &start, &end).trimmed(), QString());
  EXPECT_EQ(text->selectionCount(), 0);
  // The characters lie within the line, left to right.
  const QRect first = text->characterRect(0),
              last = text->characterRect(text->characterCount() - 1);
  EXPECT_TRUE(line->rect().adjusted(-1, -1, 1, 1).contains(first)) << first.x();
  EXPECT_TRUE(line->rect().adjusted(-1, -1, 1, 1).contains(last)) << last.x();
  EXPECT_LT(first.x(), last.x());
  EXPECT_EQ(text->offsetAtPoint(first.center()), 0);
  EXPECT_EQ(text->offsetAtPoint(last.center()), text->characterCount() - 1);
}

TEST_F(SurfaceTexts, ALineLiesWhereItShowsAtEveryZoom) {
  for (int percent : {100, 150, 200}) {
    ViewScale::Instance().Choose(percent);
    page->Repaint();
    const double scale = percent / 100.0;
    const std::vector<QAccessibleInterface*> lines = Lines();
    ASSERT_EQ(lines.size(), 2u) << percent;
    const QRect heading =
        Expected(Page::kHeading, QStringLiteral("Přechodová charakteristika"), scale);
    const QRect got = lines[0]->rect();
    EXPECT_NEAR(got.left(), heading.left(), 1) << percent;
    EXPECT_NEAR(got.top(), heading.top(), 1) << percent;
    EXPECT_NEAR(got.right(), heading.right(), 2 * scale) << percent;
    EXPECT_NEAR(got.bottom(), heading.bottom(), 2 * scale) << percent;
    // A row of two pieces spans from the caption to the end of its value.
    const QRect caption = Expected(Page::kCaption, QStringLiteral("Napětí U ="), scale);
    const QRect value = Expected(Page::kValue, QStringLiteral("1.5 V"), scale);
    EXPECT_NEAR(lines[1]->rect().left(), caption.left(), 1) << percent;
    EXPECT_NEAR(lines[1]->rect().right(), value.right(), 2 * scale) << percent;
    // The reader finds the line under a point of it.
    EXPECT_EQ(Reader()->childAt(value.center().x(), value.center().y()), lines[1]) << percent;
  }
}

TEST_F(SurfaceTexts, AChangedAddedAndRemovedLineIsToldOnce) {
  const std::vector<QAccessibleInterface*> before = Lines();
  ASSERT_EQ(before.size(), 2u);
  const QAccessible::Id valueId = QAccessible::uniqueId(before[1]);
  events.clear();

  // A handler writes a new value: the same object has the new text.
  page->Value = QStringLiteral("2.5 V");
  page->Repaint();
  std::vector<QAccessibleInterface*> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], before[1]);
  EXPECT_EQ(lines[1]->text(QAccessible::Name), QStringLiteral("Napětí U = 2.5 V"));
  EXPECT_EQ(lines[1]->textInterface()->text(0, -1), QStringLiteral("Napětí U = 2.5 V"));
  EXPECT_EQ(Count(QAccessible::NameChanged), 1);
  EXPECT_EQ(Count(QAccessible::TextUpdated), 1);
  EXPECT_EQ(Count(QAccessible::ObjectCreated), 0);
  EXPECT_EQ(Count(QAccessible::ObjectDestroyed), 0);
  for (const Heard& h : events) {
    EXPECT_EQ(h.role, QAccessible::StaticText);
    EXPECT_EQ(h.text, QStringLiteral("Napětí U = 2.5 V"));
  }

  // A result appears: one object is added, the others stay.
  events.clear();
  page->Result = QStringLiteral("Zadaný systém NENÍ stabilní");
  page->Repaint();
  lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], before[0]);
  EXPECT_EQ(lines[1], before[1]);
  EXPECT_EQ(Count(QAccessible::ObjectCreated), 1);
  EXPECT_EQ(Count(QAccessible::NameChanged), 0);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].text, QStringLiteral("Zadaný systém NENÍ stabilní"));

  // The heading goes: its object is told gone and released; the rest stay.
  events.clear();
  const QAccessible::Id headingId = QAccessible::uniqueId(lines[0]);
  page->Heading = false;
  page->Repaint();
  lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(QAccessible::uniqueId(lines[0]), valueId);
  EXPECT_EQ(Count(QAccessible::ObjectDestroyed), 1);
  EXPECT_EQ(QAccessible::accessibleInterface(headingId), nullptr);

  // Painting the same again tells nothing.
  events.clear();
  page->Repaint();
  Lines();
  EXPECT_TRUE(events.empty());
}

TEST_F(SurfaceTexts, ANoteIsSentOnceAfterABurstOfChanges) {
  // The reader has the tree; then a handler changes the value ten times.
  const QAccessible::Id id = QAccessible::uniqueId(Lines()[1]);
  events.clear();
  for (int i = 0; i < 10; ++i) {
    page->Value = QStringLiteral("%1 V").arg(i);
    page->Repaint();
  }
  EXPECT_EQ(Count(QAccessible::NameChanged), 0);  // not yet: batched
  QTest::qWait(400);
  QCoreApplication::processEvents();
  // Told once, with the last value, without the reader asking.
  EXPECT_EQ(Count(QAccessible::NameChanged), 1);
  EXPECT_EQ(Count(QAccessible::TextUpdated), 1);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().text, QStringLiteral("Napětí U = 9 V"));
  EXPECT_EQ(QAccessible::accessibleInterface(id)->text(QAccessible::Name),
            QStringLiteral("Napětí U = 9 V"));
}

TEST_F(SurfaceTexts, ALongListingShiftedByALineReadsRightAfterwards) {
  // Enough lines that they are paired line by line rather than matched.
  auto* listing = new Surface(page.get());
  listing->setGeometry(0, 0, 400, 4000);
  int first = 0;
  listing->OnPaint = [listing, &first] {
    for (int row = 0; row < 250; ++row)
      listing->GetCanvas()->TextOut(5, 15 * row, QStringLiteral("řádek %1").arg(first + row));
  };
  listing->show();
  listing->Repaint();
  QAccessibleInterface* r = QAccessible::queryAccessibleInterface(listing);
  ASSERT_EQ(r->childCount(), 250);
  first = 1;
  listing->Repaint();
  ASSERT_EQ(r->childCount(), 250);
  for (int row = 0; row < 250; row += 49)
    EXPECT_EQ(r->child(row)->text(QAccessible::Name), QStringLiteral("řádek %1").arg(row + 1));
  EXPECT_EQ(r->child(249)->text(QAccessible::Name), QStringLiteral("řádek 250"));
  delete listing;
}

TEST_F(SurfaceTexts, WidgetsOverAPictureKeepTheirPlaceBeforeItsLines) {
  auto* picture = new Surface(page.get());
  picture->setGeometry(400, 200, 200, 100);
  auto* button = new QPushButton(QStringLiteral("Vybrat"), picture);
  button->setGeometry(10, 60, 80, 30);
  picture->OnPaint = [picture] {
    Canvas* c = picture->GetCanvas();
    c->TextOut(10, 30, QStringLiteral("Druhý řádek"));
    c->TextOut(10, 10, QStringLiteral("První řádek"));
  };
  picture->show();
  picture->Repaint();
  QAccessibleInterface* r = QAccessible::queryAccessibleInterface(picture);
  ASSERT_EQ(r->childCount(), 3);
  EXPECT_EQ(r->child(0)->object(), button);
  EXPECT_EQ(r->child(1)->text(QAccessible::Name), QStringLiteral("První řádek"));
  EXPECT_EQ(r->child(2)->text(QAccessible::Name), QStringLiteral("Druhý řádek"));
  EXPECT_EQ(r->indexOfChild(r->child(0)), 0);
  EXPECT_EQ(r->indexOfChild(r->child(2)), 2);
  // The lines go with the picture.
  const QAccessible::Id id = QAccessible::uniqueId(r->child(1));
  delete picture;
  EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

}  // namespace
