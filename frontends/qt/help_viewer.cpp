// The help viewer: reads the document, shows it, and closes like a document window.
#include "frontends/qt/help_viewer.h"

#include <QFile>
#include <QKeyEvent>

namespace movra::qt {

HelpViewer::HelpViewer(QString title, QString missing) : title_(std::move(title)), missing_(std::move(missing)) {
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(480, 420);
}

void HelpViewer::Open(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        setHtml(QString::fromUtf8(file.readAll()));
        setWindowTitle(documentTitle().isEmpty() ? title_ : documentTitle());
    } else {
        setPlainText(QStringLiteral("%1\n\n%2").arg(missing_, path));
        setWindowTitle(title_);
    }
    show();
    raise();
    activateWindow();
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    const QKeyCombination key = event->keyCombination();
    if (key == QKeyCombination(Qt::Key_Escape) || key == QKeyCombination(Qt::ControlModifier, Qt::Key_W))
        close();
    else
        QTextBrowser::keyPressEvent(event);
}

}  // namespace movra::qt
