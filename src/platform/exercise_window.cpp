#include "exercise_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "fonts.h"
#include "safe_save.h"
#include "surface_accessible.h"
#include "view_scale.h"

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

QString HelpSection(const QString& page, int mode, std::initializer_list<const char*> sections) {
  if (mode < 1 || mode > static_cast<int>(sections.size())) return page;
  return page + QLatin1Char('#') + QString::fromLatin1(sections.begin()[mode - 1]);
}

ExerciseWindow::ExerciseWindow(const QString& designCaption, QSize outerSize, QWidget* parent)
    : QDialog(parent), surface_(new Surface(this)), outerSize_(outerSize) {
  SetCaption(designCaption);
  // Modal to the main window only: the help window stays usable beside it.
  setWindowModality(Qt::WindowModal);
  setWindowFlags(kExerciseFrame | Qt::WindowMinMaxButtonsHint);
  auto* save = new QShortcut(QKeySequence::Save, this);
  save->setContext(Qt::WindowShortcut);
  connect(save, &QShortcut::activated, this, [this] { SaveSetup(); });
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, [this] { emit HelpRequested(HelpTopic()); });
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
  ViewScale::Instance().NoteDesignSize(outerSize - kFrame);
  BuildZoomKeys();
  connect(&ViewScale::Instance(), &ViewScale::Changed, this, [this] {
    ApplyZoom();
    if (isVisible()) KeepOnScreen(this);
  });
}

void ExerciseWindow::BuildZoomKeys() { AddZoomKeys(this); }

QScreen* ExerciseWindow::ScreenOrPrimary() const {
  if (QScreen* s = screen()) return s;
  return QGuiApplication::primaryScreen();
}

double ExerciseWindow::ShownScale() const {
  QScreen* screen = ScreenOrPrimary();
  const double chosen = ViewScale::Instance().Scale(screen);
  return screen ? FitScale(outerSize_ - kFrame, screen->availableGeometry(), chosen) : chosen;
}

void ExerciseWindow::ApplyZoom() {
  const double chosen = ViewScale::Instance().Scale(ScreenOrPrimary());
  const double shown = ShownScale();
  ApplyScale(this, shown);
  setToolTip(shown < chosen
                 ? tr("Okno se při zvětšení %1 % na obrazovku nevejde: je zobrazeno v %2 %.")
                       .arg(qRound(chosen * 100))
                       .arg(qRound(shown * 100))
                 : QString());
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
    if (QWindow* handle = windowHandle()) {
      handle->setTransientParent(owner->window()->windowHandle());
      // Opens on the screen its owner is on.
      if (QScreen* screen = owner->window()->screen()) handle->setScreen(screen);
    }
  }
  ApplyZoom();
  if (placement_ == Placement::Designed) {
    const double s = ScaleOf(this);
    move(Scaled(designPos_.x(), s), Scaled(designPos_.y(), s));
  } else if (QScreen* screen = ScreenOrPrimary()) {
    // Centred at the size it has now: the student may have resized it last time.
    const QSize outer = size() + kFrame;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
  }
  KeepOnScreen(this);
}

void ExerciseWindow::SetModalHook(std::function<void(ExerciseWindow*)> hook) {
  ModalHook() = std::move(hook);
}

std::vector<QWidget*> ExerciseWindow::ReadingOrder() const {
  std::vector<QWidget*> controls;
  for (QWidget* c : findChildren<QWidget*>())
    if (c->isVisibleTo(this) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) &&
        c->focusProxy() == nullptr)
      controls.push_back(c);
  auto rect = [this](QWidget* c) { return QRect(c->mapTo(this, QPoint(0, 0)), c->size()); };
  // Of controls at one height the shortest first: it sets its row's height.
  std::stable_sort(controls.begin(), controls.end(), [&](QWidget* a, QWidget* b) {
    return std::pair(rect(a).top(), rect(a).bottom()) < std::pair(rect(b).top(), rect(b).bottom());
  });
  // A row: the topmost control left and every control starting within its
  // height; a row's controls left to right.
  for (auto row = controls.begin(); row != controls.end();) {
    const int bottom = rect(*row).bottom();
    auto end = row;
    while (end != controls.end() && rect(*end).top() <= bottom) ++end;
    std::stable_sort(row, end, [&](QWidget* a, QWidget* b) { return rect(a).left() < rect(b).left(); });
    row = end;
  }
  return controls;
}

QWidget* ExerciseWindow::FirstControl() const {
  const std::vector<QWidget*> order = ReadingOrder();
  return order.empty() ? nullptr : order.front();
}

