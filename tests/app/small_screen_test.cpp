// On a small screen (run on an 800 x 600 and a 1024 x 768 one): every window
// opens fully on the screen, a window larger than it scaled down to fit with
// its controls inside, and the help window opens on it, also when it was
// left larger on a larger screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "app_fixture.h"
#include "gallery.h"
#include "main_window.h"
#include "message_box.h"
#include "safe_save.h"
#include "view_scale.h"

namespace orvel {
namespace {

// What the frame of a window adds before the window manager drew it.
constexpr QMargins kFrame{4, 30, 4, 4};

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

::testing::AssertionResult FullyOnScreen(QWidget* w) {
  ProcessEvents();
  const QRect frame = w->frameGeometry() != w->geometry() ? w->frameGeometry() : w->geometry().marginsAdded(kFrame);
  if (Available().contains(frame)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << w->windowTitle().toStdString() << ": frame " << frame.x() << ","
                                       << frame.y() << " " << frame.width() << "x" << frame.height()
                                       << " runs past the screen " << Available().width() << "x"
                                       << Available().height();
}

class SmallScreen : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_LE(Available().width(), 1024) << "run on a small screen (see tests/app/CMakeLists.txt)";
    AppTest::SetUp();
  }
};

TEST_F(SmallScreen, EveryExerciseWindowOpensFullyOnTheScreenWithItsControlsInside) {
  for (const int zoom : {100, 200}) {
    ViewScale::Instance().Choose(zoom);
    for (ExerciseWindow* w : program->Windows.Created) {
      SCOPED_TRACE(w->objectName().toStdString() + " at " + std::to_string(zoom) + " %");
      w->Open();
      EXPECT_TRUE(FullyOnScreen(w));
      // Larger than the screen: scaled down, every control still inside.
      EXPECT_LE(ScaleOf(w), zoom / 100.0);
      for (QWidget* child : w->findChildren<QWidget*>())
        if (child->isVisible() && child->parentWidget() == w)
          EXPECT_TRUE(w->rect().contains(child->geometry())) << child->objectName().toStdString();
      if (ScaleOf(w) < zoom / 100.0) EXPECT_FALSE(w->toolTip().isEmpty()) << "the window says it is smaller";
      w->Close();
    }
  }
  ViewScale::Instance().Choose(100);
}

TEST_F(SmallScreen, AWindowThatFitsKeepsItsDesignSize) {
  ViewScale::Instance().Choose(100);
  ExerciseWindow* w = program->Windows.Created.front();
  w->Open();
  const bool fits = Available().width() >= 908 + 8 && Available().height() >= 634 + 34;
  EXPECT_EQ(ScaleOf(w) == 1.0, fits);
  w->Close();
}

TEST_F(SmallScreen, TheHelpOpensFullyOnTheScreenAlsoWhenLeftLargerOnALargerOne) {
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  // As a larger screen left it: 1200 x 900 at (600, 300).
  {
    QWidget big;
    big.setGeometry(600, 300, 1200, 900);
    QSettings().setValue(kHelpPlaceKey, big.saveGeometry());
  }
  program->Windows.Form2->SetUpForMode(1);
  program->Windows.Form2->Open();
  emit program->Windows.Form2->HelpRequested(program->Windows.Form2->HelpPage);
  HelpWindow* help = form->Help.Window();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(FullyOnScreen(help));
  help->close();
  program->Windows.Form2->Close();
}

// Qt's own boxes at the largest zoom (one the program opens with no window
// to follow, so at the chosen 300 %): shrunk to the screen, fully on it.
TEST_F(SmallScreen, QtsDialogsAtTheLargestZoomOpenFullyOnTheScreen) {
  ViewScale::Instance().Choose(300);
  SetMessageService(nullptr);
  std::vector<QWidget*> seen;
  auto lookAtTheModal = [&seen] {
    QTimer::singleShot(0, [&seen] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      seen.push_back(dialog);
      EXPECT_GT(QFontInfo(dialog->font()).pixelSize(),
                2 * QFontInfo(QApplication::font()).pixelSize());
      EXPECT_TRUE(FullyOnScreen(dialog)) << dialog->metaObject()->className();
      dialog->reject();
    });
  };
  lookAtTheModal();
  Messages().Show(nullptr, BoxIcon::Warning, InputWarningCaption(), InputWarningText());
  lookAtTheModal();
  EXPECT_TRUE(AskOpenFileName(nullptr, QStringLiteral("Otevřít nastavení"), QString(),
                              QStringLiteral("ORVEL (*.orvel)"))
                  .isEmpty());
  SetMessageService(&messages);
  ViewScale::Instance().Choose(100);
  EXPECT_EQ(seen.size(), 2u) << "a warning box and a file dialog";
}

}  // namespace
}  // namespace orvel
