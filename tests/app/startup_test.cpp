// The exception display around start-up.
#include <gtest/gtest.h>

#include <stdexcept>

#include "message_box.h"
#include "startup.h"

namespace orvel {
namespace {

TEST(StartUp, AnExceptionAtStartUpIsShownAndTheProgramExitsNonZero) {
  ScopedRecordingMessages messages;
  const int code = RunGuarded([]() -> int { throw std::runtime_error("Nelze vytvořit okno."); });
  EXPECT_NE(code, 0);
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Nelze vytvořit okno."));
}

TEST(StartUp, AThrownObjectThatIsNoExceptionStillGetsACzechMessage) {
  ScopedRecordingMessages messages;
  EXPECT_NE(RunGuarded([]() -> int { throw 42; }), 0);
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_FALSE(messages.boxes[0].text.isEmpty());
  EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("chyba")));
}

TEST(StartUp, ANormalRunReturnsItsExitCodeQuietly) {
  ScopedRecordingMessages messages;
  EXPECT_EQ(RunGuarded([] { return 0; }), 0);
  EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
}  // namespace orvel
