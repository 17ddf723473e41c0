// What a student does with the focus and the entry fields across windows: every
// opening starts at the first control, a refused text never traps, and one
// action shows at most one message.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "app_fixture.h"
#include "division_window.h"
#include "difference_window.h"
#include "entry_field.h"
#include "exercise_windows.h"
#include "main_window.h"
#include "phasor_window.h"
#include "stability_window.h"

namespace orvel {
namespace {

class FieldsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    form->show();
    onShow = [](ExerciseWindow* w) {
      w->Open();
      QTest::qWaitForWindowActive(w);
    };
  }
  static void TypeInto(EntryField* field, const QString& text) {
    QApplication::setActiveWindow(field->window());
    QApplication::processEvents();
    field->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  static void Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
  }
  // The stages with fields of the three windows that have them, reached
  // through the main window's commands.
  struct FieldStage {
    const char* name;
    std::function<ExerciseWindow*()> open;
    std::function<EntryField*()> field;
    std::function<QPushButton*()> confirm;
    std::function<QPushButton*()> leave;
    std::function<bool()> stillThere;  // the stage with the fields is shown
  };
  std::vector<FieldStage> Stages() {
    ExerciseWindows& x = program->Windows;
    return {
        {"division",
         [this, &x] {
           form->Dlenpolynom1Click();
           x.Form3->Button1Click();  // degrees 0, 0: the coefficients
           return x.Form3;
         },
         [&x] { return x.Form3->Edit11; }, [&x] { return x.Form3->Button1; },
         [&x] { return x.Form3->Button2; }, [&x] { return x.Form3->Stage == 1; }},
        {"Routh-Schur",
         [this, &x] {
           form->RouthShurovokritstability1Click();
           x.Form11->ScrollBar1->SetPosition(1);
           x.Form11->ScrollBar1Scroll(TScrollCode::scEndScroll, 1);
           x.Form11->Button1Click();
           return x.Form11;
         },
         [&x] { return x.Form11->Edit11; }, [&x] { return x.Form11->Button1; },
         [&x] { return x.Form11->Button2; }, [&x] { return x.Form11->Stage == 1; }},
        {"phasors, count",
         [this, &x] {
           form->Vytvoenvlastnhosignluexponencilntvar1Click();
           return x.Form14;
         },
         [&x] { return x.Form14->Edit4; }, [&x] { return x.Form14->Button1; },
         [&x] { return x.Form14->Button2; },
         [&x] { return x.Form14->isVisible() && x.Form14->Stage == 0; }},
        {"phasors, amplitude",
         [this, &x] {
           form->Vytvoenvlastnhosignluexponencilntvar1Click();
           x.Form14->Edit4->setText("1");
           x.Form14->Button1Click();
           return x.Form14;
         },
         [&x] { return x.Form14->Edit1; }, [&x] { return x.Form14->Button1; },
         [&x] { return x.Form14->Button2; }, [&x] { return x.Form14->Stage == 1; }},
    };
  }
};

TEST_F(FieldsTest, EveryWindowOpensAtItsFirstControlEveryTime) {
  for (ExerciseWindow* w : program->Windows.Created) {
    SCOPED_TRACE(w->objectName().toStdString());
    for (int opening = 0; opening < 2; ++opening) {
      w->Open();
      ASSERT_TRUE(QTest::qWaitForWindowActive(w));
      QWidget* first = w->FirstControl();
      if (!first) break;
      EXPECT_EQ(w->focusWidget(), first) << "opening " << opening;
      // The student leaves from elsewhere: the last focused control of the
      // last opening is not where the next one starts.
      std::vector<QPushButton*> buttons;
      for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisibleTo(w) && b->isEnabled()) buttons.push_back(b);
      if (!buttons.empty()) buttons.back()->setFocus(Qt::TabFocusReason);
      w->Close();
    }
  }
}

// The case a student met: leaving the warehouse from its settings stage, then
// opening the savings model put the focus on "Zpět", where Space closes it.
TEST_F(FieldsTest, TheSavingsModelOpensAtItsFirstControlAfterTheWarehouse) {
  TForm4* w = program->Windows.Form4;
  form->Skladvrobk1Click();
  w->Button1Click();
  w->Button2->setFocus(Qt::TabFocusReason);
  w->Close();
  form->Spoensrokem1Click();
  ASSERT_TRUE(w->isVisible());
  EXPECT_NE(w->focusWidget(), w->Button2);
  EXPECT_EQ(w->focusWidget(), w->FirstControl());
  QWidget* first = w->FirstControl();
  ASSERT_NE(first, nullptr);
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (c == first || !c->isVisibleTo(w) || !(c->focusPolicy() & Qt::TabFocus)) continue;
    const QRect r(c->mapTo(w, QPoint()), c->size());
    const QRect f(first->mapTo(w, QPoint()), first->size());
    EXPECT_FALSE(r.bottom() < f.top()) << c->objectName().toStdString() << " stands above";
  }
}

