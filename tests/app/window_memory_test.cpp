// A closed exercise window gives its pictures back, and shows the same
// picture when it opens again.
#include <QImage>

#include "app_fixture.h"
#include "gallery.h"
#include "surface.h"

namespace orvel {
namespace {

TEST_F(AppTest, AClosedWindowHoldsNoPictureAndReopensWithTheSamePicture) {
  ASSERT_EQ(program->Windows.Created.size(), 12u);
  for (ExerciseWindow* window : program->Windows.Created) {
    SCOPED_TRACE(window->objectName().toStdString());
    // The first closing resets what the window's close handler resets, and
    // a chart's very first paint has smaller captions: compare the second
    // opening with the third.
    window->Open();
    ProcessEvents();
    window->Close();
    ProcessEvents();
    window->Open();
    ProcessEvents();
    const QImage before = window->grab().toImage();
    window->Close();
    ProcessEvents();
    for (Surface* s : window->findChildren<Surface*>()) EXPECT_FALSE(s->HoldsImage());
    EXPECT_FALSE(window->testAttribute(Qt::WA_WState_Created)) << "the native window is kept";
    window->Open();
    ProcessEvents();
    EXPECT_EQ(window->grab().toImage(), before);
    window->Close();
    ProcessEvents();
  }
}

}  // namespace
}  // namespace orvel
