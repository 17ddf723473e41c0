#include "exercise_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include "fonts.h"
#include "surface_accessible.h"

namespace orvel {
namespace {
std::function<void(ExerciseWindow*)>& ModalHook() {
  static std::function<void(ExerciseWindow*)> hook;
  return hook;
}

// A dialog-type window: kept above its owner, with no taskbar entry of its own.
constexpr Qt::WindowFlags kExerciseFrame = Qt::Dialog | Qt::CustomizeWindowHint |
                                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowCloseButtonHint;
}  // namespace

ExerciseWindow::ExerciseWindow(const QString& designCaption, QSize outerSize, QWidget* parent)
    : QDialog(parent), surface_(new Surface(this)), outerSize_(outerSize) {
  setWindowTitle(designCaption);
  // Modal to the main window only: the help window stays usable beside it.
  setWindowModality(Qt::WindowModal);
  setWindowFlags(kExerciseFrame | Qt::WindowMinMaxButtonsHint);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, [this] { emit HelpRequested(HelpPage); });
  SetColor(clBlack);
  surface_->OnPaint = [this] { FormPaint(); };
  // Controls without a name of their own take the caption painted beside
  // them; only worth the look-up while a reader listens.
  surface_->OnChanged = [this] {
    if (ReaderListening()) NameControlsFromCaptions(this);
  };
  surface_->lower();
  SetFormFontHeight(-11);
  resize(outerSize - kFrame);
}

void ExerciseWindow::SetFormFontHeight(int height) {
  TFont f;
  f.Height = height;
  setFont(ToQFont(f));
  surface_->GetCanvas()->Font = f;
}

void ExerciseWindow::SetPlacement(Placement placement, QPoint designPos) {
  placement_ = placement;
  designPos_ = designPos;
}

void ExerciseWindow::SetFixedFrame() {
  setWindowFlags(kExerciseFrame | Qt::WindowMinimizeButtonHint);
  setMinimumSize(QSize(100, 100) - kFrame);
}

void ExerciseWindow::Place() {
  // Transient for the owner's window, also when the owner was never shown
  // before: the window manager keeps us above it and off the taskbar.
  if (QWidget* owner = parentWidget()) {
    owner->window()->winId();
    winId();
    if (QWindow* handle = windowHandle()) handle->setTransientParent(owner->window()->windowHandle());
  }
  if (placement_ == Placement::Designed) {
    move(designPos_);
    return;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // Centred at the size it has now: the student may have resized it last time.
  const QSize outer = size() + kFrame;
  const QRect area = screen->availableGeometry();
  move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void ExerciseWindow::SetModalHook(std::function<void(ExerciseWindow*)> hook) {
  ModalHook() = std::move(hook);
}

void ExerciseWindow::Open() {
  Place();
  closing_ = false;
  show();
  raise();
  activateWindow();
}

int ExerciseWindow::ShowModal() {
  if (ModalHook()) {
    ModalHook()(this);
    return 0;
  }
  Place();
  closing_ = false;
  return exec();
}

void ExerciseWindow::closeEvent(QCloseEvent* e) {
  if (!closing_) {
    closing_ = true;
    FormClose();
  }
  QDialog::done(QDialog::Rejected);
  closing_ = false;
  e->accept();
  // A closed window keeps its state, not its pictures: every surface paints
  // whole when it is shown again, so the memory can go back at once.
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) return;
    for (Surface* s : findChildren<Surface*>()) s->ReleaseImage();
    destroy(true, true);
  });
}

void ExerciseWindow::reject() { close(); }

void ExerciseWindow::keyPressEvent(QKeyEvent* e) {
  // The original's windows do not close on Escape; Enter presses no default button.
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->ignore();
    return;
  }
  QDialog::keyPressEvent(e);
}

void ExerciseWindow::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) {
    RetranslateUi();
    Repaint();
  }
}

void ExerciseWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  surface_->setGeometry(rect());
}

}  // namespace orvel
