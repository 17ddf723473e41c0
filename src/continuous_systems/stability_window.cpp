#include "stability_window.h"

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

constexpr int kEditLeft[11] = {88, 168, 240, 312, 384, 456, 528, 600, 672, 744, 816};

// The listing: column of the power k at 800 - 70 k, the bottom row at 490,
// and the highest row no higher than 210, just below the column heads.
constexpr int kColumnStep = 70;
constexpr int kBottomRow = 490;
constexpr int kTopRow = 210;
constexpr int kRowStep = 40;
// Room a number has before the next column (the power 0 has the window's edge).
constexpr int kColumnGap = 8;
constexpr int kClientWidth = 900;

int ColumnX(int k) {
  return 800 - kColumnStep * k;
}

int ColumnRoom(int k) {
  return (k == 0 ? kClientWidth - ColumnX(0) : kColumnStep) - kColumnGap;
}

// A listed value as the listing formats it: two decimals, more where a stored
// nonzero value would read 0.00; fewer significant digits only when that does
// not fit its column (long exponent forms).
QString FittedNumber(Canvas& c, float v, int room) {
  const int decimals = graf::LabelDecimals(v, 2);
  QString text = Str(PlainNumberText(v, 6, decimals));
  // Fewer digits while they still stand before the point (no zeros made up).
  for (int precision = 5; precision >= 2 && c.TextWidth(text) > room; --precision)
    if (std::fabs(v) < std::pow(10.0, precision)) text = Str(FloatToStrF(v, precision, decimals));
  // A number too long to print plainly: its power of ten, the mantissa ever shorter.
  for (int precision = 6; precision >= 1 && c.TextWidth(text) > room; --precision)
    text = Str(ShownNumber(v, precision, decimals, 0));
  return text;
}

}  // namespace