bool ExerciseWindow::focusNextPrevChild(bool next) {
  const std::vector<QWidget*> order = ReadingOrder();
  if (order.empty()) return QDialog::focusNextPrevChild(next);
  QWidget* now = focusWidget();
  while (now && now->focusProxy()) now = now->focusProxy();
  // A part of a control (a combo box's line) stands for the control.
  auto at = std::find(order.begin(), order.end(), now);
  for (QWidget* w = now; at == order.end() && w && w != this; w = w->parentWidget())
    at = std::find(order.begin(), order.end(), w);
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  std::ptrdiff_t k = at == order.end() ? (next ? -1 : n) : at - order.begin();
  k = ((next ? k + 1 : k - 1) % n + n) % n;
  order[static_cast<std::size_t>(k)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void ExerciseWindow::FocusFirstControl() {
  if (QWidget* first = FirstControl()) first->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::Open() {
  Place();
  closing_ = false;
  show();
  raise();
  activateWindow();
}

int ExerciseWindow::ShowModalAfter(const std::function<void()>& prepare) {
  Open();
  prepare();
  if (ModalHook()) {
    ModalHook()(this);
    return 0;
  }
  return exec();
}

namespace {
const QString kSetupFolderKey = QStringLiteral("setup/folder");
}  // namespace

QString ExerciseWindow::SetupFolder() {
  const QString stored = ProgramSettings()->value(kSetupFolderKey).toString();
  if (!stored.isEmpty() && QFileInfo(stored).isDir()) return stored;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return documents.isEmpty() ? QDir::homePath() : documents;
}

bool ExerciseWindow::SaveSetup() {
  const QString exercise = SetupExercise();
  if (exercise.isEmpty()) return false;
  SetupWriter out(exercise);
  WriteSetup(out);
  const QString proposed = QDir(SetupFolder()).filePath(exercise + QLatin1Char('.') + QLatin1String(kSetupSuffix));
  QString fileName = AskSaveFileName(this, tr("Uložit nastavení…"), proposed, tr("Nastavení ORVEL (*.orvel)"));
  if (fileName.isEmpty()) return false;
  if (QFileInfo(fileName).suffix().isEmpty()) fileName += QLatin1Char('.') + QLatin1String(kSetupSuffix);
  const QByteArray json = out.Json();
  if (!SaveFileOrReport(this, fileName, [&](QIODevice& d) { return d.write(json) == json.size(); }))
    return false;
  ProgramSettings()->setValue(kSetupFolderKey, QFileInfo(fileName).absolutePath());
  return true;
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

void ExerciseWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Each opening starts at the first control, not where the last one ended;
  // a minimised window restored keeps its focus.
  if (!e->spontaneous()) FocusFirstControl();
  // Once the frame is there, the whole window with it on the screen.
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) KeepOnScreen(this);
  });
}

void ExerciseWindow::keyPressEvent(QKeyEvent* e) {
  // The original's windows do not close on Escape; Enter presses no default button.
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->ignore();
    return;
  }
  QDialog::keyPressEvent(e);
}

namespace {

// The property names under which a widget keeps its texts as written.
constexpr const char* kTextSource = "orvelTextSource";
constexpr const char* kToolTipSource = "orvelToolTipSource";
constexpr const char* kTextContext = "orvelTextContext";

void ShowText(QWidget* w, const QString& text) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
}

}  // namespace

void ExerciseWindow::SetText(QWidget* w, const char* source, const char* context) {
  w->setProperty(kTextSource, QByteArray(source));
  w->setProperty(kTextContext, QByteArray(context ? context : metaObject()->className()));
  RetranslateWidget(w);
}

void ExerciseWindow::SetToolTip(QWidget* w, const char* source, const char* context) {
  w->setProperty(kToolTipSource, QByteArray(source));
  w->setProperty(kTextContext, QByteArray(context ? context : metaObject()->className()));
  RetranslateWidget(w);
}

void ExerciseWindow::RetranslateWidget(QWidget* w) {
  const QByteArray context = w->property(kTextContext).toByteArray();
  const QByteArray text = w->property(kTextSource).toByteArray();
  if (!text.isEmpty()) ShowText(w, QCoreApplication::translate(context.constData(), text.constData()));
  const QByteArray tip = w->property(kToolTipSource).toByteArray();
  if (!tip.isEmpty()) w->setToolTip(QCoreApplication::translate(context.constData(), tip.constData()));
}

void ExerciseWindow::RetranslateTexts() {
  for (QWidget* w : findChildren<QWidget*>())
    if (w->property(kTextContext).isValid()) RetranslateWidget(w);
}

void ExerciseWindow::SetCaption(const QString& caption) {
  captionSource_ = caption;
  setWindowTitle(tr(caption.toUtf8().constData()));
}

void ExerciseWindow::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) {
    setWindowTitle(tr(captionSource_.toUtf8().constData()));
    RetranslateTexts();
    RetranslateUi();
    Repaint();
  }
}

void ExerciseWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  SetShownGeometry(surface_, rect());
}

}  // namespace orvel
