/*
 * Walks every gallery, runs one check on each selected state and reports the outcome as one gtest
 * test per state. RunStateChecks does the work in two passes: a gallery hands over each widget
 * with its state name, the check writes its findings into a StateResult, and only after the walk
 * is a StateTest registered per result to replay those findings. The test bodies therefore never
 * touch a widget. The same glob rules as gtest's filter decide beforehand which states are
 * checked. The remaining functions help the checks name charts, list surfaces and compare
 * pictures.
 */
#include "state_checks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>

#include <cctype>
#include <map>
#include <memory>

#include "app_gallery.h"
#include "exercise_window.h"
#include "application.h"
#include "chart_gallery.h"
#include "gallery.h"
#include "gallery_registry.h"
#include "exercise_window.h"
#include "language.h"
#include "phasor_window.h"
#include "pictures_gallery.h"
#include "platform_gallery.h"
#include "stability_gallery.h"
#include "systems_gallery.h"
#include "systems_window.h"
#include "test_environment.h"
#include "tgraf.h"
#include "view_palette.h"
#include "view_scale.h"

namespace orvel::checks {

std::string Str(const QString& s) { return s.toStdString(); }

// Adds up the offsets of the parents below the window: a control at (10, 5) in a panel at (100,
// 40) gives (110, 45). The window's own position is left out.
QRect DesignRectIn(QWidget* window, QWidget* w) {
  QRect r = DesignGeometry(w);
  for (QWidget* p = w->parentWidget(); p && p != window && !p->isWindow(); p = p->parentWidget())
    r.translate(DesignGeometry(p).topLeft());
  return r;
}

// The expected text is searched in all failures joined together, so other failures beside it do
// not matter.
void ExpectReport(const StateReport& report, const std::string& expected) {
  std::string all;
  for (const std::string& f : report.failures) all += f + "\n";
  if (expected.empty())
    EXPECT_TRUE(report.failures.empty()) << all;
  else
    EXPECT_NE(all.find(expected), std::string::npos) << "expected \"" << expected << "\" in:\n" << all;
}

namespace {

// "TrigonometricFormGallery" -> "trigonometric_form", "AddDivisionGallery" -> "division".
std::string GroupName(std::string fn) {
  if (fn.rfind("Add", 0) == 0) fn = fn.substr(3);
  const std::string suffix = "Gallery";
  // The name must be longer than the suffix, so a bare "Gallery" is kept instead of becoming
  // empty.
  if (fn.size() > suffix.size() && fn.compare(fn.size() - suffix.size(), suffix.size(), suffix) == 0)
    fn.resize(fn.size() - suffix.size());
  std::string out;
  for (size_t i = 0; i < fn.size(); ++i) {
    const char c = fn[i];
    if (std::isupper(static_cast<unsigned char>(c))) {
      // Each capital after the first character starts a new word, so a run of capitals is split
      // into single letters.
      if (i > 0) out += '_';
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      out += c;
    }
  }
  return out;
}

// gtest separates suite and test with '.', and a '-' in a filter starts its
// negative patterns: keep letters and digits, everything else becomes '_'.
std::string TestName(const std::string& group, const QString& state) {
  // The replacement goes byte by byte over UTF-8, so an accented letter usually turns into two
  // underscores. Different states can end up with the same name; RunStateChecks numbers those
  // apart.
  std::string s = Str(state);
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return group + "/" + s;
}

bool GlobMatches(const char* pattern, const char* name) {
  for (;;) {
    if (*pattern == '\0') return *name == '\0';
    if (*pattern == '*') {
      // Lets the star swallow nothing first, then one character more each time: "*b" on "ab" fails
      // at "ab" and matches at "b". The end of the name is tested after the attempt, so a trailing
      // star also matches an empty rest.
      for (const char* n = name;; ++n) {
        if (GlobMatches(pattern + 1, n)) return true;
        if (*n == '\0') return false;
      }
    }
    if (*name == '\0') return false;
    if (*pattern != '?' && *pattern != *name) return false;
    ++pattern;
    ++name;
  }
}

// Tries the patterns between colons one by one and skips empty ones, so an empty list matches
// nothing. FilterSelects relies on that when a filter has no negative part.
bool AnyMatches(const std::string& patterns, const std::string& name) {
  size_t start = 0;
  while (start <= patterns.size()) {
    size_t end = patterns.find(':', start);
    if (end == std::string::npos) end = patterns.size();
    const std::string p = patterns.substr(start, end - start);
    if (!p.empty() && GlobMatches(p.c_str(), name.c_str())) return true;
    start = end + 1;
  }
  return false;
}

// Mid-run states of the animated windows, driven tick by tick with their
// timers stopped so that event processing adds no tick.
void MidRunContinuousSystems(Gallery& gallery) {
  ContinuousParameters params;
  TForm2 form(params);
  const struct {
    int mode;
    int excitation;
    const char* name;
  } runs[] = {{1, -1, "hydraulicky"}, {2, -1, "tepelny"}, {3, 0, "mechanicky1-skok"},
              {4, 1, "mechanicky2-impuls"}};
  for (const auto& run : runs) {
    form.SetUpForMode(run.mode);
    form.Open();
    form.Repaint();
    form.ComboBox1->setCurrentIndex(run.excitation);
    form.Button1Click();
    // Stopped before events are processed, otherwise a real tick could slip in and the picture
    // would depend on timing.
    form.Timer1->stop();
    ProcessEvents();
    int done = 0;
    for (int ticks : {37, 90}) {
      // The count runs on between the two pictures: 37 ticks, then 53 more to reach 90. A model
      // that finishes earlier gets no further ticks, but its state is still saved under the
      // planned tick number.
      for (; done < ticks && !form.Model().Finished(); ++done) form.Timer1Timer();
      form.Timer1->stop();
      gallery.Save(&form, QStringLiteral("run-%1-tick%2").arg(QLatin1String(run.name)).arg(ticks));
    }
    form.Close();
  }
}

void MidRunPhasor(Gallery& gallery) {
  TForm14 form;
  form.Open();
  form.Repaint();
  const char* values[][2] = {{"0.5", "0"}, {"2", "30"}, {"1", "0"}, {"0.5", "90"}};
  form.Edit4->setText(QStringLiteral("3"));
  // The first press uses only the value in Edit4; presses two to five each enter the next pair of
  // values beforehand. The sixth press, after the loop, starts the run.
  for (int press = 0; press < 5; ++press) {
    if (press >= 1) {
      form.Edit1->setText(QString::fromLatin1(values[press - 1][0]));
      form.Edit3->setText(QString::fromLatin1(values[press - 1][1]));
    }
    form.Button1Click();
  }
  form.Button1Click();  // start
  form.Timer1->stop();
  int done = 0;
  for (int ticks : {45, 131}) {
    // Continues from the first picture: 45 ticks, then 86 more to reach 131.
    for (; done < ticks; ++done) form.Timer1Timer();
    form.Timer1->stop();
    gallery.Save(&form, QStringLiteral("run-tick%1").arg(ticks));
  }
  form.Close();
}

struct GalleryEntry {
  std::string group;
  void (*add)(Gallery&);
};

// Several entries may share a group, as the mid-run states do with "continuous_systems". The order
// matters for repeated state names, because their number follows the order of the walk.
std::vector<GalleryEntry> AllGalleries() {
  std::vector<GalleryEntry> all = {
      {"platform", &AddPlatformGallery},
      {"chart", &AddChartGallery},
      {"app", &AddAppGallery},
      {"stability", &AddStabilityGallery},
      {"continuous_systems", &AddContinuousSystemsGallery},
      {"system_pictures", &AddSystemPicturesGallery},
  };
  for (const RegisteredGallery& g : RegisteredGalleries()) all.push_back({GroupName(g.name), g.add});
  all.push_back({"continuous_systems", &MidRunContinuousSystems});
  all.push_back({"exponential_form", &MidRunPhasor});
  return all;
}

struct StateResult {
  std::string testName;
  // Stays false while tests are only listed and for states the filter leaves out; their tests are
  // registered all the same.
  bool checked = false;
  StateReport report;
};

class StateTest : public ::testing::Test {
 public:
  explicit StateTest(const StateResult* result) : result_(result) {}
  void TestBody() override {
    // Fails a test that gtest runs although FilterSelects passed it over, so a disagreement
    // between the two filters cannot look like a pass.
    ASSERT_TRUE(result_->checked) << "the state was not checked";
    for (const std::string& f : result_->report.failures) ADD_FAILURE() << f;
    // A skip is reported only when there are no failures, so a reason for skipping never hides
    // one.
    if (result_->report.failures.empty() && !result_->report.nothingToCheck.empty())
      GTEST_SKIP() << result_->report.nothingToCheck;
  }

