/*
 * Presents self-drawn controls to Qt's accessibility as children of their window. The bridge
 * enters a window and its view in a shared map, where the factory finds them when Qt first asks
 * for the window's interface. That interface makes child objects on demand, and each child holds
 * only an index and looks its control up in the view at every question. The view must therefore
 * outlive the interfaces that refer to it.
 */
#include "platform/qt/PlayAccessible.h"

#include <map>
#include <optional>

#include <QGuiApplication>

#include "platform/qt/WindowShape.h"

namespace pomarelle {

namespace {

// The windows that a bridge describes, for the factory.
std::map<const QObject*, const IAccessibleView*>& Described() {
    static std::map<const QObject*, const IAccessibleView*> windows;
    return windows;
}

// Qt calls this for objects of many kinds. Null for those not in the map leaves them to other
// factories or Qt's own interfaces.
QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    const auto it = Described().find(object);
    if (it == Described().end()) {
        return nullptr;
    }
    // The cast holds because the bridge enters only widgets as keys.
    return new PlayWindowAccessible(static_cast<QWidget*>(object), *it->second);
}

// One control of the window, by its index in the description.
class ItemAccessible : public QAccessibleInterface {
public:
    ItemAccessible(QWidget* window, const IAccessibleView& view, int index)
        : window_(window), view_(view), index_(index) {}

    // An interface can outlast its control: when the list shrinks below its index, it turns
    // invalid instead of being deleted.
    bool isValid() const override { return window_ != nullptr && Item().has_value(); }
    // Null because the control is no QObject; it exists only as an entry in the view's list.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(window_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        const auto item = Item();
        if (!item || t != QAccessible::Name) {
            return {};
        }
        return QString::fromStdString(item->Name);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const auto item = Item();
        if (!item) {
            return {};
        }
        const QRect place = ToQRect(item->Place);
        // The item's place is relative to the window, while accessibility rectangles are in screen
        // coordinates. Only the corner needs mapping, as the size stays the same.
        return QRect(window_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override {
        const auto item = Item();
        return item && item->Role == AccessibleRole::Graphic ? QAccessible::Graphic
                                                             : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const auto item = Item();
        if (!item) {
            s.invalid = true;
            return s;
        }
        s.focusable = item->Enabled;
        s.focused = view_.FocusedItem() == index_;
        s.disabled = !item->Enabled;
        return s;
    }

private:
    // Fetches the whole list anew and picks one entry, so nothing here goes stale. Callers must
    // handle the empty result for an index past the end.
    std::optional<AccessibleItem> Item() const {
        std::vector<AccessibleItem> items = view_.AccessibleItems();
        if (index_ < 0 || index_ >= int(items.size())) {
            return std::nullopt;
        }
        return std::move(items[std::size_t(index_)]);
    }

    QWidget* window_;
    const IAccessibleView& view_;
    int index_;
};

} // namespace

PlayWindowAccessible::PlayWindowAccessible(QWidget* window, const IAccessibleView& view)
    : QAccessibleWidget(window, QAccessible::Window), view_(view) {}

PlayWindowAccessible::~PlayWindowAccessible() {
    // The interfaces were registered with Qt's cache, which owns them; deleting by id removes both
    // the entry and the object.
    for (const QAccessible::Id id : children_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

int PlayWindowAccessible::childCount() const {
    return int(view_.AccessibleItems().size());
}

QAccessibleInterface* PlayWindowAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // Fills the gaps up to the index, so that a position in children_ is always the control's
    // index. With nothing made yet, child(2) registers 0, 1 and 2; a later child(1) finds its
    // interface ready.
    while (int(children_.size()) <= index) {
        children_.push_back(QAccessible::registerAccessibleInterface(
            new ItemAccessible(widget(), view_, int(children_.size()))));
    }
    return QAccessible::accessibleInterface(children_[std::size_t(index)]);
}

int PlayWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (QAccessible::accessibleInterface(children_[i]) == child) {
            // A child made earlier may lie past the end of a list that has since shrunk; it then
            // no longer counts as a child.
            return int(i) < childCount() ? int(i) : -1;
        }
    }
    return -1;
}

QAccessibleInterface* PlayWindowAccessible::childAt(int x, int y) const {
    // Qt asks in screen coordinates, but the places are relative to the window.
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    const std::vector<AccessibleItem> items = view_.AccessibleItems();
    // The last control listed lies on top (the stickers come last).
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        const Rect& p = items[std::size_t(i)].Place;
        // Right and bottom are exclusive: a place from 10 to 20 holds x = 19 but not x = 20, so
        // adjoining controls never both match.
        if (at.x() >= p.Left && at.x() < p.Right && at.y() >= p.Top && at.y() < p.Bottom) {
            return child(i);
        }
    }
    return nullptr;
}

QAccessibleInterface* PlayWindowAccessible::focusChild() const {
    const std::int32_t focused = view_.FocusedItem();
    // A negative index means no control has the focus.
    return focused >= 0 ? child(focused) : nullptr;
}

QString PlayWindowAccessible::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) {
        text = QGuiApplication::applicationDisplayName();
    }
    return text;
}

PlayAccessibilityBridge::PlayAccessibilityBridge(QWidget& window, const IAccessibleView& view)
    : window_(window) {
    // The factory is installed once for the whole run, however many bridges are made; the map
    // tells it which windows are meant.
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    (void)installed;
    Described()[&window] = &view;
}

PlayAccessibilityBridge::~PlayAccessibilityBridge() {
    // Without this, the factory could find a dead window's address and view for a later object at
    // the same address.
    Described().erase(&window_);
}

void PlayAccessibilityBridge::FocusMoved(std::int32_t item) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window_);
    // A negative item, for no focus, raises no event.
    if (root == nullptr || item < 0) {
        return;
    }
    // Goes through the window's interface, so the event names the same child object that
    // focusChild() returns.
    if (QAccessibleInterface* focused = root->child(item)) {
        QAccessibleEvent event(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void PlayAccessibilityBridge::ItemsChanged() {
    // Reported on the window itself, as the change concerns its list of children rather than one
    // child.
    QAccessibleEvent event(&window_, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

} // namespace pomarelle
