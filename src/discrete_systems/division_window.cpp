/*
 * Runs the polynomial-division exercise in three stages kept in Stage: 0 chooses the degrees, 1
 * takes the coefficients, 2 divides and shows the series. Button1Click goes forward, StepBack goes
 * back one stage, and BackToCoefficients returns from 2 to 1 when the input or the division is
 * refused. In stage 2 the field texts become floats in Division, a timer computes one quotient
 * term per tick, and the final shift turns them into g(0)..g(10) for PlotTerms and PaintResult.
 * Painting works from the stored state alone, so that state must be changed before Repaint.
 * WriteSetup stores only the inputs, and ReadSetup replays them through the same handlers.
 */
#include "division_window.h"

#include <algorithm>
#include <cmath>

#include "graf_geometry.h"
#include "message_box.h"
#include "number_format.h"

namespace orvel {
namespace {

QString Str(const std::string& s) {
  return QString::fromStdString(s);
}

// Left edge of the field of z^5 .. z^0; the field of z^i stands at 824 - 80·i.
constexpr int kFieldLeft[6] = {424, 504, 584, 664, 744, 824};
// A field is 21 high, so the numerator row ends at y = 133 and the fraction line painted at y =
// 148 falls between the two rows.
constexpr int kNumeratorTop = 112;
constexpr int kDenominatorTop = 160;
// Chart samples 0..420 of curve 1 are the ones drawn.
constexpr int kDrawnSamples = 421;
// The column of m: "m=" is wider than "n=".
constexpr int kDenominatorDegreeX = 447;

// The macro only marks the literal for translation; the text is looked up by tr() when it is
// shown, so the context given here has to be that of the class.
constexpr const char* kDegreeError = QT_TRANSLATE_NOOP(
    "orvel::TForm3", "Zadané hodnoty neodpovídaly požadavkům programu, opakujte prosím zadání");
constexpr const char* kRetry =
    QT_TRANSLATE_NOOP("orvel::TForm3", "Opravte koeficienty a stiskněte znovu „Potvrdit“.");

}  // namespace

ExitRule DivisionCoefficientRule() {
  return CoefficientRule();
}

// Creates every control once, as a child of the window that Qt deletes with it. The stages later
// only show, hide, enable and disable them; the coefficient fields and ScrollBar3 start hidden.
TForm3::TForm3(QWidget* parent)
    : ExerciseWindow(QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Dělení polynomů"), {908, 634},
                     parent) {
  SetPlacement(Placement::Centred);
  SetColor(clBlack);

  // Each degree bar runs 0..5 on its own. The rule n ≤ m is checked only when Button1Click leaves
  // stage 0, so the bars may pass through a forbidden pair on the way to a valid one.
  auto makeDegreeBar = [this](const char* name, int top) {
    auto* bar = new ScrollBar(this);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(336, top, 65, 17);
    bar->SetMin(0);
    bar->SetMax(kDivisionMaxDegree);
    bar->SetPosition(0);
    bar->ValueAt = [](int position) { return double(position); };  // the degree itself
    bar->Unit = [] { return QString(); };
    return bar;
  };
  ScrollBar1 = makeDegreeBar("ScrollBar1", 24);
  ScrollBar2 = makeDegreeBar("ScrollBar2", 56);
  ScrollBar1->OnScroll = [this](TScrollCode code, int pos) { ScrollBar1Scroll(code, pos); };
  ScrollBar2->OnScroll = [this](TScrollCode code, int pos) { ScrollBar2Scroll(code, pos); };

  // The number goes only into the object name. A field starts as "0", so one the user leaves
  // untouched is read as a zero coefficient.
  auto makeField = [this](int number, int left, int top) {
    auto* edit = new EntryField(KeyFilter::SignedDecimal, DivisionCoefficientRule(), this);
    edit->setObjectName(QStringLiteral("Edit%1").arg(number));
    edit->setGeometry(left, top, 41, 21);
    edit->setText(QStringLiteral("0"));
    edit->hide();
    return edit;
  };
  // Slot i stands at kFieldLeft[i] and so belongs to the power 5 - i: slot 0 is z^5 at x = 424,
  // slot 5 is z^0 at x = 824. Going by powers is the job of NumeratorField and DenominatorField.
  for (int i = 0; i < 6; ++i) numerator_[i] = makeField(6 + i, kFieldLeft[i], kNumeratorTop);
  for (int i = 0; i < 6; ++i) denominator_[i] = makeField(17 + i, kFieldLeft[i], kDenominatorTop);
  // Second names for the same twelve objects; nothing new is created here.
  Edit6 = numerator_[0];
  Edit7 = numerator_[1];
  Edit8 = numerator_[2];
  Edit9 = numerator_[3];
  Edit10 = numerator_[4];
  Edit11 = numerator_[5];
  Edit17 = denominator_[0];
  Edit18 = denominator_[1];
  Edit19 = denominator_[2];
  Edit20 = denominator_[3];
  Edit21 = denominator_[4];
  Edit22 = denominator_[5];

  auto makeButton = [this](const char* name, const char* caption, int left) {
    auto* button = new QPushButton(this);
    SetText(button, caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 504, 89, 41);
    button->setAutoDefault(false);
    return button;
  };
  Button1 = makeButton("Button1", QT_TR_NOOP("Potvrdit"), 48);
  Button2 = makeButton("Button2", QT_TR_NOOP("Zpět"), 752);
  MarkLeavingControl(Button2);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  Graf1 = new TGraf(this);
  Graf1->setObjectName(QStringLiteral("Graf1"));
  Graf1->setGeometry(424, 192, 455, 281);
  Graf1->NastavDecimalX(true);
  Graf1->NastavZeroPoints(true);
  Graf1->NastavCarovyGraf(true);
  Graf1->NastavBarvuPozadi(cl3DLight);
  Graf1->NastavBarvuCary1(clRed);
  Graf1->NastavBarvuCary2(clBlue);
  Graf1->NastavBarvuCary3(clYellow);
  Graf1->NastavPopisX(QStringLiteral("k"));
  Graf1->NastavPopisY(QStringLiteral("g(k)"));
  // The right end of the axis is the abscissa of the index there, about 10.
  Graf1->NastavMeritkoX(ImpulseMeritkoX(graf::SnapWidth(Graf1->width())));
  Graf1->NastavTypOs(1);
  Graf1->Units = ImpulseChartUnits(nullptr);

  ScrollBar3 = new ScrollBar(this);
  ScrollBar3->setObjectName(QStringLiteral("ScrollBar3"));
  ScrollBar3->setGeometry(552, 512, 81, 17);
  ScrollBar3->SetMin(0);
  ScrollBar3->SetMax(kDivisionTerms - 1);
  ScrollBar3->SetPosition(0);
  ScrollBar3->hide();
  ScrollBar3->OnScroll = [this](TScrollCode code, int pos) { ScrollBar3Scroll(code, pos); };
  // The position is the last plotted index t, but the value given out is a count: position 3 plots
  // g(0)..g(3) and reads as 4.
  ScrollBar3->ValueAt = [](int position) { return double(PlottedTermCount(position)); };
  ScrollBar3->Unit = [] { return QString(); };

  // The pause before each division step runs from the event loop, so the
  // window never freezes; "Zpět" or closing stops it.
  StepTimer = new QTimer(this);
  // One division step runs per timeout. The timer repeats by itself until DivisionStep, StepBack
  // or BackToCoefficients stops it.
  StepTimer->setInterval(1);
  StepTimer->setTimerType(Qt::PreciseTimer);
  connect(StepTimer, &QTimer::timeout, this, [this] { DivisionStep(); });
}

// Overwrites one number without a full repaint: a black rectangle covers the old digits, then the
// new ones are written at its top left corner. clearRight and clearBottom are coordinates, not a
// width and height. The font is not set here, so the digits take the one the last paint left.
void TForm3::DrawNumber(int x, int y, int value, int clearRight, int clearBottom) {
  Canvas* c = GetCanvas();
  c->Brush.Color = clBlack;
  c->Pen.Color = clBlack;
  c->Rectangle(x, y, clearRight, clearBottom);
  c->TextOut(x, y, Str(IntToStr(value)));
  FormSurface()->update();
}

void TForm3::ScrollBar1Scroll(TScrollCode, int) {
  // The bar moves after this handler; the end-of-scroll event brings the final degree.
  NumeratorDegree = ScrollBar1->Position();
  DrawNumber(445, 30, NumeratorDegree, 480, 50);
  // A new choice takes the refusal of the old one away.
  if (DegreeErrorShown) {
    // Cleared before Repaint, because FormPaint draws the red refusal for as long as this flag is
    // set.
    DegreeErrorShown = false;
    Repaint();
  }
}

void TForm3::ScrollBar2Scroll(TScrollCode, int) {
  DenominatorDegree = ScrollBar2->Position();
  // Where the paint puts m, so that a repaint shows the same picture; the
  // cell starts there too, since the "=" of "m=" reaches x = 445.
  DrawNumber(kDenominatorDegreeX, 60, DenominatorDegree, 480, 80);
  if (DegreeErrorShown) {
    DegreeErrorShown = false;
    Repaint();
  }
}

void TForm3::ScrollBar3Scroll(TScrollCode, int) {
  // Despite its name this holds the last index t, one less than the number of terms: at position 0
  // it is 0 and the prompt shows 1.
  TermCount = ScrollBar3->Position();
  // The prompt asks for the number of terms.
  DrawNumber(650, 513, PlottedTermCount(TermCount), 680, 540);
  PlotTerms();
}

// Needs a finished division: Impulse() reads the array that holds a step's intermediate product
// until Shift has put the series there.
void TForm3::PlotTerms() {
  // All drawn samples go to 0 first, since a smaller t would otherwise leave the stems of the
  // earlier, larger t standing.
  std::fill(Graf1->Data, Graf1->Data + kDrawnSamples, 0);
  const ImpulsePlot plot = PlotImpulse(Division.Impulse(), TermCount);
  // Stem 3 goes to sample (361·3 + 5) / 10 = 108 and stem 10 to 361, within the 421 drawn samples.
  // PlotImpulse clamps its own t but this loop uses TermCount as it is, so TermCount must stay in
  // 0..10, the range of ScrollBar3.
  for (int k = 0; k <= TermCount; ++k) Graf1->Data[ImpulseStemIndex(k)] = plot.Stems[k];
  // Units, top value and full scale have to come from the same plot as the samples: those are
  // whole numbers of plot.SampleUnit, and that unit can change with every t.
  Graf1->Units = ImpulseChartUnits(&plot);
  Graf1->NastavMeritkoY(plot.MeritkoY);
  Graf1->NastavYMaxChange(plot.YMaxChange);
  Graf1->ShowLine1 = true;
  Graf1->Repaint();
}

// Resets both the degrees and the bars, because painting and the division read the degrees while
// the next scroll reads the bars.
void TForm3::ResetDegrees() {
  NumeratorDegree = 0;
  DenominatorDegree = 0;
  ScrollBar1->SetPosition(0);
  ScrollBar2->SetPosition(0);
  ScrollBar1->show();
  ScrollBar2->show();
}

void TForm3::ClearChart() {
  std::fill(Graf1->Data, Graf1->Data + kDrawnSamples, 0);
  Graf1->Units = ImpulseChartUnits(nullptr);
  Graf1->NastavMeritkoY(0.0f);
  Graf1->NastavYMaxChange(0);
  Graf1->Repaint();
}

// Goes one stage forward, or stays where it is with a refusal. With n = 2 and m = 1 both degrees
// return to 0, the red text appears and Stage remains 0. In stage 2 a call does nothing.
void TForm3::Button1Click() {
  if (Stage == 0) {
    if (DenominatorDegree < NumeratorDegree) {
      ResetDegrees();
      DegreeErrorShown = true;
      Repaint();
      return;
    }
    DegreeErrorShown = false;
    ScrollBar1->hide();
    ScrollBar2->hide();
    for (int i = 0; i <= NumeratorDegree; ++i) NumeratorField(i)->show();
    for (int j = 0; j <= DenominatorDegree; ++j) DenominatorField(j)->show();
    // Covers all twelve fields, not just the visible ones. A completed ReadCoefficients disables
    // all of them, while StepBack enables only those up to the old degrees; after a run with n =
    // 1, a new choice of n = 3 would otherwise show z^2 and z^3 locked.
    for (int i = 0; i <= kDivisionMaxDegree; ++i) {
      NumeratorField(i)->setEnabled(true);
      DenominatorField(i)->setEnabled(true);
    }
    Stage = 1;
    Repaint();
  } else if (Stage == 1) {
    // The field the click left has just said what is wrong.
    if (EntryField::WarnedInThisAction()) return;
    // Set before the fields are read. If ReadCoefficients refuses, BackToCoefficients has already
    // put Stage back to 1 and shown the button again, so the plain return below is enough.
    Stage = 2;
    // The focus leaves the button before it hides, so that no field gets it
    // (and an exit check) by chance.
    Button2->setFocus(Qt::OtherFocusReason);
    Button1->hide();
    if (!ReadCoefficients()) return;
    Repaint();
    StartDivision();
  }
}

// Copies the visible fields into Division and locks them; false means the refusal has been shown
// and the window is back in stage 1. Rows are read from z^0 upwards and reading stops at the first
// bad field, so the user gets one message at a time.
bool TForm3::ReadCoefficients() {
  auto refuse = [this](const QString& problem, EntryField* edit) {
    BackToCoefficients(InputWarningCaption(), BoxIcon::Warning,
                       problem + QLatin1Char('\n') + tr("Výpočet nebyl proveden.") +
                           QLatin1Char('\n') + tr(kRetry),
                       edit);
    return false;
  };
  auto readRow = [this, &refuse](bool numerator, int degree) {
    for (int i = 0; i <= degree; ++i) {
      EntryField* edit = numerator ? NumeratorField(i) : DenominatorField(i);
      const QString text = edit->text();
      const QString quoted = QuotedInput(text);
      QString problem;
      switch (edit->Judge(text)) {
        // An empty field that passes the judgement counts as 0; the substitution keeps the empty
        // text away from StrToFloat.
        case EntryField::Verdict::Passes:
          (numerator ? Division.Numerator : Division.Denominator)[i] =
              static_cast<float>(StrToFloat(text.isEmpty() ? "0" : text.toStdString()));
          break;
        case EntryField::Verdict::NotNumber:
          // The typed text is inserted last, so a percent marker inside it is not taken for a
          // placeholder and replaced.
          problem = numerator ? tr("Koeficient u z^%1 v čitateli není číslo (zadáno „%2“).")
                                    .arg(i)
                                    .arg(quoted)
                              : tr("Koeficient u z^%1 ve jmenovateli není číslo (zadáno „%2“).")
                                    .arg(i)
                                    .arg(quoted);
          break;
        case EntryField::Verdict::TooLarge:
          problem = numerator ? tr("Koeficient u z^%1 v čitateli: „%2“ je příliš velké číslo.")
                                    .arg(i)
                                    .arg(quoted)
                              : tr("Koeficient u z^%1 ve jmenovateli: „%2“ je příliš velké "
                                   "číslo.")
                                    .arg(i)
                                    .arg(quoted);
          break;
        case EntryField::Verdict::OutOfLimits:
          problem = numerator ? tr("Koeficient u z^%1 v čitateli leží mimo povolený rozsah "
                                   "−1000 < a < 1000 (zadáno „%2“).")
                                    .arg(i)
                                    .arg(quoted)
                              : tr("Koeficient u z^%1 ve jmenovateli leží mimo povolený rozsah "
                                   "−1000 < b < 1000 (zadáno „%2“).")
                                    .arg(i)
                                    .arg(quoted);
          break;
      }
      if (!problem.isEmpty()) return refuse(problem, edit);
      // Locks each accepted field at once. If a later one is refused, BackToCoefficients unlocks
      // the whole visible range again.
      edit->setEnabled(false);
    }
    return true;
  };
  // The numerator goes first, and when it is refused the || skips the denominator, which prevents
  // a second message.
  if (!readRow(true, NumeratorDegree) || !readRow(false, DenominatorDegree)) return false;
  // A zero denominator is the division's own refusal; otherwise the chosen
  // degrees stand only with nonzero leading coefficients.
  const bool denominatorZero =
      std::all_of(Division.Denominator.begin(), Division.Denominator.begin() + DenominatorDegree + 1,
                  [](float b) { return b == 0.0f; });
  // The comparison is made on the stored float, so an entry too small for single precision has
  // already become 0 and is refused like a typed zero. In the text %1 occurs twice and one arg
  // call fills both places.
  if (!denominatorZero && Division.Numerator[NumeratorDegree] == 0.0f)
    return refuse(tr("Koeficient u z^%1 v čitateli je nulový, a čitatel by tak neměl zvolený "
                     "stupeň n = %1. Zadejte nenulový koeficient, nebo zvolte nižší stupeň "
                     "(tlačítkem „%2“).")
                      .arg(NumeratorDegree)
                      .arg(Button2->text()),
                  NumeratorField(NumeratorDegree));
  if (!denominatorZero && Division.Denominator[DenominatorDegree] == 0.0f)
    return refuse(tr("Koeficient u z^%1 ve jmenovateli je nulový, a jmenovatel by tak neměl "
                     "zvolený stupeň m = %1. Zadejte nenulový koeficient, nebo zvolte nižší "
                     "stupeň (tlačítkem „%2“).")
                      .arg(DenominatorDegree)
                      .arg(Button2->text()),
                  DenominatorField(DenominatorDegree));
  for (int i = 0; i <= kDivisionMaxDegree; ++i) {
    NumeratorField(i)->setEnabled(false);
    DenominatorField(i)->setEnabled(false);
  }
  return true;
}

// Begin checks the coefficients before any step. On a refusal the timer is never started, which is
// also what lets FinishDivision return at once.
void TForm3::StartDivision() {
  const DivisionStatus status = Division.Begin(NumeratorDegree, DenominatorDegree);
  if (status != DivisionStatus::Ok) {
    FailDivision(status);
    return;
  }
  nextStep_ = 0;
  StepTimer->start();
}

// Computes one quotient term. The counter goes up as the term is computed, so after the eleventh
// call, for r = 10, it equals kDivisionTerms and the closing part runs once.
void TForm3::DivisionStep() {
  const DivisionStatus status = Division.Step(nextStep_++);
  if (status != DivisionStatus::Ok) {
    // Stopped before the failure is reported, so that no further tick steps the failed division
    // while the message is up.
    StepTimer->stop();
    FailDivision(status);
    return;
  }
  if (nextStep_ < kDivisionTerms) return;
  StepTimer->stop();
  // The shift is q - p. For (2z + 1) / (z² - 0.4z + 0.3) it is 2 - 1 = 1: the quotient terms 2,
  // 1.8, ... become g(1), g(2), ... and g(0) is 0.
  Division.Shift(Division.SeriesShift());
  ResultPending = true;
  // From here on FormPaint may print the series; it is set only after the shift, when Impulse()
  // holds g(0)..g(10).
  ResultShown = true;
  ScrollBar3->show();
  ScrollBar3->setFocus(Qt::OtherFocusReason);
  // The bar stands at t: its picture is there at once.
  PlotTerms();
  Repaint();
}

// Runs the remaining steps at once, for callers that need the result immediately. The loop ends
// because DivisionStep stops the timer both on the last term and on a failure; with no division
// running it does nothing.
void TForm3::FinishDivision() {
  while (StepTimer->isActive()) DivisionStep();
}

// Turns a status into a message and goes back to the coefficients. The text is built first because
// BackToCoefficients clears Division, and with it the effective degrees quoted here.
void TForm3::FailDivision(DivisionStatus status) {
  QString text;
  switch (status) {
    case DivisionStatus::ZeroDenominator:
      text = tr("Všechny koeficienty jmenovatele jsou nulové. Nulovým polynomem nelze dělit.");
      break;
    case DivisionStatus::NotProper:
      text = tr("Nejvyšší nenulový koeficient čitatele patří k z^%1, jmenovatele však jen k "
                 "z^%2. Čitatel tak má vyšší stupeň než jmenovatel a přenos nelze rozvinout "
                 "v řadu v mocninách z^-1.")
                 .arg(Division.EffectiveNumeratorDegree())
                 .arg(Division.EffectiveDenominatorDegree());
      break;
    case DivisionStatus::Overflow:
      text = tr("Členy řady rostou tak rychle, že přesáhly rozsah čísel, s nimiž program počítá. "
                "Výsledek nelze zobrazit.");
      break;
    case DivisionStatus::Ok:
      return;
  }
  // Each refusal comes from the denominator: zero, a zero leading
  // coefficient, or one so small that the terms outgrow the float range.
  BackToCoefficients(tr("Chyba výpočtu"), BoxIcon::Error, text + QLatin1Char('\n') + tr(kRetry),
                     DenominatorField(DenominatorDegree));
}

// Returns from stage 2 to stage 1 with the typed texts kept. The state is restored and repainted
// before the message, so the window behind it already shows the coefficients for correction.
void TForm3::BackToCoefficients(const QString& caption, BoxIcon icon, const QString& text,
                                EntryField* field) {
  StepTimer->stop();
  Stage = 1;
  ResultPending = false;
  ResultShown = false;
  // Coefficients above the chosen degrees must be 0, since Begin looks for the highest nonzero
  // denominator coefficient in the whole array: a b(3) left from an earlier m = 3 would be taken
  // as the leading one for m = 2. ReadCoefficients writes only up to the degrees, so going back
  // has to clear the rest.
  Division.Clear();
  for (int i = 0; i <= NumeratorDegree; ++i) NumeratorField(i)->setEnabled(true);
  for (int j = 0; j <= DenominatorDegree; ++j) DenominatorField(j)->setEnabled(true);
  Button1->show();
  Repaint();
  Messages().Show(this, icon, caption, text);
  // Comes after the message and after the fields were enabled, as Qt gives no focus to a disabled
  // widget.
  field->setFocus(Qt::OtherFocusReason);
  field->selectAll();
}

// Goes back one stage and returns true only when the window was already in stage 0. Button2Click
// then closes it, and ReadSetup repeats the call until then: from stage 2 that takes three calls.
bool TForm3::StepBack() {
  Button1->show();
  const int stage = Stage;
  switch (stage) {
    case 0:
      ResetDegrees();
      DegreeErrorShown = false;
      Stage = 0;
      break;
    case 1:
      // These loops need the old degrees, so ResetDegrees has to come after them.
      for (int i = 0; i <= NumeratorDegree; ++i) NumeratorField(i)->setText(QStringLiteral("0"));
      for (int j = 0; j <= DenominatorDegree; ++j)
        DenominatorField(j)->setText(QStringLiteral("0"));
      for (int i = 0; i <= kDivisionMaxDegree; ++i) {
        NumeratorField(i)->hide();
        DenominatorField(i)->hide();
      }
      Division.Clear();
      ClearChart();
      ResetDegrees();
      Stage = 0;
      break;
    default:
      // The division may still be running here; the timer must stop before Division is cleared, or
      // the next tick would step an emptied division.
      StepTimer->stop();
      ResultPending = false;
      ResultShown = false;
      ScrollBar3->hide();
      for (int i = 0; i <= NumeratorDegree; ++i) NumeratorField(i)->setEnabled(true);
      for (int j = 0; j <= DenominatorDegree; ++j) DenominatorField(j)->setEnabled(true);
      Division.Clear();
      ScrollBar3->SetPosition(0);
      // Set together with the bar, so that the next result starts with g(0) alone.
      TermCount = 0;
      ClearChart();
      Stage = 1;
      break;
  }
  Repaint();
  return stage == 0;
}

namespace {
QString NumeratorKey(int i) { return QStringLiteral("a%1").arg(i); }
QString DenominatorKey(int i) { return QStringLiteral("b%1").arg(i); }
}  // namespace

// Stores inputs, never the series: stage 2 adds only the bar position t, and the terms are
// computed again on reading. The keys must match those ReadSetup asks for.
void TForm3::WriteSetup(SetupWriter& out) const {
  out.Set(QStringLiteral("stage"), Stage);
  out.Set(QStringLiteral("n"), NumeratorDegree);
  out.Set(QStringLiteral("m"), DenominatorDegree);
  if (Stage == 0) {
    out.Set(QStringLiteral("degree_error"), DegreeErrorShown);
    return;
  }
  for (int i = NumeratorDegree; i >= 0; --i) out.SetField(NumeratorKey(i), NumeratorField(i));
  for (int j = DenominatorDegree; j >= 0; --j) out.SetField(DenominatorKey(j), DenominatorField(j));
  if (Stage == 2) out.SetBar(QStringLiteral("t"), ScrollBar3, 1);
}

// Works in two phases. Everything is read and checked first without changing the window; the
// returned function then applies it. A refused set-up gives an empty function and leaves the
// window as it was.
std::function<void()> TForm3::ReadSetup(const QString&, SetupReader& in) {
  const int stage = in.Whole(QStringLiteral("stage"), 0, 2);
  const int n = in.BarPosition(QStringLiteral("n"), ScrollBar1, 1);
  const int m = in.BarPosition(QStringLiteral("m"), ScrollBar2, 1);
  bool degreeError = false;
  std::array<QString, 6> numerator, denominator;
  int terms = 0;
  if (stage == 0) {
    degreeError = in.Flag(QStringLiteral("degree_error"));
    // The refusal puts both bars back to 0.
    if (in.Ok() && degreeError && (n != 0 || m != 0))
      in.Refuse(tr("Klíč „degree_error“: po odmítnutých stupních stojí n i m na 0."));
  } else {
    if (in.Ok() && n > m) in.Refuse(tr("Klíče „n“ a „m“: stupeň čitatele n nesmí být větší než stupeň jmenovatele m."));
    for (int i = n; i >= 0; --i) numerator[i] = in.FieldText(NumeratorKey(i), NumeratorField(i));
    for (int j = m; j >= 0; --j) denominator[j] = in.FieldText(DenominatorKey(j), DenominatorField(j));
  }
  if (stage == 2) {
    terms = in.BarPosition(QStringLiteral("t"), ScrollBar3, 1);
    // The result must be one the division gives, not a refusal.
    PolynomialDivision trial;
    // Ok() in the loop condition keeps texts of a refused set-up from reaching StrToFloat.
    for (int i = 0; in.Ok() && i <= n; ++i) trial.Numerator[i] = static_cast<float>(StrToFloat(numerator[i].toStdString()));
    for (int j = 0; in.Ok() && j <= m; ++j) trial.Denominator[j] = static_cast<float>(StrToFloat(denominator[j].toStdString()));
    // Ok() is tested first, then the leading coefficients as in ReadCoefficients, then a complete
    // trial division. Divide takes the same steps as the timer, so coefficients accepted here also
    // give a result in the window.
    if (in.Ok() && (trial.Numerator[n] == 0.0f || trial.Denominator[m] == 0.0f || trial.Divide(n, m) != DivisionStatus::Ok))
      in.Refuse(tr("Klíč „stage“: z těchto koeficientů řadu nelze spočítat (nejvyšší koeficienty musí být nenulové); "
                   "uložte stage 1."));
  }
  if (!in.Ok()) return {};
  // Captures by value, because the local variables are gone by the time the function is called.
  return [this, stage, n, m, degreeError, numerator, denominator, terms] {
    // Closing steps back only once: a set-up starts from the degrees at 0.
    while (!StepBack()) {
    }
    if (degreeError) {
      // The refusal as the student gets it: a numerator above the denominator.
      ScrollBar1->DragTo(1);
      ScrollBar2->DragTo(0);
      Button1Click();
      return;
    }
    // Moves the bars as a user would, so that the scroll handlers set the degrees which
    // Button1Click then checks.
    ScrollBar1->DragTo(n);
    ScrollBar2->DragTo(m);
    if (stage == 0) return;
    Button1Click();
    for (int i = n; i >= 0; --i) SetFieldText(NumeratorField(i), numerator[i]);
    for (int j = m; j >= 0; --j) SetFieldText(DenominatorField(j), denominator[j]);
    if (stage == 1) return;
    Button1Click();
    // The click only started the timer; the series has to be complete before the bar below plots
    // its terms.
    FinishDivision();
    ScrollBar3->DragTo(terms);
  };
}

void TForm3::Button2Click() {
  if (StepBack()) Close();
}

// Closing during a division takes the stage 2 branch of StepBack, which stops the timer. Since it
// is a single step, closing from a result leaves stage 1 with the coefficients still in their
// fields.
void TForm3::FormClose() {
  StepBack();
}

// Sets colour and size afresh on each paint, because the parts it calls change them. Stage 0
// shares no text with the later stages and returns early.
void TForm3::FormPaint() {
  Canvas* c = GetCanvas();
  c->Font.Color = clYellow;
  c->Font.SetSize(8);
  if (Stage == 0) {
    PaintDegreeTexts();
    if (DegreeErrorShown) PaintDegreeError();
    return;
  }
  PaintPolynomialTexts();
  if (ResultShown) PaintResult();
  ResultPending = false;
}

void TForm3::PaintDegreeError() {
  Canvas* c = GetCanvas();
  c->Font.Color = clRed;
  c->Font.SetSize(13);
  c->TextOut(125, 120, tr(kDegreeError));
  // Puts back the font FormPaint chose, since DrawNumber writes later digits without setting one.
  c->Font.Color = clYellow;
  c->Font.SetSize(8);
}

void TForm3::PaintDegreeTexts() {
  Canvas* c = GetCanvas();
  // Set here and never set back: every text of the window is bold.
  c->Font.Bold = true;
  c->TextOut(550, 30, tr("Pozn.: Maximální stupeň polynomů je 5,"));
  c->TextOut(586, 50, tr("přičemž musí platit n ≤ m."));
  const QString numerator = tr("Zadej stupeň čitatele operátorového přenosu");
  const QString denominator = tr("Zadej stupeň jmenovatele operátorového přenosu");
  c->TextOut(20, 30, numerator);
  c->TextOut(20, 60, denominator);
  // "n:" and "m:" one under the other, a space after the longer prompt.
  const int letters =
      20 + std::max(c->TextWidth(numerator), c->TextWidth(denominator)) + c->TextWidth(QStringLiteral(" "));
  // The column follows from the measured width of the longer prompt, so a translation of another
  // length still has its letter right after it.
  c->TextOut(letters, 30, QStringLiteral("n:"));
  c->TextOut(letters, 60, QStringLiteral("m:"));
  c->TextOut(430, 30, QStringLiteral("n="));
  c->TextOut(430, 60, QStringLiteral("m="));
  // The same corner as the cell ScrollBar1Scroll overwrites, so the digit does not jump between a
  // scroll and a repaint.
  c->TextOut(445, 30, Str(IntToStr(NumeratorDegree)));
  c->TextOut(kDenominatorDegreeX, 60, Str(IntToStr(DenominatorDegree)));
}

void TForm3::PaintPolynomialTexts() {
  Canvas* c = GetCanvas();
  const int w = FormSurface()->ClientWidth();
  c->Pen.Color = clYellow;
  c->Pen.Width = 2;
  // The fraction line is as long as the denominator, the longer row because n ≤ m. With a client
  // width of 908 and m = 2 it runs from x = 897 to 657, just left of the z^2 field at 664.
  c->MoveTo(w - 11, 148);
  c->LineTo(w - 91 - 80 * DenominatorDegree, 148);
  if (Stage == 1) c->TextOut(350, 80, tr("Zadej hodnoty jednotlivých koeficientů:"));
  auto powers = [c](int degree, int y) {
    for (int i = 0; i <= degree; ++i) {
      // The field of z^i ends at 824 - 80·i + 41, so its power starts 3 pixels further right. The
      // "+" is left out for z^0, the last term of the row.
      c->TextOut(868 - 80 * i, y, QStringLiteral("z^"));
      c->TextOut(883 - 80 * i, y, Str(IntToStr(i)));
      if (i >= 1) c->TextOut(897 - 80 * i, y, QStringLiteral("+"));
    }
  };
  powers(NumeratorDegree, 115);
  powers(DenominatorDegree, 165);
}

// Called only while ResultShown is set, since before the shift Impulse() does not hold the series.
void TForm3::PaintResult() {
  Canvas* c = GetCanvas();
  c->Font.SetSize(10);
  c->TextOut(10, 160, tr("Výsledná řada F(z) ="));
  c->Font.SetSize(8);
  c->TextOut(190, 513, tr("Zadej počet vykreslovaných složek impulsní charakteristiky:"));
  c->TextOut(650, 513, Str(IntToStr(PlottedTermCount(TermCount))));
  const DivisionArray& g = Division.Impulse();
  // Prints all eleven terms whatever t is; the bar limits the chart, not this list.
  for (int k = 0; k < kDivisionTerms; ++k) {
    const QString number = Str(SeriesTermNumber(g, k));
    // A term keeps its own sign after the "+" of the row above, so a negative one follows as "+"
    // and then "-". The last row ends in "+..." because the series goes on beyond g(10).
    const QString term = number + QStringLiteral("z^-") + Str(IntToStr(k)) +
                         (k < kDivisionTerms - 1 ? QStringLiteral("+") : QStringLiteral("+..."));
    // Rows form a staircase, 10 pixels right and 25 down per term: g(0) stands at (30, 200) and
    // g(10) at (130, 450), above the prompt at y = 513.
    c->TextOut(30 + 10 * k, 200 + 25 * k, term);
  }
}

}  // namespace orvel