 private:
  // Not owned; it points into the static results of RunStateChecks.
  const StateResult* result_;
};

}  // namespace

bool FilterSelects(const std::string& filter, const std::string& name) {
  // The first dash divides the filter: "A*:B*-C*" gives "A*:B*" and "C*". With "-C*" the positive
  // part is empty and selects everything, so all names but those starting with C remain.
  const size_t dash = filter.find('-');
  const std::string positive = dash == std::string::npos ? filter : filter.substr(0, dash);
  const std::string negative = dash == std::string::npos ? std::string() : filter.substr(dash + 1);
  if (!(positive.empty() ? true : AnyMatches(positive, name))) return false;
  return !AnyMatches(negative, name);
}

std::vector<TGraf*> VisibleCharts(QWidget* widget) {
  std::vector<TGraf*> out;
  // findChildren does not return the widget itself, so a state that is a chart on its own is added
  // here.
  if (auto* self = qobject_cast<TGraf*>(widget); self && self->isVisible()) out.push_back(self);
  for (TGraf* g : widget->findChildren<TGraf*>())
    if (g->isVisible()) out.push_back(g);
  return out;
}

// The visible surfaces of a widget: its own first, then its children's.
std::vector<Surface*> VisibleSurfaces(QWidget* widget) {
  std::vector<Surface*> out;
  if (auto* self = qobject_cast<Surface*>(widget); self && self->isVisible()) out.push_back(self);
  for (Surface* s : widget->findChildren<Surface*>())
    if (s->isVisible()) out.push_back(s);
  // The window's own surface first: charts lie over it.
  if (auto* window = qobject_cast<ExerciseWindow*>(widget)) {
    auto it = std::find(out.begin(), out.end(), window->FormSurface());
    // Brings the window's surface to the front and keeps the order of the others: a, b, window, c
    // becomes window, a, b, c.
    if (it != out.end()) std::rotate(out.begin(), it, it + 1);
  }
  return out;
}

const char* ChartExceptionFor(QWidget* window, TGraf* chart, std::span<const ChartException> exceptions) {
  const QList<TGraf*> all = window->findChildren<TGraf*>();
  // Hidden charts count too, so a chart keeps its number from state to state. A chart that is not
  // in the window gets 0, which matches no 1-based entry.
  const int index = static_cast<int>(all.indexOf(chart)) + 1;
  for (const ChartException& e : exceptions)
    if (QLatin1String(window->metaObject()->className()) == QLatin1String(e.window) && index == e.chart)
      return e.reason;
  return nullptr;
}

std::string ChartName(QWidget* window, TGraf* chart) {
  // Stays 0 when the chart is not a descendant of the window, for example when the widget is the
  // chart itself.
  int index = 0;
  const QList<TGraf*> all = window->findChildren<TGraf*>();
  for (int i = 0; i < all.size(); ++i)
    if (all[i] == chart) index = i + 1;
  const QRect g = chart->geometry();
  return Str(QStringLiteral("chart %1 \"%2\" (%3x%4 at %5,%6)")
                 .arg(index)
                 .arg(chart->NazevGrafu())
                 .arg(g.width())
                 .arg(g.height())
                 .arg(g.x())
                 .arg(g.y()));
}

namespace {

// "--zoom=150" shows every window at that zoom and "--palette=projector" in
// that palette: the same checks hold there.
void TakeViewOptions(int& argc, char** argv) {
  // Options not recognised here move down over the ones taken, behind the program name: "prog
  // --zoom=150 x" leaves "prog x" and a count of 2.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--zoom=", 0) == 0)
      ViewScale::Instance().Choose(std::stoi(a.substr(7)));
    else if (a == "--palette=projector")
      ViewPalette::Instance().Choose(ViewPalette::Kind::Projector);
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
}

// "--language=en" shows every state in English: the same checks hold there.
Language TakeLanguageOption(int& argc, char** argv) {
  // The language is only returned, since it is read before the application exists; RunStateChecks
  // sets it later, before any gallery makes a window.
  Language language = Language::Czech;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--language=en")
      language = Language::English;
    else if (a != "--language=cs")
      argv[kept++] = argv[i];
  }
  argc = kept;
  return language;
}

}  // namespace

