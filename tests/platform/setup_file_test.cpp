/*
 * Checks that settings survive the trip to JSON text and back, and that a bad key is reported by
 * its full path. A bar is stored as the value it stands for, so writer and reader must use the
 * same step and offset for a key.
 */
#include "setup_file.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "scroll_bar.h"

using namespace orvel;

namespace {

TEST(SetupWriter, WritesTheHeaderFirstAndNumbersAsAPersonWritesThem) {
  ScrollBar bar;
  bar.SetMax(100);
  bar.SetPosition(3);
  SetupWriter out(QStringLiteral("savings"));
  out.Set(QStringLiteral("stage"), 1);
  out.SetBar(QStringLiteral("P"), &bar, 0.1, 1.0);  // 1.3, not 1.3000000000000003
  out.SetBar(QStringLiteral("Ts"), &bar, 0.1);       // 0.3, not 0.30000000000000004
  out.Set(QStringLiteral("a0"), QStringLiteral("-0.5"));
  out.Set(QStringLiteral("result"), true);
  // The bytes are compared whole, so keys must keep the order of the Set calls; a QJsonObject
  // would sort them.
  EXPECT_EQ(out.Json(), QByteArray("{\n"
                                   "  \"format\": \"orvel-setup\",\n"
                                   "  \"version\": 1,\n"
                                   "  \"exercise\": \"savings\",\n"
                                   "  \"stage\": 1,\n"
                                   "  \"P\": 1.3,\n"
                                   "  \"Ts\": 0.3,\n"
                                   "  \"a0\": \"-0.5\",\n"
                                   "  \"result\": true\n"
                                   "}\n"));
  const SetupFile read = ParseSetup(out.Json());
  EXPECT_TRUE(read.problem.isEmpty());
  SetupReader in(read.root);
  EXPECT_EQ(in.BarPosition(QStringLiteral("P"), &bar, 0.1, 1.0), 3);
  // In doubles 0.3 / 0.1 falls just below 3, so the position must be rounded; truncation would
  // give 2.
  EXPECT_EQ(in.BarPosition(QStringLiteral("Ts"), &bar, 0.1), 3);
  EXPECT_TRUE(in.Ok()) << in.Problem().toStdString();
}

TEST(SetupReader, KeepsTheFirstProblemAndNamesNestedKeys) {
  const QJsonObject root = QJsonDocument::fromJson(
      R"({"a": [{"x": 1}, {"x": "y"}], "b": "text"})").object();
  SetupReader in(root);
  std::vector<SetupReader> items = in.Items(QStringLiteral("a"), 1, 5);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Whole(QStringLiteral("x"), 0, 5), 1);
  EXPECT_TRUE(in.Ok());
  // The item's reader passes its problem on to the reader it came from, with the index counted
  // from 0.
  items[1].Whole(QStringLiteral("x"), 0, 5);
  EXPECT_EQ(in.Problem(), QStringLiteral("Klíč „a[1].x“ musí být číslo."));
  in.Whole(QStringLiteral("b"), 0, 5);  // a later problem does not replace the first
  EXPECT_EQ(in.Problem(), QStringLiteral("Klíč „a[1].x“ musí být číslo."));
}

}  // namespace
