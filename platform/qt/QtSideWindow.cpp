#include "platform/qt/QtSideWindow.h"

#include <algorithm>
#include <functional>

#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "engine/Drawing.h"
#include "engine/RGBPicter.h"
#include "platform/qt/FormEventRelay.h"
#include "side/SideForm.h"

namespace pomarelle {

namespace {

QColor FromPacked(PackedColor c) {
    return QColor(int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF));
}

// A label that reports the pointer entering and leaving it and a click on
// it; it takes its own presses so that clicking a link never drags the window.
class LinkLabel : public QLabel {
public:
    std::function<void()> OnEnter, OnLeave, OnClick;

    explicit LinkLabel(QWidget* parent) : QLabel(parent) {}

protected:
    void enterEvent(QEnterEvent* event) override {
        QLabel::enterEvent(event);
        OnEnter();
    }
    void leaveEvent(QEvent* event) override {
        QLabel::leaveEvent(event);
        OnLeave();
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            OnClick();
        }
    }
};

QString Caption(const TSideControl& control) {
    return QString::fromStdString(control.Caption);
}

// What a screen reader calls a control: its caption without the
// accelerator's ampersand ("&&" stands for one).
QString AccessibleCaption(const TSideControl& control) {
    QString text = Caption(control);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

} // namespace

QFont SideWindowFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QtSideWindow::QtSideWindow(QWidget* owner)
    : WidgetWindow<QDialog>(owner, Qt::Dialog | Qt::FramelessWindowHint), timer_([this] {
          if (form_) {
              form_->Frame().TimerTick();
          }
      }) {
    // The frame paints every pixel from its buffer: no erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setModal(true);
    setFont(SideWindowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, FromPacked(kPanelFillColour));
    setPalette(colours);
}

void QtSideWindow::Host(TSideForm& form) {
    form_ = &form;
    for (const TSideControl& control : form.Controls()) {
        MakeWidget(control)->setObjectName(QString::fromStdString(control.Name));
    }
}

QWidget* QtSideWindow::ControlWidget(const std::string& name) const {
    const auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* QtSideWindow::MakeWidget(const TSideControl& control) {
    const std::string name = control.Name;
    QWidget* widget = nullptr;
    switch (control.Kind) {
    case TControlKind::Label: {
        auto* label = new QLabel(Caption(control), this);
        label->setTextFormat(Qt::PlainText);
        widget = label;
        break;
    }
    case TControlKind::Link: {
        auto* link = new LinkLabel(this);
        link->setText(Caption(control));
        link->setTextFormat(Qt::PlainText);
        link->OnEnter = [this, name] {
            form_->PointerEnter(name);
            Refresh(name);
        };
        link->OnLeave = [this, name] {
            form_->PointerLeave(name);
            Refresh(name);
        };
        link->OnClick = [this, name] { form_->Click(name); };
        widget = link;
        break;
    }
    case TControlKind::CheckBox: {
        auto* box = new QCheckBox(Caption(control), this);
        box->setChecked(control.Checked);
        connect(box, &QCheckBox::toggled, this,
                [this, name](bool checked) { form_->SetChecked(name, checked); });
        widget = box;
        break;
    }
    case TControlKind::PushButton: {
        auto* button = new QPushButton(Caption(control), this);
        // Enter goes to the form, which clicks its default button, whichever
        // button has the focus.
        button->setAutoDefault(false);
        button->setDefault(control.Default);
        connect(button, &QPushButton::clicked, this, [this, name] { form_->Click(name); });
        widget = button;
        break;
    }
    case TControlKind::Bevel: {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        // Its line runs along the top edge of its box.
        line->setContentsMargins(0, 0, 0, control.Height - 2);
        widget = line;
        break;
    }
    }
    QFont font = SideWindowFont();
    font.setBold(control.Bold);
    widget->setFont(font);
    if (control.PointingHand) {
        widget->setCursor(Qt::PointingHandCursor);
    }
    // Labels and check boxes are given the layout's size, but never cut their
    // own text short (a translated caption may be longer than the English one).
    std::int32_t width = control.Width;
    if (control.Kind == TControlKind::Label || control.Kind == TControlKind::Link ||
        control.Kind == TControlKind::CheckBox) {
        width = std::max(width, std::int32_t(widget->sizeHint().width()));
    }
    widget->setGeometry(control.Left, control.Top, width, control.Height);
    if (control.Kind != TControlKind::Bevel) {
        widget->setAccessibleName(AccessibleCaption(control));
    }
    widgets_[name] = widget;
    Refresh(name);
    return widget;
}

void QtSideWindow::Refresh(const std::string& name) {
    QWidget* widget = ControlWidget(name);
    const TSideControl* control = form_->Control(name);
    if (widget == nullptr || control == nullptr) {
        return;
    }
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, FromPacked(control->FontColour));
    if (control->Background) {
        // Buttons and check boxes fill with the button colour, labels with the window's.
        colours.setColor(widget->backgroundRole(), FromPacked(*control->Background));
        widget->setAutoFillBackground(true);
    } else {
        widget->setAutoFillBackground(false); // transparent over the drawn frame
    }
    widget->setPalette(colours);
}

void QtSideWindow::Close() {
    reject(); // the forms read no result: whatever they keep, they have kept
}

IFormEvents* QtSideWindow::Events() {
    return form_ ? &form_->Frame() : nullptr;
}

void QtSideWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!form_) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    TSideFrame& frame = form_->Frame();
    PresentBuffer(painter, frame.Paint(), event->region());
    // A stroked rectangle covers its size plus the pen: width - 1 reaches the last column.
    const Rect outline = frame.Outline();
    const double radius = TSideFrame::kCornerSize / 2.0;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(outline.Left, outline.Top, outline.Right - outline.Left,
                                  outline.Bottom - outline.Top),
                            radius, radius, Qt::AbsoluteSize);
}

} // namespace pomarelle