int RunStateChecks(int argc, char** argv, const char* suite, StateCheck check,
                   const std::function<void()>& prepare) {
  testing_support::PrepareTestEnvironment();
  const Language language = TakeLanguageOption(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  PrepareProcess();
  Application app(argc, argv);
  InitialiseApplication();
  TakeViewOptions(argc, argv);
  SetLanguage(language);
  if (prepare) prepare();

  // Even a mere listing has to walk the galleries, because the test names come from their states.
  const bool listing = GTEST_FLAG_GET(list_tests);
  const std::string filter = GTEST_FLAG_GET(filter);
  // Kept alive until the tests have run: the registered tests point here.
  static std::vector<std::unique_ptr<StateResult>> results;
  std::map<std::string, int> seen;
  for (const GalleryEntry& entry : AllGalleries()) {
    Gallery gallery([&](QWidget* widget, const QString& state) {
      auto r = std::make_unique<StateResult>();
      r->testName = TestName(entry.group, state);
      // The second state with the same name gets "_2", the third "_3". This comes before the
      // filter is applied, so the filter sees the final name.
      if (const int n = ++seen[r->testName]; n > 1) r->testName += "_" + std::to_string(n);
      if (!listing && FilterSelects(filter, std::string(suite) + "." + r->testName)) {
        try {
          // The check must run inside this callback, while the gallery has the state on screen.
          check(widget, Str(state), r->report);
        } catch (const std::exception& e) {
          r->report.failures.push_back(std::string("the check threw: ") + e.what());
        }
        // Also set after an exception, so the test reports what was thrown instead of an unchecked
        // state.
        r->checked = true;
      }
      results.push_back(std::move(r));
    });
    entry.add(gallery);
  }
  for (const auto& r : results) {
    // The pointer stays valid because the vector holds the results through unique_ptr.
    const StateResult* result = r.get();
    ::testing::RegisterTest(suite, result->testName.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [result]() -> ::testing::Test* { return new StateTest(result); });
  }
  return RUN_ALL_TESTS();
}

namespace {
// Gives every chart, before it is first shown, the canvas font its first
// paint leaves behind.
class ChartsPaintedOnce : public QObject {
 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    // Polish reaches a widget before it is first shown. Charts that have already painted are left
    // alone, and returning false lets the event go on as usual.
    if (event->type() == QEvent::Polish)
      if (auto* chart = qobject_cast<TGraf*>(object); chart && chart->PaintCount() == 0)
        chart->GetCanvas()->Font.SetSize(10);
    return false;
  }
};

}  // namespace

