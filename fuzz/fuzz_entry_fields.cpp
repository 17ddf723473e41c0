// The exit check of every kind of entry field on any text: the warning may
// come, an exception never, and a text that passes is a number in limits.
#include <QApplication>
#include <QString>
#include <cmath>
#include <memory>

#include "entry_field.h"
#include "fuzz_input.h"
#include "message_box.h"
#include "number_format.h"

namespace {
// These three are made once in LLVMFuzzerInitialize, shared by all inputs and never freed.
QApplication* app = nullptr;
orvel::RecordingMessages* boxes = nullptr;

struct Kind {
  orvel::KeyFilter filter;
  orvel::ExitRule rule;
};
std::vector<Kind>* kinds = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Must come before the QApplication, which picks its platform while it is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app = new QApplication(*argc, *argv);
  boxes = new orvel::RecordingMessages;
  orvel::SetMessageService(boxes);
  kinds = new std::vector<Kind>;
  orvel::ExitRule plain;
  orvel::ExitRule limited = plain;
  // Both ends count as inside: -10 passes and 10.5 does not. NaN fails too, since its comparison
  // is false.
  limited.inLimits = [](double v) { return std::fabs(v) <= 10.0; };
  orvel::ExitRule noConversion = plain;
  // With this rule a passed text need not be a number, so the test below skips the conversion for
  // it.
  noConversion.converts = false;
  kinds->push_back({orvel::KeyFilter::SignedDecimal, orvel::CoefficientRule()});
  kinds->push_back({orvel::KeyFilter::SignedDecimal, limited});
  kinds->push_back({orvel::KeyFilter::Digits, plain});
  kinds->push_back({orvel::KeyFilter::Count, plain});
  kinds->push_back({orvel::KeyFilter::None, noConversion});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const Kind& kind = (*kinds)[in.ConsumeIntegralInRange<std::size_t>(0, kinds->size() - 1)];
  const QString text = QString::fromUtf8(in.ConsumeRemainingBytesAsString().c_str());
  orvel::EntryField field(kind.filter, kind.rule);
  field.setText(QStringLiteral("1"));
  field.selectAll();
  field.insert(text);  // typed over an accepted text
  const QString typed = field.text();
  const orvel::EntryField::Verdict verdict = field.Judge(typed);
  boxes->boxes.clear();
  const bool passed = field.ExitCheck();
  orvel::fuzz::Require(passed == (verdict == orvel::EntryField::Verdict::Passes));
  orvel::fuzz::Require(boxes->boxes.size() == (passed ? 0u : 1u));
  if (!passed) {
    // The field holds its last accepted text again; the message quotes at
    // most 40 characters and calls a number too large no number, never.
    orvel::fuzz::Require(field.text() == QStringLiteral("1"));
    const QString& said = boxes->boxes[0].text;
    const QString tooMuch = typed.left(orvel::kQuotedInputLength + 1);
    orvel::fuzz::Require(typed.size() <= orvel::kQuotedInputLength ||
                         orvel::kInputWarningText.contains(tooMuch) || !said.contains(tooMuch));
    if (verdict == orvel::EntryField::Verdict::TooLarge)
      orvel::fuzz::Require(said.contains(QStringLiteral("příliš velké číslo")) &&
                           !said.contains(QStringLiteral("není číslo")));
  }
  if (passed && kind.rule.converts) {
    double v = 0;
    try {
      v = orvel::StrToFloat(field.text().toStdString());
    } catch (const std::exception&) {
      orvel::fuzz::Require(false);  // a passed text must convert
    }
    if (kind.rule.inLimits) orvel::fuzz::Require(kind.rule.inLimits(v));
  }
  return 0;
}
