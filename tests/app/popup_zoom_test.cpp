// Zoomed for a projector, the boxes and lists Qt draws for the program (a
// warning, a combo box's list, a chart's menu, a tooltip, the file dialog)
// and the help's text are as much larger as the windows, and still fit the
// screen.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <functional>

#include "app_fixture.h"
#include "gallery.h"
#include "help_window.h"
#include "main_window.h"
#include "safe_save.h"
#include "systems_window.h"
#include "tgraf.h"
#include "view_scale.h"

namespace orvel {
namespace {

// What the frame of a window adds before the window manager drew it.
constexpr QMargins kFrame{4, 30, 4, 4};

::testing::AssertionResult FitsTheScreen(const QWidget* w) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame = w->isWindow() && w->windowType() != Qt::Popup &&
                              w->windowType() != Qt::ToolTip && w->frameGeometry() == w->geometry()
                          ? w->geometry().marginsAdded(kFrame)
                          : w->frameGeometry();
  if (area.contains(frame)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << w->metaObject()->className() << " at " << frame.x() << "," << frame.y() << " "
         << frame.width() << "x" << frame.height() << " runs past the screen " << area.width()
         << "x" << area.height();
}

int PixelSize(const QFont& f) {
  return QFontInfo(f).pixelSize();
}

// Runs `look` on the modal window the next step opens, then closes it.
void WhileModal(const std::function<void(QWidget*)>& look) {
  // Never left waiting if the step opened nothing that can be seen at once.
  auto* safety = new QTimer;
  safety->setSingleShot(true);
  QObject::connect(safety, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  safety->start(5000);
  QTimer::singleShot(0, [look, safety] {
    safety->deleteLater();
    QWidget* modal = QApplication::activeModalWidget();
    look(modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
}

class PopupZoom : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    onShow = [](ExerciseWindow* w) { w->Open(); };
  }
  void TearDown() override {
    ViewScale::Instance().Choose(100);
    AppTest::TearDown();
  }
  // The mechanical exercise (first order, with its excitation list), open at
  // `zoom` per cent.
  TForm2* OpenSystems(int zoom) {
    ViewScale::Instance().Choose(zoom);
    TForm2* w = program->Windows.Form2;
    form->Mechsystm1Click();
    ProcessEvents();
    EXPECT_DOUBLE_EQ(ScaleOf(w), zoom / 100.0);
    return w;
  }
};

TEST_F(PopupZoom, TheWarningBoxIsLargerAtTwoHundredPerCentAndFits) {
  struct Measured {
    int text = 0, icon = 0;
    QSize size;
  };
  auto measure = [this](int zoom) {
    TForm2* w = OpenSystems(zoom);
    Measured m;
    SetMessageService(nullptr);  // the real box
    WhileModal([&m](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_TRUE(box);
      const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      const auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
      ASSERT_TRUE(text && icon);
      EXPECT_EQ(text->text(), InputWarningText());
      m = {PixelSize(text->font()), icon->pixmap().deviceIndependentSize().toSize().width(),
           box->size()};
      // The text whole, however it wraps.
      EXPECT_GE(text->height(), text->heightForWidth(text->width()));
      EXPECT_TRUE(FitsTheScreen(box));
    });
    ShowInputWarning(w);
    SetMessageService(&messages);
    w->Close();
    return m;
  };
  const Measured plain = measure(100), zoomed = measure(200);
  ASSERT_GT(plain.text, 0);
  EXPECT_NEAR(zoomed.text, 2 * plain.text, 1);
  EXPECT_EQ(zoomed.icon, 2 * plain.icon);
  // Qt caps a box's width by the screen's and wraps the text instead.
  EXPECT_GT(zoomed.size.width(), 1.2 * plain.size.width());
  EXPECT_GT(zoomed.size.height(), 1.2 * plain.size.height());
}

// Ctrl++ in a box or a file dialog zooms as in every window, and the open
// dialog follows at once, on the screen.
TEST_F(PopupZoom, AnOpenDialogHasTheZoomKeysAndFollowsThem) {
  TForm2* w = OpenSystems(100);
  SetMessageService(nullptr);
  struct Seen {
    int before = 0, after = 0;
    QSize sizeBefore, sizeAfter;
    bool fits = false;
  };
  std::vector<Seen> seen;
  auto zoomInside = [&seen] {
    WhileModal([&seen](QWidget* modal) {
      ASSERT_TRUE(modal);
      const auto textOf = [modal] {
        const auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        return PixelSize(label ? label->font() : modal->font());
      };
      QShortcut* in = nullptr;
      for (QShortcut* k : modal->findChildren<QShortcut*>())
        if (k->key() == QKeySequence(Qt::CTRL | Qt::Key_Plus)) in = k;
      ASSERT_TRUE(in) << modal->metaObject()->className();
      Seen s;
      s.before = textOf();
      s.sizeBefore = modal->size();
      for (int i = 0; i < 3; ++i) emit in->activated();  // 125, 150, 200 %
      ProcessEvents();
      s.after = textOf();
      s.sizeAfter = modal->size();
      s.fits = FitsTheScreen(modal);
      seen.push_back(s);
    });
  };
  zoomInside();
  ShowInputWarning(w);
  EXPECT_EQ(ViewScale::Instance().Chosen(), 200);
  EXPECT_DOUBLE_EQ(ScaleOf(w), 2.0) << "the window behind follows too";
  ViewScale::Instance().Choose(100);
  ProcessEvents();
  zoomInside();
  AskSaveFileName(w, QStringLiteral("Uložit graf"), QStringLiteral("graf.png"),
                  QStringLiteral("PNG (*.png)"));
  SetMessageService(&messages);
  ASSERT_EQ(seen.size(), 2u);
  for (const Seen& s : seen) {
    EXPECT_NEAR(s.after, 2 * s.before, 1);
    EXPECT_GT(s.sizeAfter.width(), 1.2 * s.sizeBefore.width());
    EXPECT_GT(s.sizeAfter.height(), 1.2 * s.sizeBefore.height());
    EXPECT_TRUE(s.fits);
  }
  w->Close();
}

TEST_F(PopupZoom, TheExcitationListIsLargerAtTwoHundredPerCentAndFits) {
  auto rowHeight = [this](int zoom) {
    TForm2* w = OpenSystems(zoom);
    EXPECT_TRUE(w->ComboBox1->isVisible());
    w->ComboBox1->showPopup();
    ProcessEvents();
    QAbstractItemView* list = w->ComboBox1->view();
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(FitsTheScreen(list->window()));
    // Each item stands under the box and inside the list, fully readable.
    const QRect first = list->visualRect(list->model()->index(0, 0));
    EXPECT_GE(first.height(), QFontMetrics(list->font()).height());
    EXPECT_EQ(PixelSize(list->font()), PixelSize(w->ComboBox1->font()));
    w->ComboBox1->hidePopup();
    w->Close();
    return std::pair{first.height(), PixelSize(list->font())};
  };
  const auto plain = rowHeight(100), zoomed = rowHeight(200);
  EXPECT_NEAR(zoomed.second, 2 * plain.second, 1);
  EXPECT_GT(zoomed.first, 1.6 * plain.first);
}

TEST_F(PopupZoom, TheChartMenuAndItsTooltipAreLargerAtTwoHundredPerCentAndFit) {
  auto measure = [this](int zoom) {
    TForm2* w = OpenSystems(zoom);
    std::unique_ptr<QMenu> menu(w->Graf1->CreateContextMenu(w->Graf1));
    menu->popup(w->Graf1->mapToGlobal(QPoint(10, 10)));
    ProcessEvents();
    EXPECT_TRUE(FitsTheScreen(menu.get()));
    const int item = menu->actionGeometry(menu->actions().front()).height();
    const int menuText = PixelSize(menu->font());
    menu->hide();
    QToolTip::showText(w->Graf1->mapToGlobal(QPoint(20, 20)), QStringLiteral("t = 1.5 s"),
                       w->Graf1);
    ProcessEvents();
    int tipText = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->windowType() == Qt::ToolTip && top->isVisible()) {
        tipText = PixelSize(top->font());
        EXPECT_TRUE(FitsTheScreen(top));
      }
    QToolTip::hideText();
    ProcessEvents();
    w->Close();
    return std::tuple{item, menuText, tipText};
  };
  const auto [item1, menu1, tip1] = measure(100);
  const auto [item2, menu2, tip2] = measure(200);
  ASSERT_GT(menu1, 0);
  ASSERT_GT(tip1, 0);
  EXPECT_NEAR(menu2, 2 * menu1, 1);
  EXPECT_GT(item2, 1.6 * item1);
  EXPECT_NEAR(tip2, 2 * tip1, 1);
}

TEST_F(PopupZoom, TheFileDialogIsLargerWhenZoomedAndFits) {
  struct Measured {
    int text = 0;
    QSize size;
    int icon = 0;
  };
  auto measure = [this](int zoom) {
    TForm2* w = OpenSystems(zoom);
    Measured m;
    WhileModal([&m](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_TRUE(dialog) << "Qt's own dialog, which can follow the zoom";
      m = {PixelSize(dialog->font()), dialog->size()};
      for (auto* button : dialog->findChildren<QToolButton*>())
        if (button->isVisible() && !button->icon().isNull())
          m.icon = std::max(m.icon, button->iconSize().width());
      // The places beside the files named whole.
      for (auto* splitter : dialog->findChildren<QSplitter*>())
        if (auto* places = qobject_cast<QAbstractItemView*>(splitter->widget(0));
            places && places->isVisible())
          for (int row = 0; row < places->model()->rowCount(); ++row)
            EXPECT_LE(places->visualRect(places->model()->index(row, 0)).width(),
                      places->viewport()->width())
                << places->model()->index(row, 0).data().toString().toStdString();
      // Every column heading shown whole.
      for (auto* header : dialog->findChildren<QHeaderView*>())
        for (int i = 0; header->isVisible() && i < header->count(); ++i)
          if (!header->isSectionHidden(i))
            EXPECT_GE(header->sectionSize(i),
                      QFontMetrics(header->font())
                          .horizontalAdvance(
                              header->model()->headerData(i, header->orientation()).toString()))
                << header->model()->headerData(i, header->orientation()).toString().toStdString();

      EXPECT_TRUE(FitsTheScreen(dialog));
      // Every part of it stays inside it, the file name field too.
      for (auto* field : dialog->findChildren<QLineEdit*>())
        if (field->isVisible())
          EXPECT_TRUE(
              dialog->rect().contains(QRect(field->mapTo(dialog, QPoint()), field->size())));
    });
    EXPECT_TRUE(AskSaveFileName(w, QStringLiteral("Uložit graf"), QStringLiteral("graf.png"),
                                QStringLiteral("PNG (*.png)"))
                    .isEmpty());
    w->Close();
    return m;
  };
  const Measured plain = measure(100), zoomed = measure(200), largest = measure(300);
  ASSERT_GT(plain.text, 0);
  EXPECT_NEAR(zoomed.text, 2 * plain.text, 1);
  EXPECT_NEAR(largest.text, 3 * plain.text, 1);
  ASSERT_GT(plain.icon, 0);
  EXPECT_EQ(zoomed.icon, 2 * plain.icon);
  EXPECT_GT(zoomed.size.width(), 1.6 * plain.size.width());
  EXPECT_GT(zoomed.size.height(), 1.6 * plain.size.height());
}

// The laid-out height of a line of the first paragraph of body text, and the
// pixel size its text is set in.
std::pair<double, int> BodyLine(QTextBrowser* browser) {
  QTextDocument* doc = browser->document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() != 0 || b.text().trimmed().isEmpty() || !b.layout() ||
        b.layout()->lineCount() == 0)
      continue;
    const double line =
        doc->documentLayout()->blockBoundingRect(b).height() / b.layout()->lineCount();
    return {line, QTextCursor(b).charFormat().font().pixelSize()};
  }
  return {0, 0};
}

TEST_F(PopupZoom, TheHelpTextFollowsTheZoomAlsoWhileItIsOpen) {
  ViewScale::Instance().Choose(100);
  form->Help.ShowPage(QStringLiteral("ovladani.html"));
  HelpWindow* help = form->Help.Window();
  ASSERT_TRUE(help);
  ProcessEvents();
  const auto [line1, text1] = BodyLine(help->Browser);
  ASSERT_GT(text1, 0);
  QScrollBar* bar = help->Browser->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum() / 2);
  ProcessEvents();
  // The first and last place in the text of the line at the top of the view.
  const auto topLine = [help] {
    QTextCursor top = help->Browser->cursorForPosition(QPoint(0, 1));
    top.movePosition(QTextCursor::StartOfLine);
    const int start = top.position();
    top.movePosition(QTextCursor::EndOfLine);
    return std::pair{start, top.position()};
  };
  const QString title = help->windowTitle();
  const int topBefore = topLine().first;
  ASSERT_GT(topBefore, 0);

