// Widget tests share one offscreen application.
#include <gtest/gtest.h>

#include "application.h"
#include "test_environment.h"

int main(int argc, char** argv) {
  // Must come before the application is built, since Qt picks its platform from the environment at
  // that moment.
  orvel::testing_support::PrepareTestEnvironment();
  ::testing::InitGoogleTest(&argc, argv);
  orvel::PrepareProcess();
  orvel::Application app(argc, argv);
  orvel::InitialiseApplication();
  return RUN_ALL_TESTS();
}