void PaintChartsAsAfterTheirFirstPaint() {
  // Static, because the application keeps using the filter after this call. The application must
  // already exist, which holds when this is called from `prepare`.
  static ChartsPaintedOnce filter;
  QApplication::instance()->installEventFilter(&filter);
}

// Where two pictures of the same widget differ, in words ("" when equal).
std::string PictureDifference(QWidget* widget, const QImage& before, const QImage& after) {
  if (before.size() != after.size())
    return "the picture changed size from " + std::to_string(before.width()) + "x" +
           std::to_string(before.height()) + " to " + std::to_string(after.width()) + "x" +
           std::to_string(after.height());
  // In this format each pixel is one QRgb with an opaque alpha, so only colours are compared.
  const QImage a = before.convertToFormat(QImage::Format_RGB32);
  const QImage b = after.convertToFormat(QImage::Format_RGB32);
  const qreal dpr = before.devicePixelRatio();
  QRect box;
  int count = 0;
  QRgb was = 0, now = 0;
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (pa[x] != pb[x]) {
        if (count++ == 0) was = pa[x], now = pb[x];
        // Image pixels are turned into widget coordinates: at a ratio of 2, pixel 301 becomes 150.
        // The children's rectangles below use the same coordinates.
        box |= QRect(static_cast<int>(x / dpr), static_cast<int>(y / dpr), 1, 1);
      }
  }
  if (count == 0) return {};
  // The smallest widget that holds every difference.
  std::string where = widget->metaObject()->className();
  // One more than the widget's area, so a child that fills it still counts: in an 800 x 600 widget
  // the start is 480001 and a full-size surface has 480000.
  int area = widget->width() * widget->height() + 1;
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    if (!child->isVisible() || child->window() != widget) continue;
    const QRect r(child->mapTo(widget, QPoint(0, 0)), child->size());
    // Of children with equal area the first one found is kept.
    if (!r.contains(box) || r.width() * r.height() >= area) continue;
    area = r.width() * r.height();
    where = child->metaObject()->className();
    if (auto* chart = qobject_cast<TGraf*>(child)) where = ChartName(widget, chart);
    if (auto* window = qobject_cast<ExerciseWindow*>(widget); window && child == window->FormSurface())
      where = "the window's surface";
  }
  return std::to_string(count) + " pixels differ within (" + std::to_string(box.left()) + ", " +
         std::to_string(box.top()) + ")-(" + std::to_string(box.right()) + ", " +
         std::to_string(box.bottom()) + "), inside " + where + "; the first was " +
         Str(QColor(was).name()) + ", is " + Str(QColor(now).name());
}

}  // namespace orvel::checks
