// The toolkit's floor for the window benchmarks: a frameless Qt widget of
// the play window's size that tracks the pointer and does nothing with it.
// It paints one flat colour, once, as any opaque window must.

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setFixedSize(848, 713);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(122, 211, 239));
    }
};

} // namespace

int main(int argc, char** argv) {
    // As the toy does: software drawing only, no OpenGL.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
    QApplication application(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}
