#include "frontends/qt/main_window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "frontends/qt/keys.h"
#include "frontends/qt/twips_rect.h"
#include "frontends/qt/zoom_setting.h"
#include "resources/texts.h"

namespace movra::qt {
namespace {

constexpr QSize ClientSize(TwipsToPixels(1845), TwipsToPixels(1815));  // logical pixels at 1x
constexpr int WheelNotch = 120;                                    // eighths of a degree

QString Text(const Runtime& runtime, const char* key, const char* original) {
    return QString::fromUtf8(runtime.Texts().Text(key, original));
}

}  // namespace

MainWindow::MainWindow(Runtime& runtime, int zoom, forms::ZoomNotices::Teller tell)
    : Picture1(new PondWidget(TwipsRect({15, 0, 1830, 1815}), this)),
      Timer1(new QtTimer(this)),
      MnuFile(new QMenu(Text(runtime, "MnuFile", texts::MnuFile), this)),
      MnuHelp(MnuFile->addAction(Text(runtime, "MnuHelp", texts::MnuHelp))),
      MnuVersion(MnuFile->addAction(Text(runtime, "MnuVersion", texts::MnuVersion))),
      MnuCap1(MnuFile->addSeparator()),
      // Linux desktops' word for it, where Windows says Exit.
      MnuEnd(MnuFile->addAction(Text(runtime, "MnuQuit", texts::MnuEnd))),
      texts_(runtime.Texts()),
      form_({*Picture1, *Timer1, *this, runtime, *this, runtime}),
      zoomNotices_(tell ? std::move(tell) : [](const std::string& message) { std::fputs(message.c_str(), stderr); }) {
    setWindowTitle(QString::fromUtf8(texts::Caption));
    if (QGuiApplication::platformName().startsWith("wayland")) {
        // The title bars that Wayland's compositors and Qt draw leave this
        // small window's caption no room, or no more than "…": it draws its
        // own, the same on every desktop. Without a frame, Qt asks the
        // compositor for no decoration of its own.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        titleBar_ = new TitleBar(this);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    }
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    setPalette(grey);
    setAutoFillBackground(true);
    ApplyZoom(zoomNotices_.StartFactor(zoom, StoredZoom().value_or(forms::MinZoom),
                                       [this](int factor) { return Fits(factor); }));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setFocus();
    Picture1->setAccessibleName(Text(runtime, "PondName", texts::PondName));
    Picture1->setAccessibleDescription(Text(runtime, "PondDescription", texts::PondDescription));

    connect(Timer1, &QTimer::timeout, this, [this] { form_.Timer1_Event(); });
    Picture1->OnPress([this](int button, float x, float y) { form_.Picture1_Event(button, x, y); });
    Picture1->OnKey([this](forms::PondKey key, bool fast) { form_.Key_Event(key, fast); });
    connect(MnuHelp, &QAction::triggered, this, [this] { form_.Menu_Event(forms::MenuItem::MnuHelp); });
    connect(MnuVersion, &QAction::triggered, this, [this] { form_.Menu_Event(forms::MenuItem::MnuVersion); });
    connect(MnuEnd, &QAction::triggered, this, [this] { form_.Menu_Event(forms::MenuItem::MnuEnd); });
    form_.Load();
}

MainWindow::~MainWindow() { delete version_; }

void MainWindow::StepZoom(forms::ZoomStep step) {
    if (FullScreen()) return;
    const int factor = forms::Zoomed(zoom_, step);
    if (factor == zoom_ || !Fits(factor)) return;
    ApplyZoom(factor);
    KeepOnScreen();
    zoomNotices_.Stepped(StoreZoom(factor), ZoomSettingFile());
}

void MainWindow::SetFullScreen(bool on) {
    if (on == FullScreen()) return;
    fullScreenAsked_ = on;
    if (on) {
        // Shown full screen first, the window is placed as one of any size
        // (a tiling compositor tiles it), and would go back to that place.
        showAnew_ = !isVisible();
        // Unfixed, or the window system keeps the window's size.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    } else if (std::exchange(showAnew_, false)) {
        // Shown again at its fixed size, it is placed as a normal start places it.
        hide();
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        ApplyZoom(zoom_);
        show();
    } else {
        showNormal();
        // Sized now, while still at the screen's corner, the window would
        // stay there: it is fixed again once it is given back its place.
        if (size() == WindowSize(zoom_)) ApplyZoom(zoom_);
    }
}

void MainWindow::ApplyZoom(int factor) {
    zoom_ = factor;
    setFixedSize(WindowSize(factor));
    Picture1->Zoom(factor);
    if (!titleBar_) return;
    // The design sits below the title bar, which does not zoom.
    Picture1->move(Picture1->pos() + QPoint(0, TitleBar::Height));
    titleBar_->setGeometry(0, 0, width(), TitleBar::Height);
    titleBar_->show();
}

bool MainWindow::FullScreen() const {
    // A kiosk compositor (cage) answers the request by maximizing the window to the output.
    return isFullScreen() || (fullScreenAsked_ && isMaximized());
}

QSize MainWindow::WindowSize(int factor) const {
    return ClientSize * factor + QSize(0, titleBar_ ? TitleBar::Height : 0);
}

bool MainWindow::Fits(int factor) const {
    const QSize frame = frameGeometry().size() - size();  // the window system's title bar and edges
    const QSize wanted = WindowSize(factor) + frame;
    const QSize available = screen()->availableGeometry().size();
    return wanted.width() <= available.width() && wanted.height() <= available.height();
}

void MainWindow::KeepOnScreen() {
    // Grown at its top-left corner, the window may reach past the screen's
    // edge: it moves back inside.
    const QRect available = screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    move(frame.topLeft());
}

void MainWindow::changeEvent(QEvent* event) {
    // Its colours follow whether the window is active.
    if (titleBar_ && event->type() == QEvent::ActivationChange) titleBar_->update();
    QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window is unloaded, and its timer with it; the program itself ends
    // once no other window of its own is left.
    form_.Unload();
    QWidget::closeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<forms::ZoomStep> step = ZoomStepOf(*event)) return StepZoom(*step);
    if (event->key() == Qt::Key_F11) return SetFullScreen(!FullScreen());
    if (event->key() == Qt::Key_Escape && FullScreen()) return SetFullScreen(false);
    QWidget::keyPressEvent(event);
}

void MainWindow::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) return QWidget::wheelEvent(event);
    // Fine wheels and touchpads turn in smaller steps, which add up to notches.
    wheel_ += event->angleDelta().y();
    const int notches = wheel_ / WheelNotch;
    wheel_ -= notches * WheelNotch;
    for (int i = 0; i < std::abs(notches); ++i) StepZoom(notches > 0 ? forms::ZoomStep::In : forms::ZoomStep::Out);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    const bool fullScreen = FullScreen();
    if (titleBar_) titleBar_->setVisible(!fullScreen);
    if (fullScreen) {
        Picture1->FillParent();
    } else if (minimumSize() != maximumSize()) {  // back from full screen, by the window system too
        fullScreenAsked_ = false;
        ApplyZoom(zoom_);
    }
    QWidget::resizeEvent(event);
}

void MainWindow::Popup(float x, float y, bool byKeyboard) {
    if (!byKeyboard) return MnuFile->popup(QCursor::pos());
    // Opened from the keyboard: at the cursor's cell, ready for the arrow keys.
    MnuFile->popup(Picture1->mapToGlobal(Picture1->FromTwips(x, y)));
    MnuFile->setActiveAction(MnuHelp);
}

void MainWindow::ShowVersion() {
    // One box at a time; once closed it is gone, and the next one loads afresh.
    if (!version_) version_ = new AboutWindow(forms::FrmVersionIn(texts_));
    version_->show();
    version_->raise();
    version_->activateWindow();
}

}  // namespace movra::qt
