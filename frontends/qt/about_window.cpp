#include "frontends/qt/about_window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "frontends/qt/twips_rect.h"

namespace movra::qt {
namespace {

const forms::FrmVersionDesign& Design = forms::FrmVersion;

// The design's face, or the platform's interface font in the design's size.
QFont NewFont(const forms::Font& font, bool designFonts = true) {
    QFont qfont = designFonts ? QFont(QString::fromUtf8(font.face)) : QApplication::font();
    qfont.setPointSizeF(font.points);
    qfont.setBold(font.bold);
    return qfont;
}

QColor ToQColor(Colour colour) { return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff); }

QLabel* NewLabel(QWidget* parent, const forms::DesignedControl& control, const std::string& text, bool designFonts) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setGeometry(TwipsRect(control.at));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(NewFont(control.font, designFonts));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, ToQColor(control.colour));
    label->setPalette(colours);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(const forms::FrmVersionTexts& texts)
    : Image1(new QLabel(this)),
      Label1(NewLabel(this, Design.Label1, Design.Label1.text, texts.designFonts)),
      Label2(NewLabel(this, Design.Label2, texts.Label2, texts.designFonts)),
      Label3(NewLabel(this, Design.Label3, texts.Label3, texts.designFonts)),
      Label4(NewLabel(this, Design.Label4, texts.Label4, texts.designFonts)),
      Label5(NewLabel(this, Design.Label5, texts.Label5, texts.designFonts)),
      Line1(new QFrame(this)),
      Command1(new QPushButton(QString::fromStdString(texts.Command1), this)) {
    setWindowTitle(QString::fromStdString(texts.caption));
    // A tool window is the nearest X11 comes to a dialog with no icon and no
    // taskbar button; unlike Qt's default for tool windows, it still counts
    // as a window of the program when the last one closes.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(TwipsToPixels(Design.width), TwipsToPixels(Design.height));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(Design.background));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(NewFont(Design.font, texts.designFonts));

    Image1->setGeometry(TwipsRect(Design.Image1.at));
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setPixmap(QPixmap(QStringLiteral(":/logo.png")));
    Image1->setScaledContents(true);

    // IPAPMincho's Latin letters are wider than those the box was laid out
    // for; slightly condensed, the title fits its frame.
    QFont title = Label1->font();
    if (texts.designFonts) title.setStretch(88);
    Label1->setFont(title);
    // The frames of the two contact lines are shorter than a line of the
    // installed face; they grow downwards, into the gap below each.
    for (QLabel* label : {Label4, Label5})
        label->resize(label->width(), std::max(label->height(), label->fontMetrics().height()));

    QRect rule = TwipsRect(Design.Line1.at);
    rule.setHeight(Design.Line1WidthPixels);
    Line1->setGeometry(rule);
    Line1->setAutoFillBackground(true);
    QPalette black = Line1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Line1->setPalette(black);

    Command1->setGeometry(TwipsRect(Design.Command1.at));
    Command1->setFont(NewFont(Design.Command1.font, texts.designFonts));
    // Enter clicks the button while it has the focus, as Space does; it is
    // not the box's default button, and Esc is left alone.
    Command1->setAutoDefault(true);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // The design's texts fit its frames; a translation's are measured.
    if (!texts.designFonts) FitTexts();
}

void AboutWindow::FitTexts() {
    const int margin = TwipsToPixels(Design.width - Design.Label5.at.left - Design.Label5.at.width);
    int right = width() - margin;
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5}) {
        const QFontMetrics metrics = label->fontMetrics();
        label->resize(std::max(label->width(), metrics.horizontalAdvance(label->text()) + 1),
                      std::max(label->height(), metrics.height()));
        right = std::max(right, label->geometry().right() + 1);
    }
    // The button grows to the left, keeping its right edge.
    const QFontMetrics metrics = Command1->fontMetrics();
    const int button = metrics.horizontalAdvance(Command1->text()) + 2 * metrics.height();
    if (button > Command1->width())
        Command1->setGeometry(Command1->geometry().adjusted(Command1->width() - button, 0, 0, 0));
    const int grow = right + margin - width();
    if (grow <= 0) return;
    setFixedSize(width() + grow, height());
    Command1->move(Command1->x() + grow, Command1->y());
    Line1->resize(Line1->width() + grow, Line1->height());
}

}  // namespace movra::qt
