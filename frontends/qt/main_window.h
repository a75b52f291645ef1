// FrmMovra's window in Qt: the pond, its timer and its popup menu, wired to the shared form.
#pragma once

#include <QPointer>
#include <QWidget>

#include "forms/announcer.h"
#include "forms/frm_movra.h"
#include "forms/zoom.h"
#include "forms/zoom_notices.h"
#include "frontends/qt/about_window.h"
#include "frontends/qt/pond_widget.h"
#include "frontends/qt/qt_runtime.h"
#include "frontends/qt/qt_timer.h"
#include "frontends/qt/title_bar.h"

class QAction;
class QMenu;

namespace movra::qt {

class MainWindow : public QWidget, forms::PopupMenu, forms::AboutBox {
public:
    // Lays the window out and runs the form's load handler. zoom: the factor
    // for this run, or 0 for the one the user chose last (1 at first); never
    // more than fits the screen. tell: where the zoom's notices go (by
    // default the standard error stream).
    explicit MainWindow(Runtime& runtime, int zoom = 0, forms::ZoomNotices::Teller tell = {});
    ~MainWindow() override;

    forms::FrmMovra& form() { return form_; }
    Model& model() { return form_.model(); }
    int zoom() const { return zoom_; }

    // The user's zoom keys and wheel: a step is taken only if the window then
    // still fits its screen, and is remembered for the next run (or told
    // once that it cannot be). Not in full screen.
    void StepZoom(forms::ZoomStep step);
    // On the screen the window is on; leaving it gives the window back as it was.
    void SetFullScreen(bool on);

    // The controls, named as in the window's design.
    PondWidget* const Picture1;
    QtTimer* const Timer1;
    QMenu* const MnuFile;
    QAction* const MnuHelp;
    QAction* const MnuVersion;
    QAction* const MnuCap1;
    QAction* const MnuEnd;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Popup(float x, float y, bool byKeyboard) override;
    void ShowVersion() override;

    void ApplyZoom(int factor);
    // The window's size at a factor: the design's, and the title bar's if it has its own.
    QSize WindowSize(int factor) const;
    bool Fits(int factor) const;
    // In full screen, as the window system gave it.
    bool FullScreen() const;
    void KeepOnScreen();

    const language::Catalogue& texts_;  // the runtime's
    forms::FrmMovra form_;
    forms::ZoomNotices zoomNotices_;
    forms::Announcer announcer_{form_, *Picture1, texts_};
    QPointer<AboutWindow> version_;  // the about box while it is loaded
    TitleBar* titleBar_ = nullptr;   // only on Wayland
    bool fullScreenAsked_ = false;   // by the keys or the command line, until left
    bool showAnew_ = false;          // first shown full screen, and not yet shown again
    int zoom_ = forms::MinZoom;
    int wheel_ = 0;  // the Ctrl wheel's turn not yet taken as steps, in eighths of a degree
};

}  // namespace movra::qt
