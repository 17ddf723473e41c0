/*
 * Builds the chooser page with its four pulse pictures and headings, and turns a double-click into
 * a stored selection. Each picture's OnDblClick leads through its click handler to Pick, which
 * writes the selection into the shared SamplePulseChoice and then closes the window. The plot
 * window reads that same object when it is next shown, so nothing here calls it directly.
 */
#include "pulse_chooser_window.h"

#include "fonts.h"
#include "surface_accessible.h"

namespace orvel {
namespace {

// The size is taken last, because adjustSize depends on the text, font and style sheet set before
// it.
QLabel* MakeLabel(ExerciseWindow* parent, const char* caption, int x, int y) {
  auto* label = new QLabel(parent);
  parent->SetText(label, caption);
  TFont font;
  font.SetSize(10);
  font.Bold = true;
  label->setFont(ToQFont(font));
  label->setStyleSheet(QStringLiteral("QLabel { color: #ffff00; background: #000000; }"));
  label->move(x, y);
  label->adjustSize();
  return label;
}

}  // namespace

TForm6::TForm6(SamplePulseChoice& choice, QWidget* parent)
    : ExerciseWindow(QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Volba vzorového signálu"), {908, 634}, parent),
      choice_(choice) {
  SetFixedFrame();
  Image1 = new PulsePicture(1, this);
  Image1->setGeometry(24, 32, 433, 185);
  Image2 = new PulsePicture(2, this);
  Image2->setGeometry(475, 32, 401, 185);
  Image3 = new PulsePicture(3, this);
  Image3->setGeometry(24, 256, 401, 233);
  Image4 = new PulsePicture(4, this);
  Image4->setGeometry(475, 256, 401, 233);
  Image1->OnDblClick = [this] { Image1Click(); };
  Image2->OnDblClick = [this] { Image2Click(); };
  Image3->OnDblClick = [this] { Image3Click(); };
  Image4->OnDblClick = [this] { Image4Click(); };
  for (PulsePicture* image : {Image1, Image2, Image3, Image4}) {
    image->Picture = true;
    // The action looks up OnDblClick when it runs, so it ends in the same Pick as the mouse;
    // calling an empty std::function throws, so the handler must stay set.
    MakeChoice(image, [image] { image->OnDblClick(); });
    image->setCursor(Qt::PointingHandCursor);
    SetToolTip(image, QT_TR_NOOP("Dvojklikem vyberete tento signál"));
  }

  Label1 = MakeLabel(this, QT_TR_NOOP("Časový průběh a spektrum obdélníkového pulsu:"), 64, 8);
  Label2 =
      MakeLabel(this, QT_TR_NOOP("Signál s obdélníkovým spektrem a jeho spektrum:"), 464, 8);
  Label3 = MakeLabel(this, QT_TR_NOOP("Časový průběh a spektrum VF signálu:"), 80, 232);
  Label4 = MakeLabel(this, QT_TR_NOOP("Časový průběh Gaussova pulsu a jeho spektrum:"), 504, 232);
  Label5 = MakeLabel(
      this,
      QT_TR_NOOP("Příslušný signál, resp. spektrum, vyber „dvojklikem“ na příslušný obrázek"),
      176, 504);
  // Each heading names the picture under it.
  Label1->setBuddy(Image1);
  Label2->setBuddy(Image2);
  Label3->setBuddy(Image3);
  Label4->setBuddy(Image4);
  RetranslateUi();
}

// The labels are in no layout, so without this they would keep their old width and cut off a
// longer translation.
void TForm6::RetranslateUi() {
  // Each label as wide as its text in the current language.
  for (QLabel* label : {Label1, Label2, Label3, Label4, Label5}) label->adjustSize();
}

void TForm6::Pick(int selection) {
  // The plot window sets up its bars and its copy of the picture when it
  // opens next; the chooser does not know that window's object.
  PickPulse(choice_, selection);
  Close();
}

// The plot window uses the selection as a 1-based picture number, so each constant has to equal
// the number its picture was constructed with.
void TForm6::Image1Click() { Pick(kRectangularPulse); }
void TForm6::Image2Click() { Pick(kRectangularSpectrum); }
void TForm6::Image3Click() { Pick(kHfPulse); }
void TForm6::Image4Click() { Pick(kGaussPulse); }

}  // namespace orvel