  ViewScale::Instance().Choose(200);
  ProcessEvents();
  const auto [line2, text2] = BodyLine(help->Browser);
  EXPECT_EQ(text2, 2 * text1);
  EXPECT_GT(line2, 1.8 * line1);
  // The same page, about as far down it, and the window on the screen.
  EXPECT_EQ(help->windowTitle(), title);
  // The text that began the top line is on the top line again.
  const auto [start, end] = topLine();
  EXPECT_LE(start, topBefore);
  EXPECT_GE(end, topBefore);
  EXPECT_TRUE(FitsTheScreen(help));

  // A notice in place of a page follows as well.
  help->ShowNotice(QStringLiteral("Téma nápovědy nenalezeno"),
                   QStringLiteral("Téma číslo 7 v nápovědě není."));
  ViewScale::Instance().Choose(100);
  ProcessEvents();
  EXPECT_EQ(BodyLine(help->Browser).second, text1);
  EXPECT_TRUE(help->Browser->toPlainText().contains(QStringLiteral("Téma číslo 7")));
  help->close();
}

TEST_F(PopupZoom, TheHelpLeftAtOneZoomOpensAsMuchLargerAtAnother) {
  ViewScale::Instance().Choose(100);
  QSize left;
  {
    HelpWindow first;
    first.ShowPage(QStringLiteral("index.html"));
    ProcessEvents();
    first.resize(700, 500);  // as the student left it
    left = first.size();
    first.close();
  }
  ViewScale::Instance().Choose(200);
  HelpWindow again;
  again.ShowPage(QStringLiteral("index.html"));
  ProcessEvents();
  EXPECT_EQ(again.size(), 2 * left);
  EXPECT_TRUE(FitsTheScreen(&again));
  again.close();
}

}  // namespace
}  // namespace orvel
