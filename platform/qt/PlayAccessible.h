#pragma once

#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/Accessibility.h"

namespace pomarelle {

// The accessibility of a window whose controls the logic draws itself: the
// window's interface lists one child per control of the logic's description
// (name, role, place, enabled), and the keyboard focus of the description is
// the focused child. The children are read afresh at every question, so they
// always tell what the window shows.
class PlayWindowAccessible : public QAccessibleWidget {
public:
    PlayWindowAccessible(QWidget* window, const IAccessibleView& view);
    ~PlayWindowAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    // The window's own name, or the program's when it has none.
    QString text(QAccessible::Text t) const override;

private:
    const IAccessibleView& view_;
    // The children made so far, by index, kept in Qt's cache of interfaces.
    mutable std::vector<QAccessible::Id> children_;
};

// Gives a window that interface (through Qt's accessibility factory) and
// turns the logic's news into accessibility events: focus moved, controls
// came or went. Make it before the window is first asked about.
class PlayAccessibilityBridge : public IAccessibilityListener {
public:
    PlayAccessibilityBridge(QWidget& window, const IAccessibleView& view);
    ~PlayAccessibilityBridge() override;
    PlayAccessibilityBridge(const PlayAccessibilityBridge&) = delete;
    PlayAccessibilityBridge& operator=(const PlayAccessibilityBridge&) = delete;

    void FocusMoved(std::int32_t item) override;
    void ItemsChanged() override;

private:
    QWidget& window_;
};

} // namespace pomarelle