// "Zpět" or "Zrušit" leaves its stage even while a field holds a text the
// field would refuse: no warning, and the text is gone as the stage's reset has it.
TEST_F(FieldsTest, LeavingWorksWhileAFieldHoldsARefusedText) {
  for (const FieldStage& s : Stages()) {
    for (const char* text : {"-", "5000", "1e400"}) {
      SCOPED_TRACE(std::string(s.name) + " " + text);
      ExerciseWindow* w = s.open();
      ASSERT_TRUE(s.stillThere());
      EntryField* field = s.field();
      TypeInto(field, QString::fromLatin1(text));
      messages.boxes.clear();
      Click(s.leave());
      EXPECT_TRUE(messages.boxes.empty());
      EXPECT_FALSE(s.stillThere()) << "the stage was left";
      EXPECT_NE(field->text(), QString::fromLatin1(text));
      if (w->isVisible()) w->Close();
      if (w->isVisible()) w->Close();
    }
  }
}

// A refused text and then the confirming button: one message, from the field;
// after it the field holds its last accepted value, selected, and leaving
// the field raises nothing.
TEST_F(FieldsTest, OneActionShowsAtMostOneMessage) {
  for (const FieldStage& s : Stages()) {
    for (const char* text : {"-", "5000", "1e400"}) {
      SCOPED_TRACE(std::string(s.name) + " " + text);
      ExerciseWindow* w = s.open();
      EntryField* field = s.field();
      const QString accepted = field->AcceptedText();
      TypeInto(field, QString::fromLatin1(text));
      if (field->text() != QString::fromLatin1(text)) {
        w->Close();
        if (w->isVisible()) w->Close();
        continue;  // the field's keys cannot type it
      }
      messages.boxes.clear();
      Click(s.confirm());
      EXPECT_EQ(messages.boxes.size(), 1u);
      EXPECT_TRUE(s.stillThere());
      EXPECT_EQ(field->text(), accepted);
      EXPECT_EQ(field->selectedText(), accepted);
      // The student goes on: the next click computes or names what is wrong, once.
      messages.boxes.clear();
      s.leave()->setFocus(Qt::TabFocusReason);
      EXPECT_TRUE(messages.boxes.empty()) << "the field holds an accepted value";
      w->Close();
      if (w->isVisible()) w->Close();
    }
  }
}

// In the division window the leading coefficient of z/(z − 0.5) is 1 and the
// constant a 0: typed and confirmed, it computes without a word.
TEST_F(FieldsTest, AZeroLowerCoefficientIsTyped) {
  ExerciseWindows& x = program->Windows;
  form->Dlenpolynom1Click();
  TForm3* w = x.Form3;
  w->ScrollBar1->SetPosition(1);
  w->ScrollBar1Scroll(TScrollCode::scEndScroll, 1);
  w->ScrollBar2->SetPosition(1);
  w->ScrollBar2Scroll(TScrollCode::scEndScroll, 1);
  w->Button1Click();
  TypeInto(w->Edit10, "1");
  TypeInto(w->Edit11, "0");
  TypeInto(w->Edit21, "1");
  TypeInto(w->Edit22, "-0.5");
  messages.boxes.clear();
  Click(w->Button1);
  w->FinishDivision();
  EXPECT_TRUE(messages.boxes.empty());
  EXPECT_EQ(w->Stage, 2);
  EXPECT_FLOAT_EQ(w->Division.Impulse()[3], 0.125f);
  w->Close();
  w->Close();
}

// A number no double holds, in a field the confirming button reads (set by
// the program, so no exit check has seen it): the one message calls it too
// large, quotes at most 40 of its characters, and nothing goes on as 0.
TEST_F(FieldsTest, ConfirmingCallsAHugeNumberTooLarge) {
  const QString huge = QString(5000, QLatin1Char('9'));
  for (const FieldStage& s : Stages()) {
    SCOPED_TRACE(s.name);
    ExerciseWindow* w = s.open();
    s.confirm()->setFocus(Qt::OtherFocusReason);
    s.field()->setText(huge);
    messages.boxes.clear();
    s.confirm()->click();
    ASSERT_EQ(messages.boxes.size(), 1u);
    const QString& said = messages.boxes[0].text;
    EXPECT_TRUE(said.contains(QStringLiteral("příliš velké číslo"))) << said.left(200).toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("není číslo")));
    EXPECT_TRUE(said.contains(huge.left(40) + QChar(0x2026)));
    EXPECT_FALSE(said.contains(huge.left(41)));
    EXPECT_TRUE(s.stillThere());
    w->Close();
    if (w->isVisible()) w->Close();
  }
  // The phase of the exponential form: four hundred nines were taken as 0°.
  ExerciseWindows& x = program->Windows;
  form->Vytvoenvlastnhosignluexponencilntvar1Click();
  x.Form14->Edit4->setText("1");
  x.Form14->Button1Click();
  ASSERT_EQ(x.Form14->Stage, 1);
  x.Form14->Button1->setFocus(Qt::OtherFocusReason);
  x.Form14->Edit3->setText(QString(400, QLatin1Char('9')));
  messages.boxes.clear();
  x.Form14->Button1->click();
  EXPECT_EQ(x.Form14->Stage, 1) << "refused, not stored as 0";
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("příliš velké číslo")));
  x.Form14->Close();
}

}  // namespace
}  // namespace orvel