TForm11::TForm11(QWidget* parent)
    : ExerciseWindow(QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Routh-Schurovo algebraické kritérium stability"), {908, 634},
                     parent) {
  SetPlacement(Placement::Centred);
  SetColor(clBlack);
  // The canvas brush starts with the window colour: every text stands on black.
  GetCanvas()->Brush.Color = clBlack;

  ScrollBar1 = new ScrollBar(this);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setGeometry(392, 40, 81, 17);
  ScrollBar1->SetMin(0);
  ScrollBar1->SetMax(kStabilityMaxDegree);
  ScrollBar1->SetPosition(0);
  ScrollBar1->OnScroll = [this](TScrollCode code, int pos) { ScrollBar1Scroll(code, pos); };
  // The position is the degree n, a pure number.
  ScrollBar1->ValueAt = [](int position) { return double(position); };
  ScrollBar1->Unit = [] { return QString(); };

  TFont editFont;
  editFont.Height = -13;
  for (int i = 0; i < 11; ++i) {
    auto* edit = new EntryField(KeyFilter::SignedDecimal, CoefficientRule(), this);
    edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    edit->setGeometry(kEditLeft[i], 104, 41, 24);
    edit->setFont(ToQFont(editFont));
    edit->setText(QStringLiteral("0"));
    edit->hide();
    edits_[i] = edit;
  }
  Edit1 = edits_[0];
  Edit2 = edits_[1];
  Edit3 = edits_[2];
  Edit4 = edits_[3];
  Edit5 = edits_[4];
  Edit6 = edits_[5];
  Edit7 = edits_[6];
  Edit8 = edits_[7];
  Edit9 = edits_[8];
  Edit10 = edits_[9];
  Edit11 = edits_[10];

  Button1 = new QPushButton(this);
  SetText(Button1, QT_TR_NOOP("Potvrdit"));
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(32, 520, 97, 41);
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  Button2 = new QPushButton(this);
  SetText(Button2, QT_TR_NOOP("Zpět"));
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(768, 520, 97, 41);
  Button2->setAutoDefault(false);
  MarkLeavingControl(Button2);
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm11::SetUpForMode(int mode) {
  Mode = mode;
  SetCaption(Mode == 2
                 ? QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Test stability diskrétních systémů – Juryho test")
                 : QT_TRANSLATE_NOOP("orvel::ExerciseWindow",
                                     "Test stability spojitých systémů – Routh-Schurovo kritérium"));
}

QString TForm11::PowerPrefix() const {
  return Mode == 2 ? QStringLiteral("z^") : QStringLiteral("p^");
}

void TForm11::SetFieldsEnabled(bool enabled) {
  for (int k = 0; k <= FDegree; ++k) FieldOfPower(k)->setEnabled(enabled);
}

void TForm11::ResetFields() {
  for (int k = 0; k <= FDegree; ++k) FieldOfPower(k)->setText(QStringLiteral("0"));
  for (EntryField* edit : edits_) edit->hide();
}

void TForm11::ScrollBar1Scroll(TScrollCode, int) {
  Canvas* c = GetCanvas();
  c->Brush.Color = clBlack;
  c->Rectangle(485, 40, 585, 60);
  // The bar moves after this handler; the end-of-scroll event brings the final degree.
  FDegree = ScrollBar1->Position();
  // In the size the paint draws the degree with, so that a repaint changes
  // nothing; then back to the size the paint leaves.
  c->Font.SetSize(10);
  c->TextOut(485, 40, Str(IntToStr(FDegree)));
  c->Font.SetSize(8);
  FormSurface()->update();
}

bool TForm11::ReadCoefficients() {
  StabilityCoefficients read{};
  for (int k = FDegree; k >= 0; --k) {
    EntryField* edit = FieldOfPower(k);
    const QString text = edit->text();
    const QString power = PowerPrefix() + QString::number(k);
    const QString quoted = QuotedInput(text);
    QString problem;
    switch (edit->Judge(text)) {
      case EntryField::Verdict::Passes:
        read[k] = static_cast<float>(StrToFloat(text.isEmpty() ? "0" : text.toStdString()));
        break;
      case EntryField::Verdict::NotNumber:
        problem = tr("Koeficient u mocniny %1 není číslo (zadáno „%2“).").arg(power, quoted);
        break;
      case EntryField::Verdict::TooLarge:
        problem = tr("Koeficient u mocniny %1: „%2“ je příliš velké číslo.").arg(power, quoted);
        break;
      case EntryField::Verdict::OutOfLimits:
        problem = tr("Koeficient u mocniny %1 má hodnotu %2, která leží mimo povolený "
                     "rozsah −1000 < a < 1000.")
                      .arg(power, quoted);
        break;
    }
    if (!problem.isEmpty()) {
      Messages().Show(this, BoxIcon::Warning, InputWarningCaption(),
                      problem + QLatin1Char('\n') + tr("Opravte jej a stiskněte znovu „Potvrdit“."));
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
      return false;
    }
  }
  FCoefficients = read;
  return true;
}

void TForm11::Button1Click() {
  if (Stage == 0) {
    ScrollBar1->hide();
    for (int k = 0; k <= FDegree; ++k) FieldOfPower(k)->show();
    FieldOfPower(FDegree)->setFocus(Qt::OtherFocusReason);
  } else if (Stage == 1) {
    // The field the click left has just said what is wrong.
    if (EntryField::WarnedInThisAction()) return;
    // Nothing is evaluated until every coefficient is a number within its
    // limits; the student corrects the field and confirms again.
    if (!ReadCoefficients()) return;
    Button1->hide();
    SetFieldsEnabled(false);
    FRows = {};
    FUnstable = false;
    FStable = false;
    const StabilityResult result =
        Mode == 2 ? JuryTest(FCoefficients, FDegree) : RouthSchurTest(FCoefficients, FDegree);
    FRows = result.Rows;
    FStable = result.Stable;
    FUnstable = !result.Stable;
  } else {
    return;
  }
  ++Stage;
  Repaint();
}

void TForm11::Button2Click() {
  switch (Stage) {
    case 0:
      FDegree = 0;
      ScrollBar1->SetPosition(0);
      Close();
      return;
    case 1:
      ScrollBar1->show();
      ResetFields();
      Stage = 0;
      break;
    default:
      FUnstable = false;
      FStable = false;
      Button1->show();
      SetFieldsEnabled(true);
      Stage = 1;
      break;
  }
  Repaint();
}

namespace {
QString CoefficientKey(int k) { return QStringLiteral("a%1").arg(k); }
}  // namespace

QString TForm11::SetupExercise() const {
  return Mode == 1 ? QStringLiteral("routh-schur") : Mode == 2 ? QStringLiteral("jury") : QString();
}

void TForm11::WriteSetup(SetupWriter& out) const {
  out.Set(QStringLiteral("stage"), Stage);
  out.Set(QStringLiteral("n"), FDegree);
  if (Stage == 0) return;
  for (int k = FDegree; k >= 0; --k) out.SetField(CoefficientKey(k), FieldOfPower(k));
}

std::function<void()> TForm11::ReadSetup(const QString&, SetupReader& in) {
  const int stage = in.Whole(QStringLiteral("stage"), 0, 2);
  const int n = in.BarPosition(QStringLiteral("n"), ScrollBar1, 1);
  std::array<QString, 11> texts;
  if (stage > 0)
    for (int k = n; k >= 0; --k) texts[k] = in.FieldText(CoefficientKey(k), FieldOfPower(k));
  if (!in.Ok()) return {};
  return [this, stage, n, texts] {
    ScrollBar1->DragTo(n);
    if (stage == 0) return;
    Button1Click();
    for (int k = n; k >= 0; --k) SetFieldText(FieldOfPower(k), texts[k]);
    if (stage == 2) Button1Click();
  };
}

void TForm11::FormClose() {
  SetFieldsEnabled(true);
  ResetFields();
  Button1->show();
  ScrollBar1->show();
  ScrollBar1->SetPosition(0);
  FUnstable = false;
  FStable = false;
  FDegree = 0;
  Stage = 0;
  Repaint();
}

void TForm11::FormPaint() {
  Canvas* c = GetCanvas();
  c->Font.Name = QStringLiteral("MS Sans Serif");
  c->Font.Color = clYellow;
  if (Stage == 0) {
    c->Font.SetSize(10);
    c->Font.Bold = true;
    c->TextOut(50, 40, tr("Zadej stupeň charakteristického polynomu n:"));
    c->Font.Bold = false;
    c->TextOut(485, 40, Str(IntToStr(FDegree)));
    c->Font.SetSize(8);
    return;
  }
  PaintPolynomial();
  if (Stage == 2) PaintResult();
}

void TForm11::PaintPolynomial() {
  Canvas* c = GetCanvas();
  const QString v = PowerPrefix();
  c->Font.SetSize(10);
  c->Font.Bold = true;
  const QString heading = tr("Charakteristický polynom a");
  c->TextOut(50, 70, heading);
  // The index stands right after the "a", whatever our face's widths.
  c->TextOut(50 + c->TextWidth(heading), 73, QStringLiteral("n"));
  c->Font.SetSize(8);
  const int prefixWidth = c->TextWidth(v);
  for (int k = 0; k <= FDegree; ++k) {
    // Edit1 stands 8 pixels left of the even spacing of the others.
    const int x = k == 10 ? 130 : 858 - 72 * k;
    c->TextOut(x, 108, v);
    const QString power = Str(IntToStr(k));
    c->TextOut(x + prefixWidth, 108, power);
    // The "+" follows the power's label, and never runs into it.
    if (k >= 1)
      c->TextOut(std::max(879 - 72 * k, x + prefixWidth + c->TextWidth(power)), 108,
                 QStringLiteral("+"));
  }
}

int TForm11::ListingRow(int degree) const {
  // Routh-Schur lists from the degree 2 up, Jury from the degree 0.
  const int fromBottom = Mode == 2 ? degree : degree - 2;
  const int highest = Mode == 2 ? FDegree - 1 : FDegree - 3;
  // Rows 40 apart, closer where ten of them must fit below the heads.
  const double step =
      highest > 0 ? std::min<double>(kRowStep, double(kBottomRow - kTopRow) / highest) : kRowStep;
  return kBottomRow - static_cast<int>(std::lround(step * fromBottom));
}

void TForm11::PaintResult() {
  Canvas* c = GetCanvas();
  const QString v = PowerPrefix();
  c->Font.Bold = true;
  c->Font.SetSize(10);
  if (FUnstable) c->TextOut(100, 550, tr("Zadaný systém NENÍ stabilní"));
  if (FStable) c->TextOut(100, 550, tr("Zadaný systém JE stabilní"));
  c->TextOut(400, 170,
             Mode == 2 ? tr("Výpis lichých řádků")
                       : tr("Výpis redukovaných řádků"));
  c->Font.SetSize(8);
  for (int k = 0; k < kStabilityMaxDegree; ++k) c->TextOut(ColumnX(k), 190, v + Str(IntToStr(k)));
  for (int d = FDegree - 1; d >= 0; --d) {
    const StabilityRow& row = FRows[d];
    if (Mode == 2) {
      for (int k = 0; k <= d; ++k)
        c->TextOut(ColumnX(k), ListingRow(d), FittedNumber(*c, row[k], ColumnRoom(k)));
    } else if (d >= 2) {
      for (int k = 0; k < kStabilityMaxDegree; ++k)
        if (row[k] != 0.0f)
          c->TextOut(ColumnX(k), ListingRow(d), FittedNumber(*c, row[k], ColumnRoom(k)));
    }
  }
}

}  // namespace orvel
