#pragma once

#include <string>
#include <unordered_map>

#include <QDialog>

#include "platform/qt/QtTimer.h"
#include "platform/qt/WidgetWindow.h"

namespace pomarelle {

class TSideForm;
struct TSideControl;

// A frameless modal dialog that shows one side window: it presents the
// form's drawn frame with its black rounded outline, lays the form's controls
// over it as real widgets, and turns Qt's events into the form's calls. The
// form is made after the window (it takes the window's ports), so it is
// attached with Host(); events before that are dropped.
class QtSideWindow : public WidgetWindow<QDialog> {
public:
    explicit QtSideWindow(QWidget* owner);

    // Makes the form's controls; call once, before exec().
    void Host(TSideForm& form);
    ITimer& Timer() { return timer_; }
    // The widget made for a control, by the control's name; for tests.
    QWidget* ControlWidget(const std::string& name) const;

    void Close() override;

protected:
    IFormEvents* Events() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* MakeWidget(const TSideControl& control);
    // Brings a widget's colours in line with its control after the form changed them.
    void Refresh(const std::string& name);

    TSideForm* form_ = nullptr;
    QtTimer timer_;
    std::unordered_map<std::string, QWidget*> widgets_; // owned by Qt, as children
};

// The side windows' font: the desktop's sans-serif, 11 pixels high (8 points
// at the 96 dots per inch the layout was drawn for).
QFont SideWindowFont();

} // namespace pomarelle
